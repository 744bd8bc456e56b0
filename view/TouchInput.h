#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <vector>

#include "platform/FrameLoop.h"

class QQuickWindow;
class QQuickItem;

// The fingers on the screen as one frame sees them: each touch's place in the window's
// pixels and its phase in this frame. On a desktop a left-button drag is one touch.
class TouchInput {
public:
    enum class Phase { Began, Moved, Stationary, Ended };
    struct Touch {
        QPointF position;
        Phase phase = Phase::Began;
        // A button (or an item inside one) lay under the point where the touch began.
        bool onButton = false;
    };

    virtual ~TouchInput() = default;
    virtual int touchCount() const = 0;
    virtual Touch GetTouch(int index) const = 0;
    // The size of the screen the touches lie on.
    virtual QSizeF screenSize() const = 0;
};

// The touches of a window: its touch events, and the left mouse button as one touch
// (mouse events made from touches are not counted twice). A phase lasts one frame: after
// each frame's late phase a new or moved touch stands still and an ended one is gone.
class WindowTouchInput : public QObject, public TouchInput {
    Q_OBJECT

public:
    explicit WindowTouchInput(QObject* parent = nullptr);
    ~WindowTouchInput() override;

    // Follows this window's input from now on.
    void Attach(QQuickWindow* window);

    int touchCount() const override { return int(touches_.size()); }
    Touch GetTouch(int index) const override;
    QSizeF screenSize() const override;

    // Whether a button of the window lies under a point.
    static bool ButtonAt(QQuickItem* root, const QPointF& scenePoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Finger {
        int id;
        Touch touch;
        // Ended before any frame saw it begin: it ends in the frame after.
        bool endAfterFrame = false;
    };
    void press(int id, const QPointF& at);
    void move(int id, const QPointF& at);
    void release(int id, const QPointF& at);
    void age();
    Finger* find(int id);

    QPointer<QQuickWindow> window_;
    std::vector<Finger> touches_;
    platform::Connection late_;
};
