#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include "platform/FrameLoop.h"
#include "view/TouchInput.h"

// Tells left and right swipes over its own rectangle of the screen: a touch that begins
// and ends inside it (tested as its centre plus or minus its full size) and ends more
// than offset pixels to one side of where it began.
class SwipeDetection : public QObject {
    Q_OBJECT

public:
    // touches must outlive this.
    SwipeDetection(const TouchInput& touches, QPointF centre, QSizeF size,
                   QObject* parent = nullptr);

    // Looks at the first touch; the frame loop calls it every frame.
    void Update();

    QPointF beginTouchPosition, endTouchPosition;
    int offset = 100;

Q_SIGNALS:
    void OnSwipeLeft();
    void OnSwipeRight();

private:
    bool inside(const QPointF& p) const;

    const TouchInput& touches_;
    QPointF centre_;
    QSizeF size_;
    platform::Connection update_;
};
