#pragma once
// "Verifica versiunea programului": asks the update folder for the newest version and, when
// it is newer than the running program, downloads the installer, checks that the maker
// made it (VerificareInstalator.h), keeps it in a private folder, starts it and ends with
// abort (3). Up to date: an information message and OK (1). A failure is shown and the
// dialog stays open; "Renunt" (cancel, 2) and Escape do nothing while a check runs.
//
// Settings: "update/baseUrl" (replaces the profile's folder), "update/maxBytes" (installer
// cap, 64 MiB), "update/publicKey", "update/sha256", "update/connectSeconds" (30),
// "update/lowSpeedSeconds" (60).
#include <QDialog>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kpv {

class IDialogService;

class TVerificaVersiune : public QDialog {
    Q_OBJECT
public:
    static constexpr std::int64_t MaximVersiune = 64 * 1024;
    static constexpr std::int64_t MaximInstalatorImplicit = 64LL * 1024 * 1024;

    // BazaUpdate: the update folder's URL ("/" added when missing).
    TVerificaVersiune(std::string BazaUpdate, IDialogService& Mesaje, QWidget* Parinte = nullptr);
    ~TVerificaVersiune() override;

    // What opens the installer and the download link; QDesktopServices unless replaced (tests).
    static std::function<void(const QUrl&)>& Lansator();

    QLabel* Label2() const { return Label2_; }
    QProgressBar* ProgressBar1() const { return ProgressBar1_; }
    QLabel* RzURLLabel1() const { return RzURLLabel1_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QTimer* Timer1() const { return Timer1_; }
    bool Ocupat() const { return Ocupat_; }
    // The private folder the installer is kept in.
    static std::string DosarInstalator();

    void Timer1Timer();
    void reject() override;

protected:
    void showEvent(QShowEvent* Eveniment) override;

private:
    void Verifica();
    void Stare(const std::string& Text);
    void HWork(std::int64_t Primiti);
    void Pompeaza();

    std::string BazaUpdate_;
    IDialogService& Mesaje_;
    QLabel* Label2_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QLabel* RzURLLabel1_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QTimer* Timer1_ = nullptr;

    bool Ocupat_ = false;
    std::string MesajActualizare_;
    std::int64_t Primiti_ = 0;
    std::int64_t MarimeInstalator_ = 0;
    std::int64_t InceputMs_ = 0;
};

} // namespace kpv
