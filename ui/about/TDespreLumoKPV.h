#pragma once
// The About box "Despre": what the program does, the maker's contacts (two links opened
// through the desktop's handler) and the program version from the build.
#include <QDialog>

class QLabel;
class QPushButton;

namespace kpv {

class TDespreLumoKPV : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area and shows GetProgramVersion in Label7.
    explicit TDespreLumoKPV(QWidget* Parinte = nullptr);

    static const char* const AdresaWeb;
    static const char* const AdresaEmail;

    QLabel* Label7() const { return Label7_; }
    QLabel* LegaturaWeb() const { return LegaturaWeb_; }
    QLabel* LegaturaEmail() const { return LegaturaEmail_; }
    QPushButton* Ok() const { return Ok_; }

private:
    QLabel* Label7_ = nullptr;
    QLabel* LegaturaWeb_ = nullptr;
    QLabel* LegaturaEmail_ = nullptr;
    QPushButton* Ok_ = nullptr;
};

} // namespace kpv
