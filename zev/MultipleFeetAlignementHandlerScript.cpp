/*
 * Runs the multiple-feet overlay from the menu's toggles to the camera moves made while its result
 * shows. Confirming the menu stores the pair count in the model and leaves for the measurement
 * scene; opening the result later reads that count back, picks holders and boxes, and fills the
 * foot list from the Live readings. Refresh repeats only the fill, and closing puts the two-pair
 * machine and the regular screen back. The camera routine keeps no progress of its own: it
 * advances the tween and flip state held by AlignmentController, which must be set before it
 * starts.
 */
#include "zev/MultipleFeetAlignementHandlerScript.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "calc/Feet.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/Alignment.h"
#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIScenes.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/components/ResultErrorBox.h"
#include "view/effects/EngineSwitcherScript.h"
#include "view/settings/SettingsButtonRequests.h"
#include "zev/AlignmentController.h"
#include "zev/MotorAnimationHandlerScript.h"
#include "zev/machine/MachineModel.h"

namespace ZEV {

namespace {

// Both builds the turned boxes' names and recognises them again when the result opens, so the two
// uses must keep the same word.
const QString kFlipped = QStringLiteral("Flipped");
// A spacing not entered leaves its foot pair without a value.
const QString kUnknown = QStringLiteral("?");
// Progress is summed in fixed steps, which floats do not hold exactly.
constexpr float kProgressTolerance = 1e-4f;

// The Live source backed by the running calculation. It holds no state, so one shared instance can
// serve every caller.
class CalculatedLive : public MultipleFeetAlignementHandlerScript::Live {
public:
    float Foot(int k) const override { return Alignment::GetAlignMultiFeetFloat(k); }
    Vector2Int Arrow(bool rear, bool firstPointNotAt9) const override {
        // The model is looked up at each call, and without one the arrow is worked out for
        // one-axis values. Front maps to Feet::LEFT and rear to Feet::RIGHT.
        const AppModel* model = Context::GetModel();
        return Alignment::getAlignmentArrow(rear ? Feet::RIGHT : Feet::LEFT, firstPointNotAt9,
                                            model && model->UseTwoAxisCalculations());
    }
    float Rotation() const override {
        return Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
    }
};

}  // namespace

// --- List ---------------------------------------------------------------------------------

int MultipleFeetList::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children, so Qt's model rules ask for
    // 0 there.
    return parent.isValid() ? 0 : int(feet_.size());
}

// An index that is invalid or past the end, and an unknown role, give an empty QVariant.
QVariant MultipleFeetList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(feet_.size()))
        return {};
    const Foot& foot = feet_[size_t(index.row())];
    switch (role) {
        case TextRole:
            return foot.text;
        case ArrowRole:
            return foot.arrow;
        case ArrowNameRole:
            return foot.arrowName;
        default:
            return {};
    }
}

QHash<int, QByteArray> MultipleFeetList::roleNames() const {
    // QML delegates bind to these names, so renaming one here breaks them without a compile error.
    return {{TextRole, "text"}, {ArrowRole, "arrow"}, {ArrowNameRole, "arrowName"}};
}

// A changed row count resets the whole model, which makes views rebuild their delegates. With the
// same count, just the rows that differ are announced: if one of four values moves, one
// dataChanged goes out and the other three rows are left alone.
void MultipleFeetList::Set(const std::vector<Foot>& feet) {
    if (feet.size() != feet_.size()) {
        beginResetModel();
        feet_ = feet;
        endResetModel();
        return;
    }
    for (size_t k = 0; k < feet.size(); ++k) {
        if (feet[k] == feet_[k])
            continue;
        // Stored before the signal, because views call data() while handling dataChanged and must
        // find the new value.
        feet_[k] = feet[k];
        Q_EMIT dataChanged(index(int(k)), index(int(k)));
    }
}

// --- Overlay ------------------------------------------------------------------------------

const MultipleFeetAlignementHandlerScript::Live&
MultipleFeetAlignementHandlerScript::Live::Calculated() {
    // Created on first use and kept until the program ends, which meets the constructor's demand
    // that live outlive the overlay.
    static const CalculatedLive calculated;
    return calculated;
}

