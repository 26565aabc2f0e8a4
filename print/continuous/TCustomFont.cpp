#include "print/continuous/TCustomFont.h"

#include "print/continuous/PrinterSettings.h"

namespace kpv {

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
    StoreSetting(*settings, QStringLiteral("TypeFace"), TypeFace);
    StoreSetting(*settings, QStringLiteral("Size"), Size);
    StoreSetting(*settings, QStringLiteral("Bold"), YesNo(Bold));
    StoreSetting(*settings, QStringLiteral("Italic"), YesNo(Italic));
}

} // namespace kpv
