/*
 * Runs the live alignment screen: it turns readings into texts, tolerance colours, foot arrows and
 * button states, and moves the camera between side and top view and around a turned screen. New
 * readings lead to EvalErrorBoxes, while changes of rotation or plane lead to HandleViewRotation,
 * which may start a camera move. The plane is kept in model_->isVertical, the orientation in
 * model_->ScreenFlipped and the view the camera heads for in tweenSideTarget_. Moves and fades are
 * routines that advance in fixed steps; tweenInProgress_ and dualViewFlipping_ hold back boxes,
 * buttons and further moves until they end.
 */
#include "zev/AlignmentController.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "calc/Feet.h"
#include "calc/MultiPointCalculations.h"
#include "calc/SpacerShaft.h"
#include "calc/Tolerance.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/Alignment.h"
#include "core/live/ScreenFilter.h"
#include "platform/FrameLoop.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/ScreenGeometry.h"
#include "view/effects/EngineSwitcherScript.h"
#include "view/settings/SettingsController.h"
#include "zev/MotorAnimationHandlerScript.h"
#include "zev/ResultViewController.h"
#include "zev/machine/MachineModel.h"

namespace ZEV {

namespace {

using V = AppModel::ViewId;
using PopupState = AppModel::PopupState;
using Method = MeasurementMethod::MethodType;

// Appended to a plain box, foot or arrow set name to get its twin for the turned screen. The two
// groups are told apart by this ending, so no plain name may end with it.
const QString kFlipped = QStringLiteral("Flipped");
// The alignment light's intensity and pitch in the side and in the top view.
constexpr float kSideLight = 1.1f, kTopLight = 0.8f;
constexpr float kSideLightPitch = 136.542f, kTopLightPitch = 170.0f;
constexpr float kLightYaw = 154.177f, kLightRoll = 256.737f;
// Progress is summed in fixed steps of 0.02 s, which floats do not hold exactly.
constexpr float kProgressTolerance = 1e-4f;

// Sweep methods count as multipoint too. Without a method the answer is false.
bool isMultipoint(const AppModel& model) {
    const MethodPtr method = model.MeasurementMethod();
    return method &&
           (method->Type == Method::MULTIPOINT || method->Type == Method::MULTIPOINTXPRESS ||
            method->Type == Method::SWEEP || method->Type == Method::SWEEPXPRESS);
}

// False when no method is set, so callers need no null check of their own.
bool isMethod(const AppModel& model, Method type) {
    const MethodPtr method = model.MeasurementMethod();
    return method && method->Type == type;
}

// Both planes within tolerance; a missing value is never within.
bool within(const LevelVector2& level) {
    // Levels are signed: -1, 0 and 1 pass, while 2 or -2 in either plane fails the pair.
    return level.x && level.y && std::abs(*level.x) <= 1 && std::abs(*level.y) <= 1;
}

// For posing the motor a missing level becomes 0, whereas within() rejects it.
Vector2Int levels(const LevelVector2& level) {
    return {level.x.value_or(0), level.y.value_or(0)};
}

}  // namespace

namespace {

// The source of live values that asks the calculators and the rotation filter. It has no state of
// its own, so one shared instance is enough.
class CalculatedLive : public AlignmentController::Live {
public:
    AlignmentController::Values Read(AppModel* model, bool twoAxis) const override {
        AlignmentController::Values v;
        v.angle = Alignment::GetAlignAngleVector2(model, twoAxis);
        v.offset = Alignment::GetAlignOffsetVector2(model, twoAxis);
        // a2 is computed from a1, so the order matters. Without a spacer shaft both keep their
        // defaults, and EvalErrorBoxes does not read them.
        if (model->SpacerShaft()) {
            v.a1 = SpacerShaft::getAlignmentAngle(v.offset, v.angle);
            v.a2 = SpacerShaft::getAlignmentAngle2(v.angle, v.a1);
        }
        v.f1 = Alignment::GetAlignF1Vector2(model);
        v.f2 = Alignment::GetAlignF2Vector2(model);
        // Front stands for Feet::LEFT and rear for Feet::RIGHT; exchanging them would put each
        // arrow at the other foot.
        v.frontArrow = Alignment::getAlignmentArrow(Feet::LEFT, twoAxis);
        v.rearArrow = Alignment::getAlignmentArrow(Feet::RIGHT, twoAxis);
        return v;
    }
    float Rotation() const override {
        // This is the filtered rotation. RecalculateResultForAnyPoint reads the sensor's CurrentR
        // instead, so the two can differ for a while.
        return Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
    }
};

}  // namespace

// Reads the camera paths from the properties of the tween node. Without a root or without that
// node the result holds just defaults, and a missing key leaves only its own field at the default.
AlignmentController::CameraPaths AlignmentController::CameraPaths::FromScene(
    const platform::Node* root) {
    CameraPaths paths;
    const platform::Node* tween = root ? root->find(u"AlignmentCameras/Tween") : nullptr;
    if (!tween)
        return paths;
    const QVariantMap& p = tween->properties();
    const auto spline = [&](const char* key, platform::Spline& out) {
        if (std::optional<platform::Spline> s =
                SceneObjects::SplineFrom(root, p.value(QLatin1String(key))))
            out = *s;
    };
    // These keys are looked up in the scene's properties and must be spelled exactly as they are
    // there. A key that doesn't match gives no message; its path simply stays at the default.
    spline("AlignementSideToTopTransitionSpline", paths.AlignementSideToTopTransitionSpline);
    spline("AlignementTopToSideTransitionSpline", paths.AlignementTopToSideTransitionSpline);
    spline("AlignementSideToTopTransitionSplineFlip",
           paths.AlignementSideToTopTransitionSplineFlip);
    spline("AlignementTopToSideTransitionSplineFlip",
           paths.AlignementTopToSideTransitionSplineFlip);
    spline("AlignementFlipTransitionSpline", paths.AlignementFlipTransitionSpline);
    const auto vector = [&](const char* key, QVector3D& out) {
        // The current value goes in as the fallback, so a property that isn't there leaves the
        // vector as it was.
        out = SceneObjects::VectorFrom(p.value(QLatin1String(key)), out);
    };
    vector("TweenLookTarget", paths.TweenLookTarget);
    vector("TopDownCameraRotGoal", paths.TopDownCameraRotGoal);
    vector("TopDownCameraRotGoalFlipped", paths.TopDownCameraRotGoalFlipped);
    vector("SideCameraRotGoalFlipped", paths.SideCameraRotGoalFlipped);
    paths.AlignmentTweenCameraCurve =
        SceneObjects::CurveFrom(p.value(QStringLiteral("AlignmentTweenCameraCurve")));
    return paths;
}

// Turns the linear share of a move into the share of the path. Without a curve it changes nothing,
// so 0.25 stays 0.25.
double AlignmentController::CameraPaths::curve(double fraction) const {
    return AlignmentTweenCameraCurve.isEmpty() ? fraction
                                               : AlignmentTweenCameraCurve.evaluate(fraction);
}

const AlignmentController::Live& AlignmentController::Live::Calculated() {
    // Built on first use and kept until the program shuts down, so the reference can be held for
    // as long as the app runs.
    static const CalculatedLive calculated;
    return calculated;
}

// Sixteen names: eight plain ones, then the same eight for the turned screen. applyBoxVisibility
// reads the plane from the start of a name, the spacer shaft from "SS" and the orientation from
// the ending, so a new box must follow this pattern.
const QStringList& AlignmentController::BoxNames() {
    static const QStringList names = [] {
        QStringList plain{
            QStringLiteral("HorizontalAngle"),    QStringLiteral("HorizontalOffset"),
            QStringLiteral("VerticalAngle"),      QStringLiteral("VerticalOffset"),
            QStringLiteral("HorizontalAngle1SS"), QStringLiteral("HorizontalAngle2SS"),
            QStringLiteral("VerticalAngle1SS"),   QStringLiteral("VerticalAngle2SS"),
        };
        QStringList all = plain;
        for (const QString& name : plain)
            all << name + kFlipped;
        return all;
    }();
    return names;
}

// Foot boxes live in the same map as the value boxes, so no name may be in both lists. In the
// single view the Horizontal ones serve both planes.
const QStringList& AlignmentController::FootNames() {
    static const QStringList names{
        QStringLiteral("HorizontalFootFront"),        QStringLiteral("HorizontalFootRear"),
        QStringLiteral("VerticalFootFront"),          QStringLiteral("VerticalFootRear"),
        QStringLiteral("HorizontalFootFrontFlipped"), QStringLiteral("HorizontalFootRearFlipped"),
        QStringLiteral("VerticalFootFrontFlipped"),   QStringLiteral("VerticalFootRearFlipped"),
    };
    return names;
}

// The first four sets take turns by orientation. The two DualView sets serve both orientations and
// stay empty outside the dual view.
const QStringList& AlignmentController::ArrowSetNames() {
    static const QStringList names{
        QStringLiteral("FootFrontArrowsHolder"),
        QStringLiteral("FootRearArrowsHolder"),
        QStringLiteral("FootFrontArrowsHolderFlipped"),
        QStringLiteral("FootRearArrowsHolderFlipped"),
        QStringLiteral("DualViewFootFrontArrowsHolder"),
        QStringLiteral("DualViewFootRearArrowsHolder"),
    };
    return names;
}

AlignmentController::AlignmentController(
    AppModel* model, MotorAnimationHandlerScript* motorAnimation, const Live& live,
    IScreenFlip* flipper, const FeetOnScreen* feet, EngineSwitcherScript* EngineSwitcher,
    ResultViewController::MotorPictures* pictures,
    const MultipleFeetAlignementHandlerScript::Live& multiFeetLive, QObject* parent)
    : QObject(parent),
      model_(model),
      motorAnimation_(motorAnimation),
      flipper_(flipper),
      feet_(feet),
      EngineSwitcher_(EngineSwitcher),
      pictures_(pictures),
      live_(live),
      multiFeet_(model, *this, multiFeetLive, EngineSwitcher, nullptr) {
    show(QStringLiteral("RegularUIHolder"), true);
    // Creates each box once, hidden and dashed, with this controller as parent. Later code uses
    // boxes_.value(name) without a null check, so any name it looks up has to be in one of the two
    // lists.
    for (const QString& name : BoxNames() + FootNames()) {
        auto* box = new ResultErrorBox(this);
        box->SetShown(false);
        box->SetText(dashes);
        boxes_.insert(name, box);
    }
    // -1 stands for no arrow, as ArrowIndex returns for level 0.
    for (const QString& set : ArrowSetNames())
        arrows_.insert(set, -1);
    placeFeet();
}

// The routines work on a raw pointer to this controller, so they are stopped before the members
// they use are destroyed.
AlignmentController::~AlignmentController() {
    imagesRoutine_.stop();
    cameraRoutine_.stop();
    fadeRoutine_.stop();
    dualViewFlipRoutine_.stop();
}

// Connects the signals and evaluates nothing by itself. It should run once, since a second call
// would connect each handler again and repeat the work on each signal.
void AlignmentController::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this,
            [this](AppModel::ViewId view) { EvalActiveView(view); });
    SensorData* m = model_->SensorDataM();
    // Rotation can change which plane is shown, so it takes the long way through
    // HandleViewRotation; X and Y change only the values.
    connect(m, &SensorData::OnRChanged, this, [this] { HandleViewRotation(); });
    // Pairs that send no X still move the values: every M reading counts.
    connect(m, &SensorData::OnXChanged, this, [this] { EvalErrorBoxes(); });
    connect(m, &SensorData::OnYChanged, this, [this] { EvalErrorBoxes(); });
    connect(model_, &AppModel::OnBluetoothCommStateChanged, this, [this] {
        if (!isAlignment())
            return;
        updateFlipScreenButton();
        EvalErrorBoxes();
    });
    connect(model_, &AppModel::OnSettingsDrawerActive, this, [this](bool active) {
        // Stored in any view, not just in alignment, so that the flip button rule has the right
        // state when the screen opens later.
        isSettingsDrawerActive_ = active;
        applyFlipViewRule();
        if (isAlignment())
            updateFlipScreenButton();
        // Both remeasure buttons until the next evaluation picks one.
        show(QStringLiteral("RemeasureButton"), !active);
        show(QStringLiteral("RemeasureButtonGuided"), !active);
        show(QStringLiteral("FeetlockButton"), !active && !isDualViewActive_);
        show(QStringLiteral("MultipleFeetButton"), !active);
        Q_EMIT changed();
    });
    connect(model_, &AppModel::OnActivePopupsChanged, this, [this](bool any) {
        // Kept up to date outside the alignment view as well, for the same reason as the drawer
        // state.
        isPopupActive_ = any;
        if (isAlignment()) {
            updateFlipScreenButton();
            Q_EMIT changed();
        }
    });
    // The finished checkmarks depend on laserHit, so losing or regaining the beam has to be
    // evaluated even when no new reading comes.
    connect(model_, &AppModel::OnLaserHitM, this, [this] { EvalErrorBoxes(); });
    connect(model_, &AppModel::OnLaserHitS, this, [this] { EvalErrorBoxes(); });
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] { EvalErrorBoxes(); });
    // Without a settings controller at this moment the two-axis switch is not followed, as the
    // connection is not tried again later.
    if (SettingsController* settings = SettingsController::instance())
        connect(settings, &SettingsController::OnTwoAxisToggled, this,
                [this] { HandleViewRotation(); });
    dualViewCompatible_ = true;
}

