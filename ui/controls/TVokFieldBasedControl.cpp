#include "ui/controls/TVokFieldBasedControl.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace kpv {

TVokFieldBasedControl::TVokFieldBasedControl(QWidget* parent)
    : TVokBaseControl(parent), Window_(std::make_shared<TVokWatchedWindow>(this)) {}

TVokFieldBasedControl::~TVokFieldBasedControl() {
    // Closed first, so that no watcher posts to a control being destroyed.
    Window_->Close();
    Watchers_.clear();
}

void TVokFieldBasedControl::SetState(int state) {
    StyleOfState(state);  // refuses an unknown state here rather than while painting
    State_ = state;
    update();
    if (IsHover(state)) StartWatcher();
}

const TVokTextEditStyle& TVokFieldBasedControl::StyleOfState(int state) const {
    TVokTextEditStyleRepository& r = StyleRepository();
    switch (state) {
    case StateReadOnlyCold: return r.ReadOnlyCold();
    case StateReadOnlyHover: return r.ReadOnlyHover();
    case StateReadOnlyFocused: return r.ReadOnlyHot();
    case StateCold: return r.Cold();
    case StateHover: return r.Hover();
    case StateFocused: return r.Hot();
    }
    throw std::runtime_error("Don't know state");
}

TVokTextEditStyleRepository& TVokFieldBasedControl::StyleRepository() const {
    return DefaultStyleRepository();
}

void TVokFieldBasedControl::PaintField(QPainter& painter, int state) {
    const TVokTextEditStyle& style = StyleOfState(state);
    const QRect r = rect();
    painter.fillRect(r, ToQColor(style.BkColor().ColorVariationValue()));
    const int w = std::min({style.BorderWidth(), r.width() / 2, r.height() / 2});
    if (w <= 0) return;
    const QColor border = ToQColor(style.BorderColor().ColorVariationValue());
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), border);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), border);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border);
}

bool TVokFieldBasedControl::event(QEvent* e) {
    if (e->type() == CursorLeftEvent) {
        if (IsHover(State_)) SetState(State_ - 1);
        return true;
    }
    return TVokBaseControl::event(e);
}

void TVokFieldBasedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintField(painter, State_);
}

void TVokFieldBasedControl::moveEvent(QMoveEvent* e) {
    TVokBaseControl::moveEvent(e);
    PublishWindowRect();
}

void TVokFieldBasedControl::resizeEvent(QResizeEvent* e) {
    TVokBaseControl::resizeEvent(e);
    PublishWindowRect();
}

void TVokFieldBasedControl::PublishWindowRect() {
    Window_->SetRect(QRect(mapToGlobal(QPoint(0, 0)), size()));
}

void TVokFieldBasedControl::StartWatcher() {
    // Ended watchers are reaped here; the rest keep running until they post or are
    // destroyed with the control.
    std::erase_if(Watchers_, [](const auto& w) { return w->Finished(); });
    PublishWindowRect();  // an ancestor may have moved since the last move event
    Watchers_.push_back(std::make_unique<TVokMouseInWindowThread>(Window_, CursorLeftEvent));
}

}  // namespace kpv
