#pragma once
// "Mesaje refuzate": the transmissions an e-mail import did not take, one line each
// (its number in the mailbox, sender, subject and why), shown once per import, read and
// closed with OK. The messages stay in the mailbox.
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace kpv {

class TMesajeRefuzate : public QDialog {
    Q_OBJECT
public:
    explicit TMesajeRefuzate(const std::vector<std::string>& Linii, QWidget* Parinte = nullptr);

    QListWidget* Lista() const { return Lista_; }
    QPushButton* Ok() const { return Ok_; }

private:
    QListWidget* Lista_ = nullptr;
    QPushButton* Ok_ = nullptr;
};

} // namespace kpv