// --- Values -------------------------------------------------------------------------------

bool AlignmentController::guidedByInclinometer() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForGuiding;
}

// True when the shaft's rotation picks the plane: the method guides by inclinometer, the
// inclinometer is in use and there are no two-axis values. In all other cases model_->isVertical
// holds the plane, and it stays until something sets it.
bool AlignmentController::positionFollowing() const {
    return guidedByInclinometer() && model_->UseInclinometer() && !model_->UseTwoAxisCalculations();
}

// Concerns only methods that guide by inclinometer but don't calculate with it. The first point's
// MRG may differ from -90 by up to 3 degrees: -92 gives false, -86 is 4 degrees off and gives
// true. Without a first point the answer is false.
bool AlignmentController::firstPointNotAt9() const {
    const MethodPtr method = model_->MeasurementMethod();
    if (!method || !method->UseInclinometersForGuiding || method->UseInclinometersForCalculations)
        return false;
    const MeasurementPointList points = model_->MeasurementPoints();
    const MeasurementPtr first = points.isEmpty() ? nullptr : points.first();
    if (!first)
        return false;
    return std::abs(first->MRG - -90.0f) > 3.0f;
}

// True for the horizontal plane. The rotation is asked only when the inclinometer guides and is in
// use, the first point lies near -90 and there are no two-axis values; otherwise the stored plane
// decides.
bool AlignmentController::horizontalFlag(float rotation) const {
    if (guidedByInclinometer() && model_->UseInclinometer()) {
        if (firstPointNotAt9() || model_->UseTwoAxisCalculations())
            return !model_->isVertical;
        return Alignment::isHorizontalAligned(rotation);
    }
    return !model_->isVertical;
}

// Only records the flag under its name. Callers emit changed() themselves, so that several flags
// can go out with one notification.
void AlignmentController::show(const QString& name, bool visible) {
    shown_.insert(name, visible);
}

