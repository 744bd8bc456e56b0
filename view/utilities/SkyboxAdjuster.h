#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include "platform/Routine.h"

namespace platform {
class Node;
}

// Gives the main camera a light grey backdrop at the first frame, in place of the 3D
// view's dark one.
class SkyboxAdjuster : public QObject {
    Q_OBJECT

public:
    static inline const QColor backdrop = QColor::fromRgb(209, 209, 209);

    // mainCamera may be null: nothing changes.
    explicit SkyboxAdjuster(platform::Node* mainCamera, QObject* parent = nullptr);

private:
    static platform::Routine FirstFrame(SkyboxAdjuster* self);

    QPointer<platform::Node> camera_;
    platform::RoutineHandle routine_;
};