// The numbers are the switcher's own indices and do not follow the pair count in order. Any count
// other than 3 to 5 falls back to the two-pair machine.
int MultipleFeetAlignementHandlerScript::MachineFor(int pairs) {
    switch (pairs) {
        case 3:
            return 5;
        case 4:
            return 6;
        case 5:
            return 1;
        default:
            return kTwoFootPairMachine;
    }
}

// The position of the first toggle that is on gives the count: {false, true, true} finds index 1
// and returns 4, and the third toggle is ignored.
int MultipleFeetAlignementHandlerScript::PairsFor(const QList<bool>& toggles) {
    const auto first = std::find(toggles.begin(), toggles.end(), true);
    return first == toggles.end() ? 2 : 3 + int(first - toggles.begin());
}

// Only the size of level counts in the end when value is not zero: (2, 0.3) and (-2, 0.3) both
// give 2, while (2, -0.3) gives -2. A level of 0 stays 0. NaN matches neither sign and would turn
// the level round, so fill() sorts it out first.
int MultipleFeetAlignementHandlerScript::FootLevel(int level, float value) {
    const bool same = (level > 0 && value > 0) || (level < 0 && value < 0);
    return same ? level : -level;
}

// Built once, as 16 names: two orientations, two planes, four boxes each. The spacer-shaft names
// end in "MultiFeet" and the others in "MultiFoot"; BoxFor has to follow the same pattern or its
// lookups miss.
const QStringList& MultipleFeetAlignementHandlerScript::BoxNames() {
    static const QStringList names = [] {
        QStringList all;
        for (const QString& f : {QString(), kFlipped}) {
            for (const char* plane : {"Horizontal", "Vertical"}) {
                const QString p = QLatin1String(plane);
                all << p + QStringLiteral("Angle") + f + QStringLiteral("MultiFoot")
                    << p + QStringLiteral("Offset") + f + QStringLiteral("MultiFoot")
                    << p + QStringLiteral("Angle1SS") + f + QStringLiteral("MultiFeet")
                    << p + QStringLiteral("Angle2SS") + f + QStringLiteral("MultiFeet");
            }
        }
        return all;
    }();
    return names;
}

// The "SS" in the name decides the ending: "VerticalAngle1SS" flipped becomes
// "VerticalAngle1SSFlippedMultiFeet", and "VerticalOffset" unflipped becomes
// "VerticalOffsetMultiFoot".
QString MultipleFeetAlignementHandlerScript::BoxFor(const QString& liveName, bool flipped) {
    const QString f = flipped ? kFlipped : QString();
    return liveName.contains(QLatin1String("SS")) ? liveName + f + QStringLiteral("MultiFeet")
                                                  : liveName + f + QStringLiteral("MultiFoot");
}

MultipleFeetAlignementHandlerScript::MultipleFeetAlignementHandlerScript(
    AppModel* model, AlignmentController& alignmentController, const Live& live,
    EngineSwitcherScript* EngineSwitcher, SettingsButtonRequests* settings, QObject* parent)
    : QObject(parent),
      model_(model),
      alignmentController_(alignmentController),
      live_(live),
      EngineSwitcher_(EngineSwitcher),
      settings_(settings) {
    // Every name gets its box here, so loops over BoxNames() can use the looked-up pointer without
    // a null check. The boxes are children of this object, which deletes them; boxes_ only refers
    // to them.
    for (const QString& name : BoxNames()) {
        auto* box = new ResultErrorBox(this);
        box->SetShown(false);
        box->SetText(dashes);
        boxes_.insert(name, box);
    }
}

MultipleFeetAlignementHandlerScript::~MultipleFeetAlignementHandlerScript() = default;

void MultipleFeetAlignementHandlerScript::MenuShown(bool shown) {
    // The menu asks apart from the result: it gives the button back when it closes,
    // whether the spacings' entry then ends in the result or is cancelled.
    if (settings_)
        settings_->HideSettingsButton(&toggles_, shown);
}