// Takes one set of live values, rates it against the tolerance and brings motor, checkmarks,
// boxes, arrows and foot places in line with it. Outside the alignment view it does nothing, so
// any signal may call it.
void AlignmentController::EvalErrorBoxes() {
    if (!isAlignment())
        return;
    const bool metric = AppModel::IsMetric();
    const bool horizontal = horizontalFlag(live_.Rotation());
    const bool twoAxis = model_->UseTwoAxisCalculations();
    const int tolerance = model_->ToleranceLevel();
    const bool ss = model_->SpacerShaft();
    // Read once, so that texts, levels and arrows all belong to the same set of values.
    const Values live = live_.Read(model_, twoAxis);

    const Vector2 angle = live.angle;
    const LevelVector2 angleLevel = Tolerance::GetAngleErrorLevelVector2(angle, tolerance, metric);
    const Vector2 offset = live.offset;
    const LevelVector2 offsetLevel =
        Tolerance::GetOffsetErrorLevelVector2(offset, tolerance, metric);
    // Without a spacer shaft a1 and a2 are default vectors. Their levels then go only to the
    // motor, as the finished test and the SS boxes leave them out.
    const Vector2 a1 = ss ? live.a1 : Vector2{};
    const Vector2 a2 = ss ? live.a2 : Vector2{};
    const LevelVector2 a1Level = Tolerance::GetAngleErrorLevelVector2(a1, tolerance, metric);
    const LevelVector2 a2Level = Tolerance::GetAngleErrorLevelVector2(a2, tolerance, metric);

    // A missing value or a laser off the detector is no alignment to call finished.
    const bool ok =
        (ss ? within(a1Level) && within(a2Level) : within(angleLevel) && within(offsetLevel)) &&
        model_->laserHit();

    if (!multiFeet_.ShowingMultipleFeetResult() && motorAnimation_)
        motorAnimation_->handleMotorAnimation(model_, levels(angleLevel), levels(offsetLevel),
                                              levels(a1Level), levels(a2Level), false);

    // The two flags are opposites, so exactly one remeasure button is on after an evaluation.
    show(QStringLiteral("RemeasureButton"), !ok);
    show(QStringLiteral("RemeasureButtonGuided"), ok);
    // The values wait for the camera to come to rest.
    show(QStringLiteral("AlignmentFinishedCheckmark"), ok && !tweenInProgress_);
    show(QStringLiteral("AlignmentFinishedCheckmarkFlipped"), ok && !tweenInProgress_);
    show(QStringLiteral("AlignmentFinishedCheckmark_DualView"),
         ok && !tweenInProgress_ && isDualViewActive_);
    // Ids from 0 up mean a work order, and that outranks the machine: its symbol hides the motor
    // symbol even when a machine name is set.
    const bool wo = model_->CurrentWorkOrderId >= 0;
    show(QStringLiteral("WoSymbol"), wo);
    show(QStringLiteral("MotorSymbol"), !model_->CurrentMachineName.isEmpty() && !wo);

    const Vector2 f1 = live.f1;
    const Vector2 f2 = live.f2;
    // Only the boxes of the present orientation are written. The others keep their old content,
    // which is why ScreenFlip evaluates again after a turn.
    const QString f = model_->ScreenFlipped ? kFlipped : QString();
    const QString perDist = AngleErrorFormat::GetPerDistText(metric);
    // A missing value reads as no reading yet.
    const auto text = [](float value, const QString& formatted) {
        // A missing value is NaN. Comparing it with == would not find it, hence isnan.
        return std::isnan(value) ? dashes : formatted;
    };
    const auto offsetBox = [&](const QString& name, float value, std::optional<int> level) {
        ResultErrorBox* b = boxes_.value(name + f);
        b->Eval(level);
        b->SetText(text(value, OffsetErrorFormat::ToString(value, metric)));
        // Mirror comes last, so that the overlay is given the box with its new level and text.
        multiFeet_.Mirror(name, model_->ScreenFlipped, *b);
    };
    const auto angleBox = [&](const QString& name, float value, std::optional<int> level) {
        ResultErrorBox* b = boxes_.value(name + f);
        b->Eval(level);
        b->SetText(text(value, AngleErrorFormat::ToString(value, metric)));
        b->SetPerDist(perDist);
        multiFeet_.Mirror(name, model_->ScreenFlipped, *b);
    };
    // Foot values have no tolerance level and are not mirrored to the overlay; just the text
    // changes.
    const auto foot = [&](const QString& name, float value) {
        boxes_.value(name + f)->SetText(text(value, FeetFormat::ToString(value, metric)));
    };
    // In the single view the HorizontalFoot boxes show whichever plane is on, here the vertical
    // one with its y values. The VerticalFoot boxes are needed only in the dual view, where both
    // planes are on screen.
    if (model_->isVertical && !isDualViewActive_) {
        offsetBox(QStringLiteral("VerticalOffset"), offset.y, offsetLevel.y);
        angleBox(QStringLiteral("VerticalAngle"), angle.y, angleLevel.y);
        foot(QStringLiteral("HorizontalFootFront"), f1.y);
        foot(QStringLiteral("HorizontalFootRear"), f2.y);
    } else {
        // Also the lower half of the dual view, whatever isVertical says.
        offsetBox(QStringLiteral("HorizontalOffset"), offset.x, offsetLevel.x);
        angleBox(QStringLiteral("HorizontalAngle"), angle.x, angleLevel.x);
        foot(QStringLiteral("HorizontalFootFront"), f1.x);
        foot(QStringLiteral("HorizontalFootRear"), f2.x);
    }
    // The dual view shows the vertical plane above the horizontal one.
    if (isDualViewActive_) {
        offsetBox(QStringLiteral("VerticalOffset"), offset.y, offsetLevel.y);
        angleBox(QStringLiteral("VerticalAngle"), angle.y, angleLevel.y);
        foot(QStringLiteral("VerticalFootFront"), f1.y);
        foot(QStringLiteral("VerticalFootRear"), f2.y);
    }
    // All four shaft angles are written in either plane; applyBoxVisibility decides which of them
    // are seen.
    if (ss) {
        angleBox(QStringLiteral("HorizontalAngle1SS"), a1.x, a1Level.x);
        angleBox(QStringLiteral("VerticalAngle1SS"), a1.y, a1Level.y);
        angleBox(QStringLiteral("HorizontalAngle2SS"), a2.x, a2Level.x);
        angleBox(QStringLiteral("VerticalAngle2SS"), a2.y, a2Level.y);
    }
    renderArrows(horizontal, live.frontArrow, live.rearArrow);
    // renderArrows also sets viewPos_, so it runs during a camera move too, and the arrows it put
    // up are taken down again here.
    if (tweenInProgress_)
        hideArrows();
    multiFeet_.Refresh();
    // The motor is posed by the values: the texts stay under its feet.
    placeFeet();
    Q_EMIT changed();
}

// Turns a signed level into a position in arrowNames(): 1, 2, 3 give 0, 1, 2, the Down arrows; -1,
// -2, -3 give 3, 4, 5, the Up arrows; 0 gives -1, no arrow. Levels must stay between -3 and 3,
// since 4 would give 3 and so point up.
int AlignmentController::ArrowIndex(int arrowLevel) {
    if (arrowLevel > 0)
        return arrowLevel - 1;
    if (arrowLevel < 0)
        return 2 - arrowLevel;
    return -1;
}

// The order is fixed by ArrowIndex: three Down arrows by size, then three Up arrows. arrowGlyphs()
// must keep the same order.
QStringList AlignmentController::arrowNames() {
    return {QStringLiteral("DownSmall"), QStringLiteral("DownMedium"), QStringLiteral("Down"),
            QStringLiteral("UpSmall"),   QStringLiteral("UpMedium"),   QStringLiteral("Up")};
}

QStringList AlignmentController::arrowGlyphs() {
    const QString down = QStringLiteral("\u25BC");
    const QString up = QStringLiteral("\u25B2");
    return {down, down, down, up, up, up};
}

// An index out of range gives an empty string, so -1 needs no case of its own.
QString AlignmentController::ArrowName(int index) {
    return arrowNames().value(index);
}

void AlignmentController::renderArrow(const QString& set, int arrowLevel) {
    arrows_.insert(set, ArrowIndex(arrowLevel));
}

void AlignmentController::hideArrows() {
    for (const QString& set : ArrowSetNames())
        renderArrow(set, 0);
}

// front and rear hold one signed level per plane, x for the horizontal and y for the vertical. The
// DualView sets take y, because in the dual view the ordinary sets show the horizontal plane.
void AlignmentController::renderArrows(bool horizontal, const Vector2Int& front,
                                       const Vector2Int& rear) {
    const bool dual = isDualViewActive_;
    renderArrow(QStringLiteral("DualViewFootFrontArrowsHolder"),
                dual && !tweenInProgress_ ? front.y : 0);
    renderArrow(QStringLiteral("DualViewFootRearArrowsHolder"),
                dual && !tweenInProgress_ ? rear.y : 0);
    const bool flipped = model_->ScreenFlipped;
    // Picks the level for the ordinary sets. On a turned screen in the top view an x of 2 becomes
    // -2, which ArrowIndex maps to 4, UpMedium, where the unturned screen has 1, DownMedium.
    const auto type = [&](const Vector2Int& arrow) {
        if (model_->isVertical && !dual)
            return arrow.y;
        // The turned screen shows the horizontal plane in mirror image.
        return flipped && (horizontal || dual) ? -arrow.x : arrow.x;
    };
    const QString f = flipped ? kFlipped : QString();
    const QString other = flipped ? QString() : kFlipped;
    renderArrow(QStringLiteral("FootFrontArrowsHolder") + f, type(front));
    renderArrow(QStringLiteral("FootRearArrowsHolder") + f, type(rear));
    // The sets of the other orientation are cleared, so that no arrow from before a turn stays up.
    renderArrow(QStringLiteral("FootFrontArrowsHolder") + other, 0);
    renderArrow(QStringLiteral("FootRearArrowsHolder") + other, 0);
    viewPos_ = horizontal ? QStringLiteral("TopView") : QStringLiteral("SideView");
}

// Puts dashes into the boxes of the present orientation and takes their colour away, so that no
// value from an earlier evaluation can be taken for a live one. Boxes of the other orientation are
// skipped and keep what they show.
void AlignmentController::SetAllDashed() {
    const QString f = model_->ScreenFlipped ? kFlipped : QString();
    for (const QString& name : BoxNames() + FootNames()) {
        if (name.endsWith(kFlipped) != !f.isEmpty())
            continue;
        ResultErrorBox* b = boxes_.value(name);
        b->SetText(dashes);
        // No value, no tolerance look.
        b->Uncolor();
    }
    multiFeet_.SetAllDashed();
}

