#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QRect>

#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/CameraRenderer.h"
#include "view/DissolveAnimatorScript.h"

class AppModel;
class Cameras;

namespace Popups {

// The animated sweep guide: a panel with a live picture of two small units going
// round the way the sweep turns the shafts, and a disc that fills with the progress.
// The sampling screen drives it.
class SweepGuidePopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    Q_PROPERTY(bool visible READ IsVisible NOTIFY visibleChanged)
    // How far the disc has filled, 0 to 1, and where and which way it fills from.
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY progressChanged)
    Q_PROPERTY(float progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool clockwise READ clockwise NOTIFY progressChanged)
    Q_PROPERTY(float startAngle READ startAngle NOTIFY progressChanged)
    Q_PROPERTY(QSize imageSize READ imageSize CONSTANT)
public:
    struct Parts {
        // The panel: active while it shows. It holds the small set-up its live
        // picture is taken of.
        QPointer<platform::Node> sweepPopup;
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
    bool progressShown() const { return progressShown_; }
    bool clockwise() const { return clockwise_; }
    float startAngle() const { return startAngle_; }
    QSize imageSize() const { return imageRect_.size(); }

signals:
    void visibleChanged();
    void progressChanged();

public:
    float loopLength = 270;
    float speed = 1;
    float speedModifier = 1;
    int startDelay = 0;
    int endDelay = 0;
    bool repeat = true;

private:
    static platform::Routine sweepRoutine(SweepGuidePopup* self, float startAngle, bool clockwise);
    void turnRigs(float angle);
    void setProgress(float progress);

    AppModel* model_;
    Cameras* cameras_;
    Parts parts_;
    DissolveAnimatorScript disc_;
    RenderTexturePtr texture_;
    platform::RoutineHandle routine_;
    float angle_ = 0;
    float progress_ = 0;
    bool progressShown_ = false;
    bool clockwise_ = true;
    float startAngle_ = 0;
    QRect imageRect_{0, 0, 512, 512};
};

}  // namespace Popups
