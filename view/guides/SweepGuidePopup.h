#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/CameraRenderer.h"
#include "view/guides/DissolveAnimatorScript.h"

class AppModel;
class Cameras;

namespace Popups {

// The animated sweep guide: a panel with a live picture of two small units going
// round the way the sweep turns the shafts, and a disc that fills with the progress.
// The sampling screen drives it.
class SweepGuidePopup : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QPointer<platform::Node> sweepPopup;  // the panel: active while it shows
        QPointer<platform::Node> rigM, rigS;
        QPointer<platform::Node> WhiteDisc;
        QPointer<platform::Node> discObject, discFlip;
    };

    SweepGuidePopup(AppModel* model, Cameras* cameras, Parts parts, QObject* parent = nullptr);

    // The live picture goes to the sweep camera's texture, sized to the panel's image.
    void Start(const QRect& imageRect = QRect(0, 0, 512, 512));

    bool IsVisible() const { return parts_.sweepPopup && parts_.sweepPopup->active(); }
    void SetSweepActive(bool active);
    void SetSweepProgressIndicatorActive(bool active, bool clockwise, float startAngle);
    void StartSweepGuideRoutine(float startAngle, bool clockwise);

    DissolveAnimatorScript& sweepProgressIndicator() { return disc_; }
    RenderTexturePtr texture() const { return texture_; }
    float angle() const { return angle_; }
    float progress() const { return progress_; }

    float loopLength = 270;
    float speed = 1;
    float speedModifier = 1;
    int startDelay = 0;
    int endDelay = 0;
    bool repeat = true;

private:
    static platform::Routine sweepRoutine(SweepGuidePopup* self, float startAngle, bool clockwise);
    void turnRigs(float angle);

    AppModel* model_;
    Cameras* cameras_;
    Parts parts_;
    DissolveAnimatorScript disc_;
    RenderTexturePtr texture_;
    platform::RoutineHandle routine_;
    float angle_ = 0;
    float progress_ = 0;
};

}  // namespace Popups