void AlignmentController::changeFeetInfoPosition(bool screenFlipped) {
    // The argument has no effect: placeFeet reads the orientation from the model, so that must be
    // up to date before the call.
    Q_UNUSED(screenFlipped);
    viewPos_ = model_->isVertical ? QStringLiteral("SideView") : QStringLiteral("TopView");
    placeFeet();
}

void AlignmentController::placeFeet() {
    // There may be no feet_ at all, or it may have no places to give at the moment; both cases use
    // the fixed places further down.
    const std::optional<FeetOnScreen::Places> under = feet_ ? feet_->Under() : std::nullopt;
    if (under) {
        frontPlace_ = under->front;
        rearPlace_ = under->rear;
        return;
    }
    // Without a scene to look at: where the live camera draws the feet, the movable machine
    // right of the coupling, or left of it on a turned screen.
    const QSizeF size = ScreenGeometry::Size();
    // Takes a share of the width, mirrored on a turned screen. On a screen of 1000 by 500 the
    // front foot lies at (580, 350) and the rear one at (790, 350); turned, their x values become
    // 420 and 210.
    const auto at = [&](double fraction) {
        const double x = model_->ScreenFlipped ? 1.0 - fraction : fraction;
        return QPointF(x * size.width(), 0.7 * size.height());
    };
    frontPlace_ = at(0.58);
    rearPlace_ = at(0.79);
}

// For multipoint and sweep methods the three points the results rest on are worked out anew for
// the current rotation and X readings, and replace those in the model. Other methods keep their
// measured points, as do these when two-axis values are not allowed.
void AlignmentController::RecalculateResultForAnyPoint() {
    if (!model_->TwoAxisAllowed() || !isMultipoint(*model_))
        return;
    model_->SetMeasurementPoints(MultiPointCalculations::RecalculateMultiPointsToThreePoints(
        model_->SensorDataM()->CurrentR(), model_->isSweep(), model_->SensorDataM()->CurrentX(),
        model_->SensorDataS()->CurrentX()));
}

// --- Plane --------------------------------------------------------------------------------

void AlignmentController::applyBoxVisibility(bool b, bool holders, bool dual) {
    // b stands for the horizontal plane in the single view; dual shows both planes and outweighs
    // it.
    const bool ss = model_->SpacerShaft();
    const bool flipped = model_->ScreenFlipped;
    for (const QString& name : BoxNames()) {
        const bool turned = name.endsWith(kFlipped);
        const bool horizontalBox = name.startsWith(QLatin1String("Horizontal"));
        const bool spacer = name.contains(QLatin1String("SS"));
        // A box must fit in plane, spacer shaft and orientation at once. With b true, no spacer
        // shaft, no dual view and a turned screen, only HorizontalAngleFlipped and
        // HorizontalOffsetFlipped pass.
        const bool visible =
            (horizontalBox ? b || dual : !b || dual) && (spacer == ss) && (turned == flipped);
        boxes_.value(name)->SetShown(visible);
    }
    // With holders false the feet stay as they are. EvalActiveView uses this for an early choice
    // of value boxes, before the camera has its place.
    if (!holders)
        return;
    show(QStringLiteral("FeetInfoHolder_Horizontal"), !flipped);
    show(QStringLiteral("FeetInfoHolder_HorizontalFlipped"), flipped);
    show(QStringLiteral("FeetInfoHolder_Vertical"), dual && !flipped);
    show(QStringLiteral("FeetInfoHolder_VerticalFlipped"), dual && flipped);
    // b plays no part here, since the Horizontal foot boxes carry the values of either plane in
    // the single view.
    for (const QString& name : FootNames())
        boxes_.value(name)->SetShown((dual || name.startsWith(QLatin1String("Horizontal"))) &&
                                     name.endsWith(kFlipped) == flipped);
}

void AlignmentController::applyFlipViewRule() {
    // The button is off during any move. In the dual view it needs the inclinometer switched off;
    // in the single view it is enough that the rotation doesn't pick the plane, as the next
    // reading would otherwise undo the press.
    const bool moving = tweenInProgress_ || dualViewFlipping_;
    show(QStringLiteral("FlipViewButton"),
         !moving && (isDualViewActive_ ? !model_->UseInclinometer() : !positionFollowing()));
}

bool AlignmentController::dualViewButtonShown() const {
    return IsDualViewButtonAllowed() && !tweenInProgress_ && !dualViewFlipping_;
}

// The flag is stored, not worked out when read, so whatever changes the communication state, a
// popup, the drawer or one of the two moving flags has to call this again.
void AlignmentController::updateFlipScreenButton() {
    const AppModel::CommState s = model_->bluetoothCommState();
    const bool idle = s == AppModel::CommState::NONE ||
                      s == AppModel::CommState::DISCOVERY_CANCELLING ||
                      s == AppModel::CommState::SAMPLE_READY;
    show(QStringLiteral("FlipScreenButton"), idle && !isPopupActive_ && !isSettingsDrawerActive_ &&
                                                 !tweenInProgress_ && !dualViewFlipping_);
}

// Settles which plane is shown and fits popup, boxes, warning, buttons and camera to it. When the
// rotation picks the plane it also writes model_->isVertical. Signals, buttons and the camera
// routine all call it, and it can start a camera move itself, so it must cope with a move already
// running.
void AlignmentController::HandleViewRotation() {
    if (!isAlignment())
        return;
    RecalculateResultForAnyPoint();
    // b chooses the boxes and w the camera's view, true meaning horizontal in both. They part only
    // when the rotation picks the plane: b then wants the shaft aligned, while w needs it just
    // leaning that way, so w names a view at any rotation.
    bool b = !model_->isVertical;
    bool w = !model_->isVertical;
    bool guide = false;
    if (positionFollowing()) {
        const float r = live_.Rotation();
        const bool first = firstPointNotAt9();
        const bool lean = Alignment::isHorizontalLeaning(r);
        const bool v = first ? model_->isVertical : Alignment::isVerticalAligned(r);
        b = first ? !model_->isVertical : Alignment::isHorizontalAligned(r);
        // The guide comes up between the two positions, when neither plane is aligned. If the
        // first point is not near -90, v and b are opposites and it stays down.
        guide = !v && !b;
        w = lean;
        model_->isVertical = !lean;
    }
    // A dismissed guide is left alone, so later readings don't raise it again.
    if (model_->AngleClockGuidePopup() != PopupState::DISMISSED)
        model_->SetAngleClockGuidePopup(guide ? PopupState::ACTIVE : PopupState::INACTIVE);
    // Without two-axis values there is no second plane to show.
    if (isDualViewActive_ && !model_->UseTwoAxisCalculations()) {
        // This turns the dual view off and calls HandleViewRotation from inside. The inner run
        // skips this block because the flag is already false, so the nesting ends there.
        OnDualViewButtonPressed();
        // Setting the target equal to w asks for a camera move, as the comparison near the end
        // explains.
        tweenSideTarget_ = w;
    }
    // Behind the dual view's curtain the screen shows the old orientation until it turns.
    if (!dualViewFlipping_)
        DualViewSetup(model_->ScreenFlipped);
    changeFeetInfoPosition(model_->ScreenFlipped);
    // The boxes stay hidden while the camera moves; its end decides them again.
    if (!tweenInProgress_ && !dualViewFlipping_)
        applyBoxVisibility(b, true, isDualViewActive_);
    setTwoAxisWarning(model_->ScreenFlipped);
    // isHorizontalPerspective_ still holds the w of the last run. If it equals isVertical, the
    // plane has changed since, for instance from horizontal (true) to vertical (true), and a move
    // is asked for.
    if (isHorizontalPerspective_ == model_->isVertical)
        tweenSideTarget_ = w;
    isHorizontalPerspective_ = w;
    // The dual view shows both planes; otherwise the overlay follows the plane and the
    // orientation, and the camera moves when it shows the other view than the wanted one.
    if (!isDualViewActive_) {
        if (multiFeet_.ShowingMultipleFeetResult())
            multiFeet_.OpenMultipleFeetResult();
        // The two flags count in opposite senses: tweenSideTarget_ true is the side view, w true
        // the top view. Equal values mean that the camera stands at, or heads for, the wrong view.
        // With both true the trigger turns the target to false, the top view, and the next run
        // finds them different and starts nothing.
        if (w == tweenSideTarget_)
            TriggerAlignementCameraTween();
    }
    // These rules look at tweenInProgress_, so they come after the place where a move may start.
    applyFlipViewRule();
    show(QStringLiteral("dualViewButton"), dualViewButtonShown());
    Q_EMIT changed();
}