void MultipleFeetAlignementHandlerScript::hideSettingsButton(bool hide) {
    // The request is made under this, while the menu's is made under the address of toggles_, so
    // the two count as separate askers.
    if (settings_)
        settings_->HideSettingsButton(this, hide);
}

// An index out of range or an unchanged state does nothing and sends no signal. Turning one toggle
// on does not turn the others off; with several on, PairsFor takes the lowest count.
void MultipleFeetAlignementHandlerScript::SetToggle(int index, bool on) {
    if (index < 0 || index >= toggles_.size() || toggles_[index] == on)
        return;
    toggles_[index] = on;
    Q_EMIT changed();
}

// With no toggle on, this goes through with 2 pairs and the two-pair machine. The count has to be
// in the model before the result opens, since fill() takes the number of rows from there.
void MultipleFeetAlignementHandlerScript::CloseMultipleFeet() {
    const int pairs = PairsFor(toggles_);
    if (EngineSwitcher_)
        EngineSwitcher_->OnValueChanged(MachineFor(pairs));
    model_->MultiFeetAmount = pairs;
    alignmentController_.ShowMultipleFeetMenu(false);
    // The return flag and both views are set before the scene change is requested, so the
    // measurement scene starts with them in place. Without a scene to go to, the model still keeps
    // these settings.
    model_->returnToAlignementFromNumpad = true;
    model_->SetPreviousView(AppModel::ViewId::M2_F);
    model_->SetActiveView(AppModel::ViewId::MultiFeet1);
    if (IGUIScenes* scenes = Context::GetGUIScenes())
        if (const ScenePtr measurement = scenes->GetScene(IGUIScenes::Scene::Measurement))
            Context::DoAction(Actions::ID::GoToScene, CommandData::FromScene(measurement));
}

// The plane matters only on a flipped screen. Four pairs give "MultipleFeetResultArrows4"
// unflipped in either plane, but flipped "MultipleFeetResultFlippedArrows4" for the vertical plane
// and "MultipleFeetResultFlippedArrowsHorizontal4" for the horizontal one.
QString MultipleFeetAlignementHandlerScript::GroupFor(int pairs) const {
    if (pairs < 3 || pairs > 5)
        return {};
    const QString n = QString::number(pairs);
    if (!model_->ScreenFlipped)
        return QStringLiteral("MultipleFeetResultArrows") + n;
    return model_->isVertical ? QStringLiteral("MultipleFeetResultFlippedArrows") + n
                              : QStringLiteral("MultipleFeetResultFlippedArrowsHorizontal") + n;
}

// Chooses holders and boxes from the model's spacer shaft, plane and orientation as they are now.
// Refresh does not choose them again, so a change in any of the three shows in the boxes only
// after another call of this method.
void MultipleFeetAlignementHandlerScript::OpenMultipleFeetResult() {
    hideSettingsButton(true);
    if (EngineSwitcher_)
        EngineSwitcher_->setTransparentConcrete(false);

    const bool ss = model_->SpacerShaft();
    const bool flipped = model_->ScreenFlipped;
    const bool vertical = model_->isVertical;
    show(QStringLiteral("MultiFeetNonSpacerShaftHolder"), !ss);
    show(QStringLiteral("MultiFeetSpacerShaftHolder"), ss && !flipped);
    show(QStringLiteral("MultiFeetSpacerShaftFlippedHolder"), ss && flipped);
    for (const QString& name : BoxNames()) {
        // Without a spacer shaft, an unflipped vertical view shows just "VerticalAngleMultiFoot"
        // and "VerticalOffsetMultiFoot". With one, the vertical SS boxes of both orientations are
        // marked shown, and the holder set above hides the wrong half.
        const bool spacer = name.contains(QLatin1String("SS"));
        const bool verticalBox = name.startsWith(QLatin1String("Vertical"));
        const bool turned = name.contains(kFlipped);
        // The spacer shaft's holders choose the orientation; the plain boxes choose it
        // themselves.
        const bool visible = spacer ? ss && verticalBox == vertical
                                    : !ss && verticalBox == vertical && turned == flipped;
        boxes_.value(name)->SetShown(visible);
    }

    const bool allDashed = !model_->laserHit();
    fill(allDashed);

    alignmentController_.ShowRegularUI(false);
    showing_ = true;
    // During a flip the result stays hidden for now. CameraRoutine shows it when the flip ends,
    // which works because showing_ is already true.
    show(QStringLiteral("MultipleFeetResult"), !alignmentController_.FlippedTransitionTriggered());
    if (MotorAnimationHandlerScript* motor = alignmentController_.MotorAnimation())
        if (ZEV::MachineModel* machine = motor->Machine) {
            // Zero levels and zero percents stand the motor straight in both planes while the
            // overlay shows.
            machine->SetVerticalMotorPosition(0, 0, 0, 0, 0, 0);
            machine->SetHorizontalMotorPosition(0, 0, 0, 0, 0, 0);
        }
    Q_EMIT changed();
}

