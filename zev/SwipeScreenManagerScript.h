#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVector3D>

#include "core/dispatch/IScene.h"
#include "core/model/AppModel.h"
#include "platform/AnimationCurve.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/TouchInput.h"
#include "zev/IScreenFlip.h"

class ConfigurationController;
class ReviewController;
namespace ZEV {
class AlignmentController;
}

// Turns the screen by a horizontal swipe: while the finger moves the camera follows the
// flip move of the screen shown; once the finger has travelled the swipe length the flip
// goes on by itself from where the finger left it, and a swipe let go early springs back.
// A flip blocks new swipes for a second; the settings drawer, a popup and the keypad
// block swiping, and a swipe they (or a change of view) cut off goes back to the start.
class SwipeScreenManagerScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(double resultSwipeForegroundAlpha READ resultSwipeForegroundAlpha NOTIFY
                   resultSwipeForegroundChanged)

public:
    // What else blocks swiping while it shows.
    class Menus {
    public:
        virtual ~Menus() = default;
        virtual bool AnyShown() const = 0;
    };

    struct Parts {
        AppModel* model = nullptr;
        const TouchInput* touches = nullptr;
        const Menus* menuesThatBlockSwipe = nullptr;
        IScreenFlip* flipper = nullptr;
        // The flip moves whose paths the drag follows: the start and review screen's (its
        // target path carries the destination's camera target), the configuration's and
        // the shims'.
        TransitionPtr flipTrans, flipConfigTrans, flipShimsTrans;
        QPointer<platform::Node> anchor;
        ReviewController* reviewController = nullptr;
        ConfigurationController* configurationController = nullptr;
        ZEV::AlignmentController* alignmentController = nullptr;
        // Two places on the screen, as shares of its width and height: the swipe length is
        // the distance between them.
        QPointF top{0.5, 0.0}, sidemax{0.7, 0.0};
    };

    static constexpr float kDeadZone = 0.025f;
    // The fraction handed on when a flip back starts from a whole turn.
    static constexpr float kWholeTurnBack = 16777.0f / 16777216.0f;

    // model and touches must outlive this; the others may be missing (their part of the
    // drag does nothing).
    explicit SwipeScreenManagerScript(Parts parts, QObject* parent = nullptr);
    ~SwipeScreenManagerScript() override;

    // One frame; the frame loop calls it.
    void Update();
    // The swipe length in the screen's pixels.
    float SwipeLength() const;
    // The result screen's fade: presses the result's flip at half-way.
    void StartResultFade();
    // One step of the fade by dt seconds.
    void ResultFadeStep(float dt);

    static bool IsSwipeView(AppModel::ViewId view);

    double resultSwipeForegroundAlpha() const { return resultAlpha_; }

    QVector3D touchStart, touchLastPos;
    QPointF startPos;
    bool startPosSet = false;
    bool hasStartedSweepOut = false;
    bool hasStartedSweepIn = false;
    bool sweepOutCompleted = false;
    float sweepDuration = 1;
    float sweepCountDown = 1;
    platform::AnimationCurve ResultSwipeTweenAnimationCurve =
        platform::AnimationCurve::linear(0, 0, 1, 1);
    float ResultSwipeTweenValue = 0;

Q_SIGNALS:
    void resultSwipeForegroundChanged();

private:
    static platform::Routine ResultFade(SwipeScreenManagerScript* self);
    static platform::Routine KeepFrames(SwipeScreenManagerScript* self);
    bool blocked() const;
    bool busy() const;
    void touchStep(float dt);
    // Places the camera and the screen's panels for the drag fraction t of view; p is the
    // fraction along the flip path.
    void place(AppModel::ViewId view, float t, float p, bool panelShown);
    void placeOnPath(const TransitionPtr& move, float p, bool withTarget);
    void drag(AppModel::ViewId view, float d, float L);
    void flipOut(AppModel::ViewId view, float t);
    void flipBack(AppModel::ViewId view, float t);
    void flipCheck(AppModel::ViewId view, float t);
    // A swipe cut off by a menu or a view change: back to the start, and the camera with it
    // while its screen still shows.
    void cutOff(bool placeCamera);
    float fraction() const { return parts_.model->specialFlipScreenStartTime; }
    void setFraction(float t) { parts_.model->specialFlipScreenStartTime = t; }

    Parts parts_;
    // The view the tracked swipe began on.
    AppModel::ViewId swipeView_ = AppModel::ViewId::UNDEFINED;
    double resultAlpha_ = 0;
    bool resultPressed_ = false;
    platform::Connection update_;
    platform::RoutineHandle keepFrames_;
    platform::RoutineHandle resultFade_;
};