// --- Dual view ----------------------------------------------------------------------------

void AlignmentController::OnDualViewButtonPressed() {
    // Switching off works at any time, switching on only where two-axis values are allowed;
    // otherwise the press leaves the single view on.
    isDualViewActive_ = isDualViewActive_ ? false : model_->TwoAxisAllowed();
    EvalErrorBoxes();
    // The second argument is false, so the machine goes back to its zero pose before it is tilted
    // for the new mode.
    UpdateGui(true, false);
    if (!multiFeet_.ShowingMultipleFeetResult() && motorAnimation_)
        motorAnimation_->MotorTiltNoCountDown(true, model_->UseTwoAxisCalculations(),
                                              isDualViewActive_);
    HandleViewRotation();
}

// In the dual view its cameras are placed for the given orientation before they are activated, so
// the views never switch to a camera standing in the old place. Without cameras only the divider
// line is set.
void AlignmentController::DualViewSetup(bool isFlipped) {
    if (cameras_) {
        if (isDualViewActive_)
            cameras_->SetDualViewCameraPositions(isFlipped);
        activateCameras(true);
    }
    show(QStringLiteral("dividerLine"), isDualViewActive_);
}

platform::Routine AlignmentController::SoftFadeTransitionRoutine(AlignmentController* self,
                                                                 bool isFadeOut) {
    // Moves fadeAlpha_ by fadeSpeed_ times the step, up when isFadeOut is set and down otherwise.
    // With a speed of 2, say, and steps of 0.02 s that is 0.04 a step and 25 steps for a full
    // fade. It starts from the present value, so a fade that replaces another goes on without a
    // jump.
    const float step = float(platform::FrameLoop::kFixedDeltaTime);
    // A finished camera move starts a fade-in even if no curtain is up. This case then ends at
    // once and signals only if the image was still on.
    if (!isFadeOut && self->fadeAlpha_ <= kProgressTolerance) {
        // Already clear.
        self->fadeAlpha_ = 0;
        if (std::exchange(self->fadeScreenImage_, false))
            Q_EMIT self->fadeChanged();
        co_return;
    }
    self->fadeScreenImage_ = true;
    Q_EMIT self->fadeChanged();
    if (isFadeOut) {
        // The sum counts as finished when it is within the tolerance of 1, and the exact value is
        // set after the loop. Without that, a rounding error could cost one more step.
        while (self->fadeAlpha_ < 1.0f - kProgressTolerance) {
            self->fadeAlpha_ = std::min(1.0f, self->fadeAlpha_ + self->fadeSpeed_ * step);
            Q_EMIT self->fadeChanged();
            co_await platform::nextFixedStep();
        }
        self->fadeAlpha_ = 1.0f;
    } else {
        while (self->fadeAlpha_ > kProgressTolerance) {
            self->fadeAlpha_ = std::max(0.0f, self->fadeAlpha_ - self->fadeSpeed_ * step);
            Q_EMIT self->fadeChanged();
            co_await platform::nextFixedStep();
        }
        self->fadeAlpha_ = 0;
        // The image goes only when it is fully clear, so that nothing pops out of sight.
        self->fadeScreenImage_ = false;
    }
    Q_EMIT self->fadeChanged();
}

// Turns the dual view in this order: close the curtain, rebuild the screen behind it, let the
// camera turn in one step. The curtain is opened at the end of tweenAlignmentCamera, not here.
platform::Routine AlignmentController::dualViewFlipRoutine(AlignmentController* self) {
    // The flip buttons wait for the turn to end, so no second flip starts behind the curtain.
    self->dualViewFlipping_ = true;
    self->setVisibilityOfButtonsDuringTween(false);
    // A fade-in still running would pull fadeAlpha_ the other way, so it is stopped before the
    // fade-out starts.
    self->fadeRoutine_.stop();
    co_await SoftFadeTransitionRoutine(self, true);
    // Cleared before the camera turns, because HandleViewRotation does not set up the dual view
    // for the new orientation while this flag is on.
    self->dualViewFlipping_ = false;
    const bool alignment = self->isAlignment();
    if (alignment) {
        self->UpdateGui(true, true);
        self->TriggerAlignementCameraFlippedTransition();
        // The end of the move brings them back.
        self->show(QStringLiteral("dualViewButton"), false);
        self->show(QStringLiteral("FlipScreenButton"), false);
    } else {
        // The screen was left meanwhile: nothing turns behind the curtain.
        self->setVisibilityOfButtonsDuringTween(true);
        self->fadeRoutine_ =
            platform::FrameLoop::instance().start(SoftFadeTransitionRoutine(self, false), self);
    }
    Q_EMIT self->changed();
}

// Chooses the nodes the views look through: none when hidden, the tween camera in the single view,
// the side and the top camera in the dual view. A signal goes out only when a node really changes,
// so repeated calls cost the views nothing.
void AlignmentController::activateCameras(bool show) {
    if (!cameras_)
        return;
    cameras_->ActivationAlignmentCamera(show, isDualViewActive_);
    const bool dual = show && isDualViewActive_;
    platform::Node* view = !show  ? nullptr
                           : dual ? cameras_->AlignmentCamSidePerspective.data()
                                  : cameras_->AlignmentTweenCameraPerspective.data();
    platform::Node* second = dual ? cameras_->AlignmentCamTopPerspective.data() : nullptr;
    if (view != viewCamera_.data()) {
        viewCamera_ = view;
        Q_EMIT ViewCameraChanged(view);
    }
    if (second != secondViewCamera_.data()) {
        secondViewCamera_ = second;
        Q_EMIT SecondViewCameraChanged(second);
    }
}

// Puts the camera at the end of its path without a move. The overlay places the camera itself. In
// both cases the feet are placed afterwards, since their spot on screen depends on the camera.
void AlignmentController::SetAlignmentCameraStartPos() {
    if (!cameras_ || !cameras_->AlignmentTweenCameraPerspective)
        return;
    if (multiFeet_.ShowingMultipleFeetResult()) {
        multiFeet_.SetCameraAtRest();
        placeFeet();
        return;
    }
    const bool side = tweenSideTarget_;
    const bool flipped = model_->ScreenFlipped;
    // The turned screen's rest orientation is used only if no plane move is pending.
    placeTweenCamera(side, flipped, 1.0f, !tweenTriggered_);
    placeFeet();
}

// Aims at the look target by pitch alone; yaw is 0, or 180 on a turned screen, so the picture
// never swings sideways. For d = (3, -5, 4) the level distance is 5 and the pitch -45 degrees.
void AlignmentController::lookKeepingPitch(bool flipped) {
    platform::Node* camera = cameras_->AlignmentTweenCameraPerspective;
    const QVector3D d = paths_.TweenLookTarget - camera->position();
    const float pitch = qRadiansToDegrees(std::atan2(d.y(), std::hypot(d.x(), d.z())));
    camera->setEulerAngles(QVector3D(pitch, flipped ? 180.0f : 0.0f, 0.0f));
}

// Places the camera at share f of the move to the side or the top view. The paths are named by
// start and end, so a move to the side takes a TopToSide path, and f = 1 is the target in all
// four.
void AlignmentController::placeTweenCamera(bool toSide, bool flipped, float f, bool ended) {
    platform::Node* camera = cameras_->AlignmentTweenCameraPerspective;
    const platform::Spline& path = toSide
                                       ? (flipped ? paths_.AlignementTopToSideTransitionSplineFlip
                                                  : paths_.AlignementTopToSideTransitionSpline)
                                       : (flipped ? paths_.AlignementSideToTopTransitionSplineFlip
                                                  : paths_.AlignementSideToTopTransitionSpline);
    camera->setPosition(path.positionAt(paths_.curve(f)));
    lookKeepingPitch(flipped);
    // At rest on the turned screen the camera takes the orientation made for it.
    if (flipped && ended)
        camera->setEulerAngles(toSide ? paths_.SideCameraRotGoalFlipped
                                      : paths_.TopDownCameraRotGoalFlipped);
    // The light blends by the plain share f, while the position above follows the curve.
    placeLight(toSide, f, flipped ? 1.0f : 0.0f);
}

