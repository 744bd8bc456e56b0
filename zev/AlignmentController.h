#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "calc/Vector2.h"
#include "core/model/AppModel.h"
#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Spline.h"
#include "view/IAlignmentView.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "zev/ILiveCameraMoves.h"
#include "zev/IScreenFlip.h"
#include "zev/MultipleFeetAlignementHandlerScript.h"
#include "zev/ResultViewController.h"
#include "zev/scenes/ZevScenes.h"

class Cameras;
class EngineSwitcherScript;
class SettingsButtonRequests;
namespace platform {
class Node;
}
class MotorAnimationHandlerScript;

namespace ZEV {

// The live alignment screen (view ALIGNMENT): while the motor is moved, every reading of
// the M unit refills the angle and offset boxes of the plane shown (A1 and A2 with a
// spacer shaft), the foot texts, the arrows and the check mark, and hands the levels to
// the motor animation. It also decides which plane is shown, from the unit's rotation or
// the user's choice, and puts the camera at rest on it; the dual view shows the side and
// the top view at once, one above the other. QML reaches it as the singleton
// AlignmentScreen.
class AlignmentController : public QObject,
                            public SceneOwner<::ZEV::AlignmentScene>,
                            public QmlSingleton<AlignmentController>,
                            public IAlignmentView,
                            public ILiveCameraMoves {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlignmentScreen)
    QML_SINGLETON
    Q_PROPERTY(bool alignmentPanel READ alignmentPanel NOTIFY changed)
    Q_PROPERTY(bool flipped READ flipped NOTIFY changed)
    Q_PROPERTY(bool inclinometer READ inclinometer NOTIFY changed)
    // Where the foot texts, arrows and check mark sit: "TopView" or "SideView".
    Q_PROPERTY(QString viewPos READ viewPos NOTIFY changed)
    // Object name -> shown, for every holder, check mark, button, symbol and mark.
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY changed)
    // Arrow set name -> index of its one shown arrow (-1 for none); the six arrows of a
    // set are +1, +2, +3, -1, -2, -3.
    Q_PROPERTY(QVariantMap arrows READ arrows NOTIFY changed)
    // The six arrows of a set in that order: their names and their looks.
    Q_PROPERTY(QStringList arrowNames READ arrowNames CONSTANT)
    Q_PROPERTY(QStringList arrowGlyphs READ arrowGlyphs CONSTANT)
    // Where the front and the rear foot's text and arrows stand: just under that foot pair
    // of the movable machine as the screen shows it, in the screen's pixels.
    Q_PROPERTY(QPointF frontFootPlace READ frontFootPlace NOTIFY changed)
    Q_PROPERTY(QPointF rearFootPlace READ rearFootPlace NOTIFY changed)
    // The side view above, the top view beneath.
    Q_PROPERTY(bool isDualViewActive READ isDualViewActive NOTIFY changed)
    // The curtain over the whole screen while a dual-view flip fades: shown, and how opaque.
    Q_PROPERTY(bool fadeScreenImage READ fadeScreenImage NOTIFY fadeChanged)
    Q_PROPERTY(float fadeAlpha READ fadeAlpha NOTIFY fadeChanged)

