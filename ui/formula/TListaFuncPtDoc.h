#pragma once
// The document functions a DXB formula of this table may call, with the help text of
// the one selected. The caller sets Functii (not owned, kept alive while the dialog is
// up), calls Completeaza and shows the dialog modally; "Ok" closes it with ResultOk.
#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kpv {

class TListaFunctiiDisponibile;

class TListaFuncPtDoc : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area of the monitor under the mouse pointer.
    explicit TListaFuncPtDoc(QWidget* Parinte = nullptr);
    ~TListaFuncPtDoc() override;

    const TListaFunctiiDisponibile* Functii = nullptr;

    // Lists the functions' names in list order, none selected, no help shown.
    void Completeaza();

    QListWidget* LB() const { return LB_; }
    QPlainTextEdit* M() const { return M_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }

public slots:
    // Shows the help of the selected function; nothing without a selection.
    void LBClick();

private:
    QListWidget* LB_ = nullptr;
    QPlainTextEdit* M_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
};

} // namespace kpv