// percent is the place between the two orientations, 0 for the normal and 1 for the turned screen,
// and not the time passed. Turning back therefore runs from 1 down to 0, which lets one side path
// serve both directions.
void AlignmentController::placeFlipCamera(bool side, bool flipped, float percent) {
    platform::Node* camera = cameras_->AlignmentTweenCameraPerspective;
    if (side) {
        // Around the train, looking at the coupling, upright.
        camera->setPosition(
            paths_.AlignementFlipTransitionSpline.positionAt(paths_.curve(percent)));
        // Yaw of a camera that looks along its negative z axis: d = (0, 0, -5) gives 0 degrees and
        // d = (-5, 0, 0) gives 90.
        const QVector3D d = paths_.TweenLookTarget - camera->position();
        camera->setEulerAngles(
            QVector3D(0.0f, qRadiansToDegrees(std::atan2(-d.x(), -d.z())), 0.0f));
    } else {
        // From the top the picture turns about the coupling.
        const float c =
            std::clamp(float(paths_.curve(flipped ? percent : 1.0f - percent)), 0.0f, 1.0f);
        // c again runs from start to end in both directions. A quarter of the way back percent is
        // 0.75, so c is the curve at 0.25 and the blend has just left the turned orientation.
        const QVector3D& goal = paths_.TopDownCameraRotGoal;
        const QVector3D& turned = paths_.TopDownCameraRotGoalFlipped;
        camera->setEulerAngles(flipped ? goal + (turned - goal) * c : turned + (goal - turned) * c);
    }
    placeLight(side, 1.0f, float(paths_.curve(percent)));
}

// Sets one point of the turn directly, without a routine; percent has the same sense as in
// placeFlipCamera, whichever way the screen was last turned.
void AlignmentController::FlippedTransitionByPercent(float percent) {
    if (!cameras_ || !cameras_->AlignmentTweenCameraPerspective)
        return;
    placeFlipCamera(tweenSideTarget_, model_->ScreenFlipped, percent);
}

// Starts the turn of the camera, or notes it in flipDeferred_ when a move is running, for
// tweenAlignmentCamera to pick up at its end.
void AlignmentController::TriggerAlignementCameraFlippedTransition() {
    if (tweenInProgress_) {
        // A second turn during the same move turns the screen back: nothing to follow.
        flipDeferred_ = !flipDeferred_;
        return;
    }
    // Behind the dual view's curtain the turn takes one step.
    flippedTransitionProgress_ =
        isDualViewActive_ ? flippedTransitionDuration_ - float(platform::FrameLoop::kFixedDeltaTime)
                          : 0.0f;
    // The routine picks its branch by this flag, so it has to be set before the start.
    flippedTransitionTriggered_ = true;
    cameraRoutine_ = platform::FrameLoop::instance().start(tweenAlignmentCamera(this), this);
}

void AlignmentController::TriggerAlignementCameraFlippedTransitionSpecialStart() {
    // One camera routine at a time: the flip follows a move running.
    if (flippedTransitionTriggered_ || tweenInProgress_) {
        flipDeferred_ = !flipDeferred_;
        return;
    }
    // Where on the way the turn begins. With 0.3 on a turned screen it starts 30 percent in.
    // Turning back starts at 0.7 of the time, which the routine reverses to 1 - 0.7 = 0.3, so the
    // camera begins at the same spot either way.
    const float fraction = model_->specialFlipScreenStartTime;
    flippedTransitionTriggered_ = true;
    flippedTransitionProgress_ =
        (model_->ScreenFlipped ? fraction : 1.0f - fraction) * flippedTransitionDuration_;
    cameraRoutine_ = platform::FrameLoop::instance().start(tweenAlignmentCamera(this), this);
}

void AlignmentController::placeLight(bool side, float f, float turn) {
    platform::Node* light = cameras_->AlignmentTweenCameraLight;
    if (!light)
        return;
    // side tells which values f leads to. Half way to the side the brightness is 0.8 + 0.3 * 0.5 =
    // 0.95 and the pitch 170 - 33.458 * 0.5 = 153.271 degrees.
    const float pitchStep = kTopLightPitch - kSideLightPitch;
    const float brightness =
        side ? kTopLight + (kSideLight - kTopLight) * f : kSideLight - (kSideLight - kTopLight) * f;
    const float pitch = side ? kTopLightPitch - pitchStep * f : kSideLightPitch + pitchStep * f;
    // A node without a light component still gets its angles.
    if (platform::Light* l = light->light())
        l->brightness = brightness;
    // The light turns with the screen so that the side seen stays lit.
    light->setLocalEulerAngles(QVector3D(pitch, kLightYaw + 180.0f * turn, kLightRoll));
}

// Switches the target to the other view and moves there, so it may be called only when the present
// target is the wrong one. A call during a move is dropped, not queued: the end of the move runs
// HandleViewRotation, which asks again if the view still doesn't fit.
void AlignmentController::TriggerAlignementCameraTween() {
    if (tweenInProgress_)
        return;
    tweenTriggered_ = true;
    tweenSideTarget_ = !tweenSideTarget_;
    AlignmentTweenProgress_ = 0;
    // The overlay moves the camera on its own paths, the longer machine in sight.
    if (multiFeet_.ShowingMultipleFeetResult()) {
        multiFeet_.tweenAlignementCameraMultiFootResult();
        return;
    }
    cameraRoutine_ = platform::FrameLoop::instance().start(tweenAlignmentCamera(this), this);
}

// Carries out both kinds of camera move: a change of plane when tweenTriggered_ is set, otherwise
// a turn when flippedTransitionTriggered_ is set. The orientation is read once at the start, so
// the move keeps to one path. After it, a turn noted meanwhile is started or the curtain is
// opened, and then buttons and boxes come back.
platform::Routine AlignmentController::tweenAlignmentCamera(AlignmentController* self) {
    const bool flipped = self->model_->ScreenFlipped;
    // A change of plane during the move waits for its end: the move keeps its target.
    const bool toSide = self->tweenSideTarget_;
    const float step = float(platform::FrameLoop::kFixedDeltaTime);
    // Set before the visuals are hidden, since the button rules called from there read it.
    self->tweenInProgress_ = true;
    self->setVisibilityOfVisualsDuringTween(false);
    if (self->tweenTriggered_) {
        const float duration = self->AlignmentTweenDuration_;
        while (self->AlignmentTweenProgress_ < duration) {
            self->AlignmentTweenProgress_ += step;
            // Sums of 0.02 can stop just short of the duration. The tolerance takes that as the
            // end and the exact duration is stored, so the last placement gets f = 1.
            const bool ended = self->AlignmentTweenProgress_ >= duration - kProgressTolerance;
            if (ended) {
                self->tweenTriggered_ = false;
                self->AlignmentTweenProgress_ = duration;
                self->changeFeetInfoPosition(flipped);
                // tweenInProgress_ is still set here, so this run updates plane and popup but
                // shows no boxes and starts no other move.
                self->HandleViewRotation();
            }
            const float progress = self->AlignmentTweenProgress_;
            const float f = std::clamp(progress / duration, 0.0f, 1.0f);
            if (self->cameras_ && self->cameras_->AlignmentTweenCameraPerspective)
                self->placeTweenCamera(toSide, flipped, f, ended);
            // The last pass waits here too, so the camera rests for one step before the boxes
            // return.
            co_await platform::nextFixedStep();
        }
    } else if (self->flippedTransitionTriggered_) {
        const float duration = self->flippedTransitionDuration_;
        const bool side = self->tweenSideTarget_;
        // p is the share of time passed; on the way back to the normal screen it is reversed into
        // the sense placeFlipCamera expects.
        const auto place = [self, side, flipped](float p) {
            if (self->cameras_ && self->cameras_->AlignmentTweenCameraPerspective)
                self->placeFlipCamera(side, flipped, flipped ? p : 1.0f - p);
        };
        const auto end = [self, duration] {
            self->flippedTransitionProgress_ = duration;
            self->flippedTransitionTriggered_ = false;
            self->HandleViewRotation();
        };
        // A turn that starts at its own end, such as a start fraction of 1 on a turned screen,
        // only puts the camera into its final place.
        if (self->flippedTransitionProgress_ >= duration - kProgressTolerance) {
            end();
            co_await platform::nextFixedStep();
            place(1.0f);
        } else {
            // Counts the time of this run alone, while the progress may have begun part way.
            // Either one reaching the duration ends the loop.
            float counter = 0;
            for (;;) {
                self->flippedTransitionProgress_ += step;
                if (counter >= duration - kProgressTolerance ||
                    self->flippedTransitionProgress_ >= duration - kProgressTolerance) {
                    end();
                    co_await platform::nextFixedStep();
                    place(1.0f);
                    co_await platform::nextFixedStep();
                    break;
                }
                place(self->flippedTransitionProgress_ / duration);
                co_await platform::nextFixedStep();
                counter += step;
            }
        }
    }
    // Cleared before a noted turn is started, because the trigger would otherwise see a move in
    // progress and just note the turn again.
    self->tweenInProgress_ = false;
    if (std::exchange(self->flipDeferred_, false))
        // The screen turned during the move: the camera follows it now, and the curtain
        // stays until that move ends.
        self->TriggerAlignementCameraFlippedTransition();
    else
        self->fadeRoutine_ =
            platform::FrameLoop::instance().start(SoftFadeTransitionRoutine(self, false), self);
    // Needs tweenInProgress_ cleared as well, since the button rules would keep the buttons
    // hidden.
    self->setVisibilityOfButtonsDuringTween(true);
    self->HandleViewRotation();
    if (!self->model_->UseTwoAxisCalculations() && !self->multiFeet_.ShowingMultipleFeetResult() &&
        self->motorAnimation_)
        self->motorAnimation_->MotorTiltNoCountDown(false, false, false);
    // The camera has come to rest somewhere else, so the foot texts need new places.
    self->placeFeet();
    Q_EMIT self->changed();
}

