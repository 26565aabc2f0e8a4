/*
 * Loads a named font record from the settings when constructed and saves it when destroyed, so an
 * edit to the public fields in between is kept without an explicit save. A record that did not
 * exist is created with the defaults.
 */
#include "print/continuous/TCustomFont.h"

#include "print/continuous/PrinterSettings.h"

namespace kpv {

QString TCustomFont::Group() const { return QStringLiteral("Custom Font/") + Name; }

TCustomFont::TCustomFont(const QString& FontName) : Name(FontName) {
    auto Settings = OpenPrinterSettings();
    Settings->beginGroup(Group());
    if (Settings->contains(QStringLiteral("TypeFace")))
        TypeFace = Settings->value(QStringLiteral("TypeFace")).toString();
    // Text that is not a number gives 0 here, unlike ParseDecimal, which throws.
    if (Settings->contains(QStringLiteral("Size")))
        Size = Settings->value(QStringLiteral("Size")).toInt();
    if (Settings->contains(QStringLiteral("Bold")))
        Bold = Settings->value(QStringLiteral("Bold")).toString() == QLatin1String("Da");
    if (Settings->contains(QStringLiteral("Italic")))
        Italic = Settings->value(QStringLiteral("Italic")).toString() == QLatin1String("Da");
}

TCustomFont::~TCustomFont() {
    auto Settings = OpenPrinterSettings();
    // The group follows the current value of Name, so renaming the object before this point writes
    // to the new group and leaves the old one as it was.
    Settings->beginGroup(Group());
    StoreSetting(*Settings, QStringLiteral("TypeFace"), TypeFace);
    StoreSetting(*Settings, QStringLiteral("Size"), Size);
    StoreSetting(*Settings, QStringLiteral("Bold"), YesNo(Bold));
    StoreSetting(*Settings, QStringLiteral("Italic"), YesNo(Italic));
}

} // namespace kpv
