#pragma once

#include <QString>
#include <QWidget>

namespace kpv {

// Base of the self-drawn controls of the family.
class TVokBaseControl : public QWidget {
    Q_OBJECT
public:
    explicit TVokBaseControl(QWidget* Parent = nullptr);

    // The control family's version; read-only.
    QString Version() const;

    // Gives the focus to the next control of the window's tab chain, only when one comes
    // after this control before the chain wraps round to the window's start; true when
    // the focus moved.
    virtual bool FocusNextControl();
};

} // namespace kpv