void AlignmentController::setVisibilityOfVisualsDuringTween(bool active) {
    // Arrows are only taken down here. They come back with the next EvalErrorBoxes, which has the
    // levels to draw them.
    if (!active)
        hideArrows();
    for (const char* name :
         {"HorizontalAngle", "HorizontalOffset", "VerticalAngle", "VerticalOffset"}) {
        boxes_.value(QLatin1String(name))->SetShown(active);
        boxes_.value(QLatin1String(name) + kFlipped)->SetShown(active);
    }
    for (const char* name :
         {"FeetInfoHolder_Horizontal", "FeetInfoHolder_HorizontalFlipped",
          "FeetInfoHolder_Vertical", "FeetInfoHolder_VerticalFlipped", "AlignmentFinishedCheckmark",
          "AlignmentFinishedCheckmarkFlipped", "AlignmentFinishedCheckmark_DualView"})
        show(QLatin1String(name), active);
    setVisibilityOfButtonsDuringTween(active);
}

void AlignmentController::setVisibilityOfButtonsDuringTween(bool active) {
    // active can only hold the dual view button back. The other two buttons follow
    // tweenInProgress_ and dualViewFlipping_, so those must be set before this call.
    show(QStringLiteral("dualViewButton"), active && dualViewButtonShown());
    applyFlipViewRule();
    updateFlipScreenButton();
    setTwoAxisWarning(model_->ScreenFlipped);
    Q_EMIT changed();
}

// Follows a turn that the model already has: ScreenFlipped is read here, not changed. The dual
// view turns behind the curtain, the single view in plain sight.
void AlignmentController::ScreenFlip() {
    if (isDualViewActive_) {
        // A second turn replaces the one under way, and its curtain goes on closing from the
        // present fadeAlpha_.
        dualViewFlipRoutine_.stop();
        dualViewFlipRoutine_ =
            platform::FrameLoop::instance().start(dualViewFlipRoutine(this), this);
        return;
    }
    if (!isAlignment())
        return;
    // The motor keeps its pose, as only the side it is seen from changes.
    UpdateGui(true, true);
    // As in HandleViewRotation, true asks for the top view.
    const bool w = positionFollowing() ? Alignment::isHorizontalLeaning(live_.Rotation())
                                       : !model_->isVertical;
    // The overlay takes the group of the turned screen.
    if (multiFeet_.ShowingMultipleFeetResult())
        multiFeet_.OpenMultipleFeetResult();
    if (w == tweenSideTarget_)
        TriggerAlignementCameraTween();
    if (multiFeet_.ShowingMultipleFeetResult()) {
        // The overlay turns on its own paths but uses the same progress and trigger. Both stay
        // untouched while a move is running, as that move still depends on them.
        if (!tweenInProgress_) {
            flippedTransitionProgress_ = 0;
            flippedTransitionTriggered_ = true;
            multiFeet_.tweenAlignementCameraMultiFootResult();
        }
    } else if (qFuzzyIsNull(model_->specialFlipScreenStartTime))
        TriggerAlignementCameraFlippedTransition();
    else
        TriggerAlignementCameraFlippedTransitionSpecialStart();
    setTwoAxisWarning(model_->ScreenFlipped);
    // The turned screen's boxes take the values at once, to show when the camera rests.
    EvalErrorBoxes();
}

// --- Entry and buttons --------------------------------------------------------------------

void AlignmentController::EvalActiveView(AppModel::ViewId activeView) {
    // The same as !positionFollowing(): true when the rotation doesn't pick the plane. Entering
    // the alignment view then starts with the horizontal plane, unless the overlay is up or the
    // screen is entered from the feet lock view, where the plane stays as it was.
    const bool a = guidedByInclinometer() && model_->UseInclinometer()
                       ? model_->UseTwoAxisCalculations()
                       : true;
    const bool alignment = activeView == V::ALIGNMENT;
    if (alignment && a && !multiFeet_.ShowingMultipleFeetResult() &&
        model_->previousView() != V::FEET_LOCK_ADJUST) {
        model_->isVertical = false;
        isHorizontalPerspective_ = true;
        tweenSideTarget_ = false;
    }
    if (alignment) {
        // The offsets are set before sampling starts, so that it doesn't begin with those of an
        // earlier measurement.
        UpdateOffsets();
        Context::DoAction(Actions::ID::StartSampling);
        if (isMethod(*model_, Method::CLOCK_NO_INCL)) {
            bool b = !model_->isVertical;
            if (!a) {
                const float r = live_.Rotation();
                b = firstPointNotAt9() ? !model_->isVertical : Alignment::isHorizontalAligned(r);
                model_->isVertical = !Alignment::isHorizontalLeaning(r);
            }
            applyBoxVisibility(b, false, false);
        }
        if (!multiFeet_.ShowingMultipleFeetResult() && motorAnimation_)
            motorAnimation_->MotorTiltNoCountDown(false, model_->UseTwoAxisCalculations(), false);
        SetAlignmentCameraStartPos();
    } else if (activeView == V::FEET_LOCK_ADJUST) {
        // Entering the view again within the delay restarts it, so the pictures are not made
        // twice.
        imagesRoutine_.stop();
        imagesRoutine_ = platform::FrameLoop::instance().start(MotorImagesRoutine(this), this);
    }
    // Runs for any view: with alignment false it takes panel and cameras away. HandleViewRotation
    // then returns at once.
    UpdateGui(alignment, false);
    HandleViewRotation();
}

platform::Routine AlignmentController::MotorImagesRoutine(AlignmentController* self) {
    co_await platform::seconds(0.1);
    self->CreateMotorImages(0, 0, 100, 100, 0, 0);
}

// Takes the rotation offsets of both sensors from the third point. Fewer than three points, an
// empty third one or a NaN all give 0. Multipoint and sweep methods leave the offsets as they are.
void AlignmentController::UpdateOffsets() {
    if (isMultipoint(*model_))
        return;
    const MeasurementPointList points = model_->MeasurementPoints();
    const MeasurementPtr third = points.size() > 2 ? points[2] : nullptr;
    const auto value = [](float v) { return std::isnan(v) ? 0.0f : v; };
    model_->SensorDataS()->SetOffsetR(value(third ? third->SRG : NAN));
    model_->SensorDataM()->SetOffsetR(value(third ? third->MRG : NAN));
}

// Sets the screen up afresh on entering, leaving, turning or changing the dual view; the values
// show dashes until the next evaluation. dontResetMotorPosition keeps the machine's pose. The
// parameter show hides the method of that name, hence this->show.
void AlignmentController::UpdateGui(bool show, bool dontResetMotorPosition) {
    panel_ = show;
    const bool wo = model_->CurrentWorkOrderId >= 0;
    this->show(QStringLiteral("MotorSymbol"), show && !model_->CurrentMachineName.isEmpty() && !wo);
    this->show(QStringLiteral("FeetlockButton"), !isDualViewActive_);
    this->show(QStringLiteral("MultipleFeetButton"), true);
    this->show(QStringLiteral("AlignInfo"), show && !model_->ScreenFlipped);
    this->show(QStringLiteral("AlignInfoFlipped"), show && model_->ScreenFlipped);
    this->show(QStringLiteral("TargetValuesIcon"),
               show && model_->TargetValues != TargetValuesType::UNDEFINED);
    SetAllDashed();
    applyFlipViewRule();
    ZEV::MachineModel* machine = motorAnimation_ ? motorAnimation_->Machine : nullptr;
    if (!dontResetMotorPosition && machine) {
        machine->SetVerticalMotorPosition(0, 0, 0, 0, 0, 0);
        machine->SetHorizontalMotorPosition(0, 0, 0, 0, 0, 0);
    }
    activateCameras(show);
    this->show(QStringLiteral("dualViewButton"), show && dualViewButtonShown());
    // Takes the view that fits the present plane as the target, the opposite of w in
    // HandleViewRotation, so that the run that follows finds the camera in place and starts no
    // move.
    tweenSideTarget_ = positionFollowing() ? !Alignment::isHorizontalLeaning(live_.Rotation())
                                           : model_->isVertical;
    changeFeetInfoPosition(model_->ScreenFlipped);
    if (show)
        updateFlipScreenButton();
    // The live screen looks through the floor at the feet.
    if (EngineSwitcher_)
        EngineSwitcher_->setTransparentConcrete(show);
    Q_EMIT changed();
}

