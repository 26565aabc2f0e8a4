#pragma once

#include "ui/controls/TVokBaseControl.h"
#include "ui/controls/TVokMouseInWindowThread.h"
#include "ui/controls/TVokTextEditStyleRepository.h"

#include <QEvent>

#include <memory>
#include <vector>

class QPainter;

namespace kpv {

// A self-drawn field whose look follows its state. States 0-2 are the read-only half
// (cold, mouse over it, focused), 3-5 the editable half likewise; a control starts in
// state 3 and no operation moves it to the other half.
//
// Each entry into a hover state (1 or 4) starts a cursor watcher for this control; at the
// next tick of the hover clock after the mouse has left, the watcher posts
// CursorLeftEvent and the control then goes back to its cold state. Destroying the
// control ends its watchers.
class TVokFieldBasedControl : public TVokBaseControl {
    Q_OBJECT
public:
    enum : int {
        StateReadOnlyCold = 0,
        StateReadOnlyHover = 1,
        StateReadOnlyFocused = 2,
        StateCold = 3,
        StateHover = 4,
        StateFocused = 5
    };

    // The message a watcher posts when the cursor has left the control.
    static constexpr QEvent::Type CursorLeftEvent = static_cast<QEvent::Type>(QEvent::User + 100);

    explicit TVokFieldBasedControl(QWidget* Parent = nullptr);
    ~TVokFieldBasedControl() override;

    int State() const { return State_; }
    bool IsReadOnlyHalf() const { return State_ < StateCold; }

    // Sets the state and repaints. Errors: "Don't know state" (the state is kept).
    virtual void SetState(int State);
    // Errors: a state outside 0-5 raises "Don't know state".
    virtual const TVokTextEditStyle& StyleOfState(int State) const;
    virtual TVokTextEditStyleRepository& StyleRepository() const;

    // Watchers started and not yet reaped (some may have ended already).
    int WatcherCount() const { return static_cast<int>(Watchers_.size()); }

protected:
    virtual void PaintField(QPainter& Painter, int State);

    bool event(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;
    void moveEvent(QMoveEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;

    // The cold or focused state of the control's half.
    int ColdState() const { return IsReadOnlyHalf() ? StateReadOnlyCold : StateCold; }
    int HoverState() const { return IsReadOnlyHalf() ? StateReadOnlyHover : StateHover; }
    int FocusedState() const { return IsReadOnlyHalf() ? StateReadOnlyFocused : StateFocused; }
    static bool IsHover(int State) { return State == StateReadOnlyHover || State == StateHover; }

private:
    void PublishWindowRect();
    void StartWatcher();

    int State_ = StateCold;
    std::shared_ptr<TVokWatchedWindow> Window_;
    std::vector<std::unique_ptr<TVokMouseInWindowThread>> Watchers_;
};

} // namespace kpv
