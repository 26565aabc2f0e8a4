#pragma once
// The splash window: a borderless, stay-on-top picture shown while the program starts.
#include <QWidget>

#include <chrono>

class QLabel;

namespace kpv {

class TLumoKPVSplashForm : public QWidget {
    Q_OBJECT
public:
    // Places the picture at the top left, sizes the window to it and centres it on the
    // work area of the monitor under the mouse pointer.
    explicit TLumoKPVSplashForm(QWidget* Parinte = nullptr);

    QLabel* P() const { return P_; }

    // The splash picture, drawn by the program.
    static QPixmap Imagine();

private:
    QLabel* P_;
};

// Creates the splash window (no owner), keeps it, shows it and processes events until
// Durata has passed since it was shown.
void ShowSplash(std::chrono::milliseconds Durata = std::chrono::milliseconds(1500));
// The window ShowSplash shows, or null.
TLumoKPVSplashForm* SplashForm();
// Frees the splash window; nothing without one.
void FreeSplash();

} // namespace kpv