public:
    // The live values, as one evaluation reads them; vectors carry x the horizontal and y
    // the vertical plane (NaN: no value).
    struct Values {
        Vector2 angle, offset;
        // The spacer shaft's two angles from the live offset and angle; zero without one.
        Vector2 a1, a2;
        // At the front and the rear foot.
        Vector2 f1, f2;
        // The signed arrow sizes of the front and the rear foot.
        Vector2Int frontArrow, rearArrow;
    };
    // Where the screen reads them.
    class Live {
    public:
        virtual ~Live() = default;
        // One- or two-axis values for the screen's model (never null).
        virtual Values Read(AppModel* model, bool twoAxis) const = 0;
        // The M unit's filtered rotation, degrees.
        virtual float Rotation() const = 0;
        // The live calculations.
        static const Live& Calculated();
    };

    // Where the movable machine's feet stand on the screen, seen through the camera the
    // screen is shown through.
    class FeetOnScreen {
    public:
        struct Places {
            QPointF front, rear;
        };
        virtual ~FeetOnScreen() = default;
        // Just under the front and the rear foot pair, in the screen's pixels; none while
        // there is no machine or camera to show them.
        virtual std::optional<Places> Under() const = 0;
    };

    // How the alignment camera moves, from the scene data: its paths between the side and
    // the top view (normal and on the turned screen) and around the train for a flip, the
    // point it looks at while moving, its orientations at rest and the easing of every move.
    struct CameraPaths {
        platform::Spline AlignementSideToTopTransitionSpline, AlignementTopToSideTransitionSpline;
        platform::Spline AlignementSideToTopTransitionSplineFlip;
        platform::Spline AlignementTopToSideTransitionSplineFlip;
        platform::Spline AlignementFlipTransitionSpline;
        QVector3D TweenLookTarget{0.5f, 7.0f, 0.0f};
        // Euler angles, degrees.
        QVector3D TopDownCameraRotGoal{-90, 0, 0}, TopDownCameraRotGoalFlipped{-90, 180, 0};
        QVector3D SideCameraRotGoalFlipped{0, 180, 0};
        // Time fraction to path fraction; empty: straight.
        platform::AnimationCurve AlignmentTweenCameraCurve;

        // The scene's "AlignmentCameras/Tween" object; the defaults where it is missing.
        static CameraPaths FromScene(const platform::Node* root);
        double curve(double fraction) const;
    };

    static inline const QString dashes = QStringLiteral("-----");

    // The tolerance boxes and foot texts, as the QML children's objectNames.
    static const QStringList& BoxNames();
    static const QStringList& FootNames();
    static const QStringList& ArrowSetNames();

    // model, motorAnimation and live must outlive this; flipper may be null (the flip
    // button then does nothing), and so may feet (the foot texts then stand where the
    // machine's feet are drawn by default).
    // EngineSwitcher (the machine models and floors; none: the floor stays as it is) may
    // be null too, and so may pictures (the motor's pictures of the scene, with its
    // foundation; none: no pictures are drawn). multiFeetLive: what the multiple-feet
    // overlay reads; it must outlive this.
    AlignmentController(AppModel* model, MotorAnimationHandlerScript* motorAnimation,
                        const Live& live = Live::Calculated(), IScreenFlip* flipper = nullptr,
                        const FeetOnScreen* feet = nullptr,
                        EngineSwitcherScript* EngineSwitcher = nullptr,
                        ResultViewController::MotorPictures* pictures = nullptr,
                        const MultipleFeetAlignementHandlerScript::Live& multiFeetLive =
                            MultipleFeetAlignementHandlerScript::Live::Calculated(),
                        QObject* parent = nullptr);
    ~AlignmentController() override;

    // The camera rig, once the view exists (none: the camera stays where it is); it
    // must outlive this.
    void SetCameras(Cameras* cameras) { cameras_ = cameras; }
    void SetCameraPaths(CameraPaths paths) { paths_ = std::move(paths); }
    // The first frame: the subscriptions.
    void Start();

    // --- Values ---
    void EvalErrorBoxes();
    void renderArrows(bool horizontal, const Vector2Int& front, const Vector2Int& rear);
    void renderArrow(const QString& set, int arrowLevel);
    void hideArrows();
    void SetAllDashed();
    void changeFeetInfoPosition(bool screenFlipped);
    void RecalculateResultForAnyPoint();
    // The arrow index of a signed arrow type: 0..2 for +1..+3, 3..5 for -1..-3, -1 for 0.
    static int ArrowIndex(int arrowLevel);
    // The name of the arrow at an index, none for -1. A positive type points down, as the
    // shims screen's remove arrow does for the same foot value.
    static QString ArrowName(int index);
    // Puts the foot texts under the feet as the screen shows them now.
    void placeFeet();

    // --- Plane ---
    void HandleViewRotation();
    void SetAlignmentCameraStartPos();
    Q_INVOKABLE void ScreenFlip();
    // A swipe on the live screen holds its camera at this share of the flip (0 the normal
    // side, 1 the turned one).
    void FlippedTransitionByPercent(float percent);
    // The camera turns with the screen (2 s, one step in the dual view; asked for while
    // the camera moves, it follows the move); the special start goes on from where a swipe
    // left it.
    void TriggerAlignementCameraFlippedTransition();
    void TriggerAlignementCameraFlippedTransitionSpecialStart();
    float flippedTransitionProgress() const { return flippedTransitionProgress_; }
    bool firstPointNotAt9() const;
    bool IsDualViewButtonAllowed() const {
        return dualViewCompatible_ && isAlignment() && !flippedTransitionTriggered_ &&
               !tweenTriggered_ && model_->TwoAxisAllowed() && model_->UseTwoAxisCalculations();
    }
    // Starts the camera's move to the other view; dropped while the camera moves (the
    // plane decision at the move's end asks again).
    void TriggerAlignementCameraTween();
    void setVisibilityOfVisualsDuringTween(bool active);
    void setVisibilityOfButtonsDuringTween(bool active);
    // A camera move runs; of it a side/top move, a flip.
    bool TweenInProgress() const { return tweenInProgress_; }
    bool TweenTriggered() const override { return tweenTriggered_; }
    bool FlippedTransitionTriggered() const override { return flippedTransitionTriggered_; }
    float AlignmentTweenProgress() const { return AlignmentTweenProgress_; }

    // --- Dual view ---
    bool isDualViewActive() const override { return isDualViewActive_; }
    // On, when two-axis values are allowed; off.
    Q_INVOKABLE void OnDualViewButtonPressed();
    // The cameras of the view shown (the dual view's placed for the orientation) and the
    // divider line.
    void DualViewSetup(bool isFlipped);
    bool fadeScreenImage() const { return fadeScreenImage_; }
    float fadeAlpha() const { return fadeAlpha_; }

    // --- Entry and buttons ---
    void EvalActiveView(AppModel::ViewId activeView);
    void UpdateOffsets();
    void UpdateGui(bool show, bool dontResetMotorPosition);
    void CreateMotorImages(int angleErrorLevel, int offsetErrorLevel,
                           float DisplacementPercentAngle, float DisplacementPercentOffset,
                           int angleSS1ErrorLevel, int angleSS2ErrorLevel);
    void setTwoAxisWarning(bool flipped);
    Q_INVOKABLE void OnRemeasureButtonPressed();
    Q_INVOKABLE void OnConfirmRemeasureButtonPressed();
    Q_INVOKABLE void OnFeetLockButtonPressed();
    Q_INVOKABLE void OnConfigurationButtonPressed();
    Q_INVOKABLE void OnFlipViewButtonPressed();
    Q_INVOKABLE void ToggleInclinometerState();
    Q_INVOKABLE void OpenMultipleFeet();
    Q_INVOKABLE void OnMultiFeetBackButtonPressed();
    Q_INVOKABLE void OnTwoAxWarnPopupDismissed();
    // The flip-screen button: the orchestrator turns the screen and tells ScreenFlip.
    Q_INVOKABLE void RequestFlip() {
        if (flipper_)
            flipper_->FlipScreenButton();
    }

    Q_INVOKABLE ResultErrorBox* box(const QString& name) const { return boxes_.value(name); }
    bool isShown(const QString& name) const { return shown_.value(name).toBool(); }
    int arrowOf(const QString& set) const { return arrows_.value(set, -1).toInt(); }

    AppModel::PopupState TwoAxWarningPopup() const { return twoAxWarningPopup_; }
    void SetTwoAxWarningPopup(AppModel::PopupState state);
    bool isHorizontalPerspective() const { return isHorizontalPerspective_; }
    bool tweenSideTarget() const { return tweenSideTarget_; }
    MultipleFeetAlignementHandlerScript& multiFeetHandler() { return multiFeet_; }
    MotorAnimationHandlerScript* MotorAnimation() const { return motorAnimation_; }
    // The drawer's button, which the multiple-feet menu and overlay take away (none: it
    // stays); it must outlive this.
    void SetSettingsButton(SettingsButtonRequests* settings) { multiFeet_.SetSettings(settings); }
    // The multiple-feet menu and the screen's regular controls, shown or hidden.
    void ShowMultipleFeetMenu(bool visible);
    void ShowRegularUI(bool visible);
    // The dual view comes back if it was on when the multiple-feet menu opened.
    void RestoreDualView();
    EngineSwitcherScript* EngineSwitcher() const { return EngineSwitcher_; }

    bool alignmentPanel() const { return panel_; }
    bool flipped() const { return model_->ScreenFlipped; }
    bool inclinometer() const { return model_->UseInclinometer(); }
    QString viewPos() const { return viewPos_; }
    QVariantMap shown() const { return shown_; }
    QVariantMap arrows() const { return arrows_; }
    static QStringList arrowNames();
    static QStringList arrowGlyphs();
    QPointF frontFootPlace() const { return frontPlace_; }
    QPointF rearFootPlace() const { return rearPlace_; }

