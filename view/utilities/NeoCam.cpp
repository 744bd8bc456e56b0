#include "view/utilities/NeoCam.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Node.h"

namespace {

// The mouse axes count a tenth of a pixel, as on the engine the scene was laid out for.
constexpr float kMouseAxisPerPixel = 0.1f;
// X11's keysym of the left Control key; other platforms do not tell the two apart.
constexpr quint32 kRightControlKeysym = 0xffe4;

}  // namespace

NeoCam::NeoCam(platform::Node* camera, Input* input, QObject* parent)
    : QObject(parent), camera_(camera), input_(input) {
    frames_ = platform::FrameLoop::instance().onUpdate([this] { Step(); }, this,
                                                       platform::FrameLoop::Pace::Polling);
}

void NeoCam::Step() {
    if (!camera_ || !input_)
        return;
    const Axes a = input_->Read();
    if (a.leftControl)
        return;
    // The node looks down -Z with y up (right-handed): a positive yaw turns left and a
    // positive pitch looks up.
    rotation.setY(rotation.y() - a.mouseX * sensitivity);
    rotation.setX(rotation.x() + a.mouseY * sensitivity);
    if (a.horizontal != 0 || a.vertical != 0)
        camera_->translate({a.horizontal * speed, 0, -a.vertical * speed});
    const QQuaternion turn = QQuaternion::fromEulerAngles(rotation.x(), rotation.y(), 0);
    if (!qFuzzyCompare(camera_->localRotation(), turn))
        camera_->setLocalRotation(turn);
}

NeoCam::Axes NeoCamInput::Read() {
    NeoCam::Axes a;
    const auto held = [this](int one, int other) {
        return keys_.contains(one) || keys_.contains(other);
    };
    a.horizontal = float(held(Qt::Key_D, Qt::Key_Right)) - float(held(Qt::Key_A, Qt::Key_Left));
    a.vertical = float(held(Qt::Key_W, Qt::Key_Up)) - float(held(Qt::Key_S, Qt::Key_Down));
    a.mouseX = float(moved_.x()) * kMouseAxisPerPixel;
    // The screen's y grows downwards; the axis counts up.
    a.mouseY = float(-moved_.y()) * kMouseAxisPerPixel;
    a.leftControl = leftControl_;
    moved_ = {};
    return a;
}

bool NeoCamInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat())
                break;
            const bool down = event->type() == QEvent::KeyPress;
            if (key->key() == Qt::Key_Control) {
                if (key->nativeVirtualKey() != kRightControlKeysym)
                    leftControl_ = down;
            } else if (down) {
                keys_.insert(key->key());
            } else {
                keys_.remove(key->key());
            }
            pace();
            break;
        }
        case QEvent::MouseMove: {
            const QPointF at = static_cast<QMouseEvent*>(event)->globalPosition();
            if (hasLast_)
                moved_ += at - last_;
            last_ = at;
            hasLast_ = true;
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void NeoCamInput::pace() {
    static const QSet<int> moving{Qt::Key_W,  Qt::Key_A,    Qt::Key_S,    Qt::Key_D,
                                  Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    const bool any = keys_.intersects(moving);
    if (any && !pacer_.isConnected())
        pacer_ = platform::FrameLoop::instance().onUpdate([] {}, this);
    else if (!any)
        pacer_.disconnect();
}
