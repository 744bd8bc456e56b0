#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

// The dot page indicator of a scroll view: one dot per page, the dot of the
// page in view filled.
class TamrikScrollbar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen")
    Q_PROPERTY(int dotCount READ dotCount WRITE SetDotCount NOTIFY changed)
    // -1 while there are no dots.
    Q_PROPERTY(int filledDot READ filledDot NOTIFY changed)

public:
    using QObject::QObject;

    // The start step: the view starts at the top.
    void Start() { OnScrollPositionChanged(1, 1); }

    // The view's normalised position (0 to 1, y = 1 at the top); x is not used.
    // The dot of the page nearest the position is filled.
    Q_INVOKABLE void OnScrollPositionChanged(double x, double y);

    int dotCount() const { return dotCount_; }
    void SetDotCount(int n);
    int filledDot() const { return filledDot_; }

Q_SIGNALS:
    void changed();

private:
    double y_ = 1;
    int dotCount_ = 0;
    int filledDot_ = -1;
};
