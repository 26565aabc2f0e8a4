#pragma once
// A named font record in the printer settings (group "Custom Font/<name>"): "TypeFace",
// "Size" (a number), "Bold" and "Italic" ("Da"/"Nu"). Creation reads each value that exists;
// destruction writes all four.
#include <QString>

namespace kpv {

class TCustomFont {
public:
    explicit TCustomFont(const QString& Name);
    ~TCustomFont();
    TCustomFont(const TCustomFont&) = delete;
    TCustomFont& operator=(const TCustomFont&) = delete;

    QString Name;
    QString TypeFace;
    bool Bold = false;
    bool Italic = false;
    int Size = 0;

private:
    QString Group() const;
};

} // namespace kpv
