/*
 * Collects a window's touch and mouse events into a list of fingers that pollers read once per
 * frame. An event filter feeds press, move and release, which edit the list between frames, and
 * the frame loop's late phase runs age to advance the phases after readers have seen them. Fingers
 * stand in the order they were pressed, so an index can mean another finger once an earlier one is
 * gone; the id is what stays with a finger.
 */
#include "view/TouchInput.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

namespace {
// The id the left mouse button's touch goes by.
constexpr int kMouse = -1;
}  // namespace

WindowTouchInput::WindowTouchInput(QObject* parent) : QObject(parent) {
    late_ = platform::FrameLoop::instance().onLateUpdate([this] { age(); }, this,
                                                         platform::FrameLoop::Pace::Polling);
}

void WindowTouchInput::Attach(QQuickWindow* window) {
    // The QPointer turns null when its window is destroyed, so the filter is removed only from a
    // window that still exists.
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    // Touches of the former window would get no release from the new one and would stay in the
    // list.
    touches_.clear();
    if (window_)
        window_->installEventFilter(this);
}

WindowTouchInput::~WindowTouchInput() {
    if (window_)
        window_->removeEventFilter(this);
}

TouchInput::Touch WindowTouchInput::GetTouch(int index) const {
    // An index out of range gives a default Touch, whose phase is Began, so callers have to check
    // touchCount() first.
    return index >= 0 && index < touchCount() ? touches_[size_t(index)].touch : Touch{};
}

QSizeF WindowTouchInput::screenSize() const {
    return window_ ? QSizeF(window_->size()) : QSizeF();
}

bool WindowTouchInput::ButtonAt(QQuickItem* root, const QPointF& scenePoint) {
    if (!root)
        return false;
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        // Skipping a hidden or disabled item skips its whole subtree as well.
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->contains(child->mapFromScene(scenePoint)) &&
            child->inherits("QQuickAbstractButton"))
            return true;
        // Children are searched even when the point is outside this item, since a Qt Quick child
        // may reach beyond its parent's bounds.
        if (ButtonAt(child, scenePoint))
            return true;
    }
    return false;
}

WindowTouchInput::Finger* WindowTouchInput::find(int id) {
    for (Finger& f : touches_)
        if (f.id == id)
            return &f;
    return nullptr;
}

void WindowTouchInput::press(int id, const QPointF& at) {
    // A second press with an id already in the list is ignored, so the first one keeps its
    // position and phase.
    if (find(id))
        return;
    // The button test runs once, at the press, and its result stays with the touch wherever it
    // moves later.
    Finger f{id, {at, Phase::Began, window_ && ButtonAt(window_->contentItem(), at)}};
    touches_.push_back(f);
}

void WindowTouchInput::move(int id, const QPointF& at) {
    Finger* f = find(id);
    if (!f)
        return;
    f->touch.position = at;
    // Only a stationary touch becomes Moved. One that moves in the frame it began stays Began, or
    // readers would miss its start.
    if (f->touch.phase == Phase::Stationary)
        f->touch.phase = Phase::Moved;
}

void WindowTouchInput::release(int id, const QPointF& at) {
    Finger* f = find(id);
    if (!f)
        return;
    f->touch.position = at;
    // A press and release between two late phases would hide the Began phase. The finger therefore
    // keeps it for this frame, and age turns it into Ended for the next.
    if (f->touch.phase == Phase::Began)
        f->endAfterFrame = true;
    else
        f->touch.phase = Phase::Ended;
}

void WindowTouchInput::age() {
    // Ended touches go before the others advance. In the reverse order, a quick tap that the loop
    // below sets to Ended would be erased at once, before a reader saw it end.
    std::erase_if(touches_, [](const Finger& f) { return f.touch.phase == Phase::Ended; });
    for (Finger& f : touches_) {
        f.touch.phase = f.endAfterFrame ? Phase::Ended : Phase::Stationary;
        f.endAfterFrame = false;
    }
}

bool WindowTouchInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            const auto* touch = static_cast<QTouchEvent*>(event);
            for (const QEventPoint& p : touch->points()) {
                switch (p.state()) {
                    case QEventPoint::Pressed:
                        press(p.id(), p.scenePosition());
                        break;
                    case QEventPoint::Updated:
                        move(p.id(), p.scenePosition());
                        break;
                    case QEventPoint::Released:
                        release(p.id(), p.scenePosition());
                        break;
                    default:
                        break;
                }
            }
            // A cancelled gesture ends its remaining fingers where they last were. Releasing
            // changes phases but never removes an entry, so looping over the list here stays
            // valid.
            if (event->type() == QEvent::TouchCancel)
                for (Finger& f : touches_)
                    release(f.id, f.touch.position);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A touch screen's mouse events are its touches again.
            if (mouse->pointingDevice() &&
                mouse->pointingDevice()->type() != QInputDevice::DeviceType::Mouse)
                break;
            // Movement without a held left button finds no finger under the mouse id and is
            // dropped, so hovering makes no touch.
            if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
                press(kMouse, mouse->scenePosition());
            else if (event->type() == QEvent::MouseMove)
                move(kMouse, mouse->scenePosition());
            else if (event->type() == QEvent::MouseButtonRelease &&
                     mouse->button() == Qt::LeftButton)
                release(kMouse, mouse->scenePosition());
            break;
        }
        default:
            break;
    }
    // The base filter returns false, so the window still receives the events observed here.
    return QObject::eventFilter(watched, event);
}