Q_SIGNALS:
    void changed();
    void OnTwAxWarningPopupChanged(AppModel::PopupState state);
    // The camera the screen is seen through: the alignment camera while shown, null for
    // the main camera.
    void ViewCameraChanged(platform::Node* camera);
    // The camera the lower half of the screen is seen through in the dual view (the top
    // view's), null while there is none.
    void SecondViewCameraChanged(platform::Node* camera);
    void fadeChanged();
    // The alignment cameras have rendered the motor's pictures anew.
    void MotorImagesCreated();

private:
    // The overlay moves this screen's camera on its own paths, on this screen's camera state.
    friend class MultipleFeetAlignementHandlerScript;
    static platform::Routine MotorImagesRoutine(AlignmentController* self);
    static platform::Routine tweenAlignmentCamera(AlignmentController* self);
    // Fades the curtain in (isFadeOut: the screen goes dark) or out, at fadeSpeed_.
    static platform::Routine SoftFadeTransitionRoutine(AlignmentController* self, bool isFadeOut);
    // In the dual view the screen turns behind the curtain, in one step.
    static platform::Routine dualViewFlipRoutine(AlignmentController* self);
    // The alignment camera, or in the dual view its two cameras, on while shown.
    void activateCameras(bool show);
    bool dualViewButtonShown() const;
    // The camera on its way between side and top: f the time fraction of the move.
    void placeTweenCamera(bool toSide, bool flipped, float f, bool ended);
    // The camera looking at the look target from where it stands, keeping only its pitch.
    void lookKeepingPitch(bool flipped);
    // The light of the view reached by share f, turned by share turn with the screen.
    void placeLight(bool side, float f, float turn);
    // The camera at share percent of the way round (side) or of the turn (top) between the
    // normal and the turned screen.
    void placeFlipCamera(bool side, bool flipped, float percent);
    bool isAlignment() const { return model_->activeView() == AppModel::ViewId::ALIGNMENT; }
    bool guidedByInclinometer() const;
    bool positionFollowing() const;
    bool horizontalFlag(float rotation) const;
    void show(const QString& name, bool visible);
    // The plane's boxes, and with holders the foot-text holders, for plane flag b.
    void applyBoxVisibility(bool b, bool holders, bool dual);
    void applyFlipViewRule();
    void updateFlipScreenButton();
    void onOptionChanged();

    AppModel* model_;
    MotorAnimationHandlerScript* motorAnimation_;
    IScreenFlip* flipper_;
    const FeetOnScreen* feet_;
    EngineSwitcherScript* EngineSwitcher_;
    ResultViewController::MotorPictures* pictures_;
    const Live& live_;
    Cameras* cameras_ = nullptr;
    MultipleFeetAlignementHandlerScript multiFeet_;
    QHash<QString, ResultErrorBox*> boxes_;
    QVariantMap shown_;
    QVariantMap arrows_;
    QString viewPos_ = QStringLiteral("TopView");
    QPointF frontPlace_;
    QPointF rearPlace_;
    platform::RoutineHandle imagesRoutine_;
    platform::RoutineHandle cameraRoutine_;
    platform::RoutineHandle fadeRoutine_;
    platform::RoutineHandle dualViewFlipRoutine_;
    CameraPaths paths_;

    bool panel_ = false;
    bool dualViewCompatible_ = false;
    QPointer<platform::Node> viewCamera_, secondViewCamera_;
    bool isSettingsDrawerActive_ = false;
    bool isPopupActive_ = false;
    bool wasDualViewActiveBeforeMultipleFeetView_ = false;
    bool isDualViewActive_ = false;
    bool isHorizontalPerspective_ = true;
    // A dual-view flip runs: from its fade out to the end of its move.
    bool dualViewFlipping_ = false;
    // The screen was turned while the camera moved: the flip follows the move.
    bool flipDeferred_ = false;
    bool fadeScreenImage_ = false;
    float fadeAlpha_ = 0;
    // The curtain's alpha change per second.
    float fadeSpeed_ = 1.0f;
    bool tweenSideTarget_ = false;
    bool tweenInProgress_ = false;
    bool tweenTriggered_ = false;
    float AlignmentTweenProgress_ = 0;
    float AlignmentTweenDuration_ = 0.5f;
    bool flippedTransitionTriggered_ = false;
    float flippedTransitionProgress_ = 0;
    float flippedTransitionDuration_ = 2.0f;
    AppModel::PopupState twoAxWarningPopup_ = AppModel::PopupState::INACTIVE;
};

}  // namespace ZEV
