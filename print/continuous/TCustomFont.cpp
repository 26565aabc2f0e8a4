#include "print/continuous/TCustomFont.h"

#include "print/continuous/PrinterSettings.h"

namespace kpv::print {

QString TCustomFont::Group() const { return QStringLiteral("Custom Font/") + Name; }

TCustomFont::TCustomFont(const QString& name) : Name(name) {
    auto settings = OpenPrinterSettings();
    settings->beginGroup(Group());
    if (settings->contains(QStringLiteral("TypeFace")))
        TypeFace = settings->value(QStringLiteral("TypeFace")).toString();
    if (settings->contains(QStringLiteral("Size")))
        Size = settings->value(QStringLiteral("Size")).toInt();
    if (settings->contains(QStringLiteral("Bold")))
        Bold = settings->value(QStringLiteral("Bold")).toString() == QLatin1String("Da");
    if (settings->contains(QStringLiteral("Italic")))
        Italic = settings->value(QStringLiteral("Italic")).toString() == QLatin1String("Da");
}

TCustomFont::~TCustomFont() {
    auto settings = OpenPrinterSettings();
    settings->beginGroup(Group());
    settings->setValue(QStringLiteral("TypeFace"), TypeFace);
    settings->setValue(QStringLiteral("Size"), Size);
    settings->setValue(QStringLiteral("Bold"), YesNo(Bold));
    settings->setValue(QStringLiteral("Italic"), YesNo(Italic));
}

} // namespace kpv::print