// Rebuilds the group name, the rows and the font size from the current readings. It leaves the
// changed signal to its callers, so that one signal can cover everything they altered.
void MultipleFeetAlignementHandlerScript::fill(bool allDashed) {
    const bool firstPointNotAt9 = alignmentController_.firstPointNotAt9();
    const Vector2Int front = live_.Arrow(false, firstPointNotAt9);
    const Vector2Int rear = live_.Arrow(true, firstPointNotAt9);
    const MethodPtr method = model_->MeasurementMethod();
    const bool guided = method && method->UseInclinometersForGuiding;
    // The model's plane is used unless the method guides by inclinometer, the inclinometer is in
    // use and the first point was at 9; only then does the live rotation decide which arrow
    // component counts.
    const bool fixedPlane = firstPointNotAt9 || !guided || !model_->UseInclinometer();
    const bool useVertical =
        fixedPlane ? model_->isVertical : Alignment::isVerticalAligned(live_.Rotation());
    const int frontLevel = allDashed ? 0 : (useVertical ? front.y : front.x);
    const int rearLevel = allDashed ? 0 : (useVertical ? rear.y : rear.x);

    const int pairs = model_->MultiFeetAmount;
    group_ = GroupFor(pairs);
    std::vector<MultipleFeetList::Foot> feet;
    if (!group_.isEmpty()) {
        const bool metric = AppModel::IsMetric();
        qsizetype longest = 0;
        for (int k = 0; k < pairs; ++k) {
            // Pairs 0 and 1 take the front arrow's size and the rest the rear one's: with five
            // pairs, 2, 3 and 4 are rear. Each pair's own value then sets the direction. Dashed
            // and unknown pairs keep arrow -1, so they show none.
            const float v = live_.Foot(k);
            MultipleFeetList::Foot foot;
            if (allDashed) {
                foot.text = dashes;
            } else if (std::isnan(v)) {
                foot.text = kUnknown;
            } else {
                foot.text = FeetFormat::ToString(v, metric);
                foot.arrow =
                    AlignmentController::ArrowIndex(FootLevel(k < 2 ? frontLevel : rearLevel, v));
            }
            longest = std::max(longest, foot.text.size());
            feet.push_back(foot);
        }
        // One long text shrinks the whole row, so all pairs share a size: a value of 6 characters
        // sets 29, while 5 or fewer keep 35.
        fontSize_ = !allDashed && longest >= 6 ? kLongFontSize : kFontSize;
    }
    // For a count without a group the vector is still empty here, which clears rows left from
    // before.
    feet_.Set(feet);
}

// Does nothing while the overlay is closed, so new readings cannot refill the list that closing
// has emptied.
void MultipleFeetAlignementHandlerScript::Refresh() {
    if (!showing_)
        return;
    fill(!model_->laserHit());
    Q_EMIT changed();
}