// Poses the motor for one plane after the other and has it pictured for both orientations each
// time. The pose is shared, so it ends at zero.
void AlignmentController::CreateMotorImages(int angleErrorLevel, int offsetErrorLevel,
                                            float DisplacementPercentAngle,
                                            float DisplacementPercentOffset, int angleSS1ErrorLevel,
                                            int angleSS2ErrorLevel) {
    if (!pictures_)
        return;
    using Pictures = ResultViewController::MotorPictures;
    pictures_->SetVerticalMotorPosition(angleErrorLevel, offsetErrorLevel, DisplacementPercentAngle,
                                        DisplacementPercentOffset, angleSS1ErrorLevel,
                                        angleSS2ErrorLevel);
    // Both orientations' pictures are kept, each with the foundation on its own side.
    for (const bool flipped : {false, true}) {
        pictures_->PlaceMotorFoundation(Pictures::SideFoundationPlace(flipped));
        pictures_->GenerateSideAlignmentImages(flipped);
    }
    // The vertical pose is taken back before the horizontal one is set, so that the top pictures
    // show the error of one plane alone. The foundation leaves its side place for the same
    // pictures.
    pictures_->SetVerticalMotorPosition(0, 0, 0, 0, 0, 0);
    pictures_->PlaceMotorFoundation(Pictures::FoundationPlace());
    pictures_->SetHorizontalMotorPosition(angleErrorLevel, offsetErrorLevel,
                                          DisplacementPercentAngle, DisplacementPercentOffset,
                                          angleSS1ErrorLevel, angleSS2ErrorLevel);
    for (const bool flipped : {false, true})
        pictures_->GenerateTopAlignmentImages(flipped);
    pictures_->SetHorizontalMotorPosition(0, 0, 0, 0, 0, 0);
    // Sent only when the pictures of both planes and orientations have been generated.
    Q_EMIT MotorImagesCreated();
}

void AlignmentController::SetTwoAxWarningPopup(AppModel::PopupState state) {
    twoAxWarningPopup_ = state;
    Q_EMIT OnTwAxWarningPopupChanged(state);
}

void AlignmentController::setTwoAxisWarning(bool flipped) {
    const bool lean = Alignment::isHorizontalLeaning(live_.Rotation());
    const bool twoAxis = model_->UseTwoAxisCalculations();
    // Warns when the shaft's position doesn't suit the plane on screen: lean equal to isVertical
    // means leaning horizontal with the vertical plane shown, or the reverse. Without two-axis
    // values there is no warning.
    const bool wanted = twoAxis && lean == model_->isVertical && IsDualViewButtonAllowed();
    // Once dismissed, the warning is left alone until the state is set anew elsewhere, so further
    // readings can't bring it back.
    if (twoAxWarningPopup_ == PopupState::DISMISSED)
        return;
    SetTwoAxWarningPopup(wanted ? PopupState::ACTIVE : PopupState::INACTIVE);
    const bool active = twoAxWarningPopup_ == PopupState::ACTIVE;
    show(QStringLiteral("TwoAxWarnPopupComponent"), active);
    if (!active)
        return;
    const bool vertical = model_->isVertical;
    // Sets a mark and its twin for the turned screen together, so that at most one of them is on
    // and a turn leaves none behind.
    const auto mark = [&](const QString& plain, const QString& turned, bool when) {
        show(plain, twoAxis && !flipped && when);
        show(turned, twoAxis && flipped && when);
    };
    mark(QStringLiteral("badDirectionWarningSingleVert"),
         QStringLiteral("badDirectionWarningSingleFlippedVert"), lean && vertical);
    mark(QStringLiteral("badDirectionWarningSingleHor"),
         QStringLiteral("badDirectionWarningSingleFlippedHor"), !lean && !vertical);
    mark(QStringLiteral("badDirectionWarningVert"),
         QStringLiteral("badDirectionWarningVertFlipped"), false);
    mark(QStringLiteral("badDirectionWarningHor"), QStringLiteral("badDirectionWarningHorFlipped"),
         false);
}

void AlignmentController::OnRemeasureButtonPressed() {
    Context::DoAction(Actions::ID::Resample);
}

void AlignmentController::OnConfirmRemeasureButtonPressed() {
    EvalActiveView(model_->activeView());
    multiFeet_.CloseMultipleFeetResult();
    isDualViewActive_ = false;
    model_->SetAngleClockGuidePopup(PopupState::INACTIVE);
}

void AlignmentController::OnFeetLockButtonPressed() {
    Context::DoAction(Actions::ID::NavigateToFeetLockAdjust);
}

void AlignmentController::OnConfigurationButtonPressed() {
    const QVariant scene = CommandData::FromScene(GetScene());
    Context::DoAction(Actions::ID::GoToScene, scene);
    Context::DoAction(Actions::ID::GoToConfiguration, scene);
}

void AlignmentController::OnFlipViewButtonPressed() {
    const bool wasVertical = model_->isVertical;
    model_->isVertical = !wasVertical;
    // Already set to the new plane, so the check for a changed plane in HandleViewRotation doesn't
    // fire. The camera moves because w now equals the old target.
    isHorizontalPerspective_ = wasVertical;
    if (!multiFeet_.ShowingMultipleFeetResult() && motorAnimation_)
        motorAnimation_->MotorTiltNoCountDown(false, model_->UseTwoAxisCalculations(), false);
    HandleViewRotation();
    EvalErrorBoxes();
}

void AlignmentController::ToggleInclinometerState() {
    const bool active = !model_->UseInclinometer();
    // Only between the two clock methods does the switch change the method: a tri-point,
    // express, multipoint or sweep measurement keeps its method (and its two-axis values),
    // and only the way the plane is chosen changes.
    if (isMethod(*model_, Method::CLOCK_INCL) || isMethod(*model_, Method::CLOCK_NO_INCL)) {
        model_->SetUseInclinometer(active);
    } else {
        // This call leaves the signal out, so it is emitted by hand for whoever listens to the
        // inclinometer state.
        model_->SetUseInclinometerWithoutNotify(active, true);
        Q_EMIT model_->OnUseInclinometerChanged(active);
    }
    applyFlipViewRule();
    HandleViewRotation();
    EvalErrorBoxes();
}

void AlignmentController::OpenMultipleFeet() {
    // The multiple feet view has no dual view, so the dual view is remembered and switched off;
    // RestoreDualView brings it back.
    wasDualViewActiveBeforeMultipleFeetView_ = isDualViewActive_;
    if (isDualViewActive_) {
        isDualViewActive_ = false;
        HandleViewRotation();
    }
    // Hidden after HandleViewRotation, which sets the dual view button by its own rule and would
    // show it again.
    show(QStringLiteral("dualViewButton"), false);
    show(QStringLiteral("FlipScreenButton"), false);
    ShowMultipleFeetMenu(true);
}

void AlignmentController::OnMultiFeetBackButtonPressed() {
    RestoreDualView();
    ShowMultipleFeetMenu(false);
}

void AlignmentController::ShowMultipleFeetMenu(bool visible) {
    show(QStringLiteral("multipleFeetMenu"), visible);
    multiFeet_.MenuShown(visible);
    Q_EMIT changed();
}

void AlignmentController::ShowRegularUI(bool visible) {
    show(QStringLiteral("RegularUIHolder"), visible);
    Q_EMIT changed();
}

// Does nothing unless the dual view was on when the multiple feet view opened. The memory is
// cleared, so a second call doesn't switch it on again.
void AlignmentController::RestoreDualView() {
    if (!wasDualViewActiveBeforeMultipleFeetView_)
        return;
    isDualViewActive_ = true;
    wasDualViewActiveBeforeMultipleFeetView_ = false;
    HandleViewRotation();
}

void AlignmentController::OnTwoAxWarnPopupDismissed() {
    // The DISMISSED state makes setTwoAxisWarning return early, so the popup stays closed as
    // readings go on.
    SetTwoAxWarningPopup(PopupState::DISMISSED);
    show(QStringLiteral("TwoAxWarnPopupComponent"), false);
    Q_EMIT changed();
}

}  // namespace ZEV
