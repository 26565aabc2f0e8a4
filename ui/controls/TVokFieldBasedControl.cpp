/*
 * Paints a field from the style of its current state and runs its hover cycle. Entering a hover
 * state through SetState() publishes the control's screen rectangle and adds a watcher; when the
 * cursor leaves, the watcher's posted event comes back through event(), which returns the control
 * to cold. Window_ is shared with the watchers, so move and resize events refresh its rectangle.
 */
#include "ui/controls/TVokFieldBasedControl.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace kpv {

TVokFieldBasedControl::TVokFieldBasedControl(QWidget* Parent)
    : TVokBaseControl(Parent), Window_(std::make_shared<TVokWatchedWindow>(this)) {}

TVokFieldBasedControl::~TVokFieldBasedControl() {
    // Closed first, so that no watcher posts to a control being destroyed.
    Window_->Close();
    // Each watcher's destructor takes it off the hover clock, so no later tick reaches a freed
    // watcher.
    Watchers_.clear();
}

void TVokFieldBasedControl::SetState(int State) {
    StyleOfState(State); // refuses an unknown state here rather than while painting
    State_ = State;
    update();
    if (IsHover(State))
        StartWatcher();
}

const TVokTextEditStyle& TVokFieldBasedControl::StyleOfState(int State) const {
    TVokTextEditStyleRepository& R = StyleRepository();
    switch (State) {
    case StateReadOnlyCold:
        return R.ReadOnlyCold();
    case StateReadOnlyHover:
        return R.ReadOnlyHover();
    case StateReadOnlyFocused:
        return R.ReadOnlyHot();
    case StateCold:
        return R.Cold();
    case StateHover:
        return R.Hover();
    case StateFocused:
        return R.Hot();
    }
    throw std::runtime_error("Don't know state");
}

TVokTextEditStyleRepository& TVokFieldBasedControl::StyleRepository() const { return DefaultStyleRepository(); }

void TVokFieldBasedControl::PaintField(QPainter& Painter, int State) {
    const TVokTextEditStyle& Style = StyleOfState(State);
    const QRect R = rect();
    Painter.fillRect(R, ToQColor(Style.BkColor().ColorVariationValue()));
    // A border thicker than half the field is cut down: in a 100 by 10 field a width of 8 becomes
    // 5, and the top and bottom bars just meet.
    const int W = std::min({Style.BorderWidth(), R.width() / 2, R.height() / 2});
    if (W <= 0)
        return;
    const QColor Border = ToQColor(Style.BorderColor().ColorVariationValue());
    Painter.fillRect(QRect(R.left(), R.top(), R.width(), W), Border);
    Painter.fillRect(QRect(R.left(), R.bottom() - W + 1, R.width(), W), Border);
    Painter.fillRect(QRect(R.left(), R.top(), W, R.height()), Border);
    Painter.fillRect(QRect(R.right() - W + 1, R.top(), W, R.height()), Border);
}

bool TVokFieldBasedControl::event(QEvent* E) {
    if (E->type() == CursorLeftEvent) {
        // Each hover state is one above its cold state (1 to 0, 4 to 3), so the step stays in the
        // same half. If the state has already left hover, the late event is consumed without
        // effect.
        if (IsHover(State_))
            SetState(State_ - 1);
        return true;
    }
    return TVokBaseControl::event(E);
}

void TVokFieldBasedControl::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    PaintField(Painter, State_);
}

void TVokFieldBasedControl::moveEvent(QMoveEvent* E) {
    TVokBaseControl::moveEvent(E);
    PublishWindowRect();
}

void TVokFieldBasedControl::resizeEvent(QResizeEvent* E) {
    TVokBaseControl::resizeEvent(E);
    PublishWindowRect();
}

void TVokFieldBasedControl::PublishWindowRect() { Window_->SetRect(QRect(mapToGlobal(QPoint(0, 0)), size())); }

void TVokFieldBasedControl::StartWatcher() {
    // Ended watchers are reaped here; the rest keep running until they post or are
    // destroyed with the control.
    std::erase_if(Watchers_, [](const auto& W) { return W->Finished(); });
    PublishWindowRect(); // an ancestor may have moved since the last move event
    Watchers_.push_back(std::make_unique<TVokMouseInWindowThread>(Window_, CursorLeftEvent));
}

} // namespace kpv