// Undoes the opening: the settings button, regular screen, two-pair machine, count of 2, camera
// start and dual view come back. The toggles keep their state, so the menu still has the last
// choice.
void MultipleFeetAlignementHandlerScript::CloseMultipleFeetResult() {
    hideSettingsButton(false);
    alignmentController_.ShowRegularUI(true);
    show(QStringLiteral("MultipleFeetResult"), false);
    showing_ = false;
    group_.clear();
    feet_.Set({});
    if (EngineSwitcher_)
        EngineSwitcher_->OnValueChanged(kTwoFootPairMachine);
    model_->MultiFeetAmount = 2;
    if (MotorAnimationHandlerScript* motor = alignmentController_.MotorAnimation()) {
        if (ZEV::MachineModel* machine = motor->Machine) {
            // The machine is set straight first because the animation started below grows the tilt
            // from straight to the stored goal pose.
            machine->SetVerticalMotorPosition(0, 0, 0, 0, 0, 0);
            machine->SetHorizontalMotorPosition(0, 0, 0, 0, 0, 0);
        }
        motor->SetMachineToAngleAndOffsetWithAnim();
    }
    alignmentController_.SetAlignmentCameraStartPos();
    if (EngineSwitcher_)
        EngineSwitcher_->setTransparentConcrete(true);
    alignmentController_.RestoreDualView();
    Q_EMIT changed();
}

// Dashes the angle and offset boxes of both planes and both orientations, shown or not, so none
// holds an old value when the view changes. The spacer-shaft boxes are left as they are.
void MultipleFeetAlignementHandlerScript::SetAllDashed() {
    for (const QString& name : BoxNames()) {
        if (name.contains(QLatin1String("SS")))
            continue;
        ResultErrorBox* b = boxes_.value(name);
        b->SetText(dashes);
        b->Uncolor();
    }
}

void MultipleFeetAlignementHandlerScript::Mirror(const QString& liveName, bool flipped,
                                                 const ResultErrorBox& from) {
    // A name with no twin in the overlay looks up as null and is ignored.
    ResultErrorBox* to = boxes_.value(BoxFor(liveName, flipped));
    if (!to)
        return;
    to->CopyLook(from);
}

// --- Camera -------------------------------------------------------------------------------

MultipleFeetAlignementHandlerScript::CameraPoints
MultipleFeetAlignementHandlerScript::CameraPoints::FromScene(const platform::Node* root) {
    // Starts from the default points, which are returned whole when the scene has no holder
    // object. Otherwise each vector is read with its default as the fallback, and a spline is
    // replaced only if the scene yields one.
    CameraPoints c;
    const platform::Node* holder = root ? root->find(u"AlignmentCameras/MultiFoot") : nullptr;
    if (!holder)
        return c;
    const QVariantMap& p = holder->properties();
    const auto vector = [&](const char* key, QVector3D& out) {
        out = SceneObjects::VectorFrom(p.value(QLatin1String(key)), out);
    };
    vector("MultipleFeetResultCameraPos", c.MultipleFeetResultCameraPos);
    vector("MultipleFeetResultCameraTarget", c.MultipleFeetResultCameraTarget);
    vector("MultipleFeetResultVerticalCameraPos", c.MultipleFeetResultVerticalCameraPos);
    vector("MultipleFeetResultVerticalCameraTarget", c.MultipleFeetResultVerticalCameraTarget);
    const auto spline = [&](const char* key, platform::Spline& out) {
        if (std::optional<platform::Spline> s =
                SceneObjects::SplineFrom(root, p.value(QLatin1String(key))))
            out = *s;
    };
    spline("AlignementSideToTopMultiFootResultTransitionSpline",
           c.AlignementSideToTopMultiFootResultTransitionSpline);
    spline("AlignementTopToSideMultiFootResultTransitionSpline",
           c.AlignementTopToSideMultiFootResultTransitionSpline);
    spline("AlignementSideToTopFlippedMultiFootResultTransitionSpline",
           c.AlignementSideToTopFlippedMultiFootResultTransitionSpline);
    spline("AlignementTopToSideFlippedMultiFootResultTransitionSpline",
           c.AlignementTopToSideFlippedMultiFootResultTransitionSpline);
    spline("AlignementSideToSideFlippedFlippedMultiFootResultTransitionSpline",
           c.AlignementSideToSideFlippedFlippedMultiFootResultTransitionSpline);
    return c;
}

// Only the pitch is worked out from target; the yaw is the caller's, so a wrong yaw would look
// past the target. From (0.5, 34, 0.01) to (0.5, 7, 0) the drop is 27 over a level distance of
// 0.01, a pitch of almost -90: straight down.
void MultipleFeetAlignementHandlerScript::placeCamera(const QVector3D& position,
                                                      const QVector3D& target, float yaw) {
    platform::Node* camera = alignmentController_.cameras_->AlignmentTweenCameraPerspective;
    camera->setPosition(position);
    const QVector3D d = target - position;
    const float pitch = qRadiansToDegrees(std::atan2(d.y(), std::hypot(d.x(), d.z())));
    camera->setEulerAngles(QVector3D(pitch, yaw, 0.0f));
}

void MultipleFeetAlignementHandlerScript::tweenAlignementCameraMultiFootResult() {
    AlignmentController& c = alignmentController_;
    // The handle is kept in the controller's cameraRoutine_, and the routine is started with the
    // controller as its owner, since it is the controller's state that it changes.
    c.cameraRoutine_ = platform::FrameLoop::instance().start(CameraRoutine(this), &c);
}

// Plays one move, a side/top tween or else a flip; if both are triggered, the tween goes first and
// the flip is left pending. Orientation, side and duration are read once, so a change during the
// move does not bend it. Progress is not reset here: the starter must set it below the duration,
// or the loop is skipped and the trigger stays set. A zero duration also skips the loop, so
// nothing is divided by zero.
platform::Routine MultipleFeetAlignementHandlerScript::CameraRoutine(
    MultipleFeetAlignementHandlerScript* self) {
    AlignmentController& c = self->alignmentController_;
    const CameraPoints& points = self->points_;
    const bool flipped = self->model_->ScreenFlipped;
    const float step = float(platform::FrameLoop::kFixedDeltaTime);
    // Asked again at every step, because the camera may go while the routine waits. Progress runs
    // on without it, so the move still ends and clears its flags.
    const auto hasCamera = [&c] {
        return c.cameras_ && c.cameras_->AlignmentTweenCameraPerspective;
    };
    c.tweenInProgress_ = true;
    c.setVisibilityOfVisualsDuringTween(false);
    if (c.tweenTriggered_) {
        const bool toSide = c.tweenSideTarget_;
        const float duration = c.AlignmentTweenDuration_;
        while (c.AlignmentTweenProgress_ < duration) {
            c.AlignmentTweenProgress_ += step;
            // Snaps the last step to the exact end. With a duration of 1, a sum of 0.99995 counts
            // as finished and p becomes exactly 1; without the tolerance the move would take one
            // step more.
            if (c.AlignmentTweenProgress_ >= duration - kProgressTolerance) {
                c.AlignmentTweenProgress_ = duration;
                c.tweenTriggered_ = false;
            }
            const float p = c.AlignmentTweenProgress_ / duration;
            const float f = std::clamp(p, 0.0f, 1.0f);
            if (hasCamera()) {
                const platform::Spline& path =
                    toSide ? (flipped
                                  ? points.AlignementTopToSideFlippedMultiFootResultTransitionSpline
                                  : points.AlignementTopToSideMultiFootResultTransitionSpline)
                           : (flipped
                                  ? points.AlignementSideToTopFlippedMultiFootResultTransitionSpline
                                  : points.AlignementSideToTopMultiFootResultTransitionSpline);
                const QVector3D& target = toSide || flipped
                                              ? points.MultipleFeetResultCameraTarget
                                              : points.MultipleFeetResultVerticalCameraTarget;
                // Unflipped, the yaw runs from 0 to 5 degrees on the way to the side and from 5 to
                // 0 on the way to the top. Flipped, it stays at 180.
                const float yaw = flipped ? 180.0f : 5.0f * (toSide ? p : 1.0f - p);
                self->placeCamera(path.positionAt(c.paths_.curve(p)), target, yaw);
                c.placeLight(toSide, f, flipped ? 1.0f : 0.0f);
            }
            co_await platform::nextFixedStep();
        }
    } else if (c.flippedTransitionTriggered_) {
        const bool side = c.tweenSideTarget_;
        const float duration = c.flippedTransitionDuration_;
        // The result is hidden while the view turns round, since its arrows belong to one
        // orientation.
        if (self->showing_) {
            self->show(QStringLiteral("MultipleFeetResult"), false);
            Q_EMIT self->changed();
        }
        while (c.flippedTransitionProgress_ < duration) {
            c.flippedTransitionProgress_ += step;
            if (c.flippedTransitionProgress_ >= duration - kProgressTolerance) {
                c.flippedTransitionProgress_ = duration;
                c.flippedTransitionTriggered_ = false;
            }
            const float p = c.flippedTransitionProgress_ / duration;
            if (hasCamera()) {
                platform::Node* camera = c.cameras_->AlignmentTweenCameraPerspective;
                if (side) {
                    // One spline serves both directions: it is followed forwards when the screen
                    // has become flipped and backwards when it has been turned back.
                    const QVector3D at =
                        points.AlignementSideToSideFlippedFlippedMultiFootResultTransitionSpline
                            .positionAt(c.paths_.curve(flipped ? p : 1.0f - p));
                    // The camera is kept level and turned to face the target. Yaw 0 looks along
                    // -z, hence the negated components: from 30 units to the +x side of the
                    // target, d.x is -30 and the yaw comes out as 90 degrees.
                    const QVector3D d = points.MultipleFeetResultCameraTarget - at;
                    camera->setPosition(at);
                    camera->setEulerAngles(
                        QVector3D(0.0f, qRadiansToDegrees(std::atan2(-d.x(), -d.z())), 0.0f));
                } else {
                    // Seen from the top the camera keeps its position and only its angles blend
                    // between the two goals, each component on its own. The clamp stops the curve
                    // from carrying them past either goal.
                    const float k = std::clamp(float(c.paths_.curve(p)), 0.0f, 1.0f);
                    const QVector3D& goal = c.paths_.TopDownCameraRotGoal;
                    const QVector3D& turned = c.paths_.TopDownCameraRotGoalFlipped;
                    camera->setEulerAngles(flipped ? goal + (turned - goal) * k
                                                   : turned + (goal - turned) * k);
                }
                c.placeLight(side, 1.0f, float(c.paths_.curve(flipped ? p : 1.0f - p)));
            }
            co_await platform::nextFixedStep();
        }
        // Checked afresh, because the overlay may have been closed or opened during the steps
        // waited; only an overlay still open is shown again.
        if (self->showing_) {
            self->show(QStringLiteral("MultipleFeetResult"), true);
            Q_EMIT self->changed();
        }
    }
    // Reached after either move, and at once when neither was triggered. The flag is cleared
    // first, so the view rotation and foot placement below run with no move in progress.
    c.tweenInProgress_ = false;
    c.setVisibilityOfButtonsDuringTween(true);
    c.HandleViewRotation();
    c.placeFeet();
    Q_EMIT c.changed();
}

// Places the camera directly, with no animation, from the controller's side target and the model's
// orientation. Without a camera it returns before the light is touched.
void MultipleFeetAlignementHandlerScript::SetCameraAtRest() {
    AlignmentController& c = alignmentController_;
    if (!c.cameras_ || !c.cameras_->AlignmentTweenCameraPerspective)
        return;
    const bool flipped = model_->ScreenFlipped;
    const float yaw = flipped ? 180.0f : 0.0f;
    const CameraPoints& p = points_;
    if (c.tweenSideTarget_) {
        // The flipped side view has no stored position of its own; it takes the end of the flip
        // spline, the point at which a flip to that side arrives.
        const QVector3D at =
            flipped
                ? p.AlignementSideToSideFlippedFlippedMultiFootResultTransitionSpline.positionAt(
                      1.0)
                : p.MultipleFeetResultVerticalCameraPos;
        placeCamera(at, p.MultipleFeetResultVerticalCameraTarget, yaw);
    } else {
        placeCamera(p.MultipleFeetResultCameraPos, p.MultipleFeetResultCameraTarget, yaw);
    }
    c.placeLight(c.tweenSideTarget_, 1.0f, flipped ? 1.0f : 0.0f);
}

}  // namespace ZEV
