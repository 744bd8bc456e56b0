/*
 * Takes a machine of three to five foot pairs from the pair-count menu to its shim result. Closing
 * the menu turns the toggles into a pair count, stores it in the model's MultiFeetAmount and sends
 * the user to distance entry; opening the result reads that count back, fills the boxes and labels
 * and places the camera. Visibility of this screen's own objects sits in shown_, while the shared
 * ones go through shimsController_. Writing shown_ or group_ raises no signal, so each sequence
 * must end in changed() for QML to see it. A flip runs as a routine over many fixed steps and
 * finishes by rebuilding the result.
 */
#include "zev/MultipleFeetShimsHandlerScript.h"

#include <algorithm>
#include <cmath>

#include "calc/Feet.h"
#include "calc/Shim.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIScenes.h"
#include "platform/AnimationCurve.h"
#include "platform/FrameLoop.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/effects/EngineSwitcherScript.h"
#include "view/settings/SettingsButtonRequests.h"
#include "zev/ShimsController.h"

namespace ZEV {

namespace {

using Overlay = MultipleFeetAlignementHandlerScript;

// Holds no state and forwards to the static calculations, so one shared instance can serve every
// handler.
class CalculatedResults : public MultipleFeetShimsHandlerScript::Results {
public:
    float FootValue(int k) const override { return Feet::GetFMultiV(k); }
    int Arrow(bool rear) const override {
        return Shim::GetShimArrow(rear ? Feet::RIGHT : Feet::LEFT);
    }
};

// Named by feet, not pairs: two feet per pair, so three pairs give "Six". The order matters,
// because prefixFor indexes it by pairs - 3.
const QString kPrefixes[] = {QStringLiteral("Six"), QStringLiteral("Eight"), QStringLiteral("Ten")};

// Four pairs give index 1, "Eight". Outside 3 to 5 the result is an empty string, which callers
// test for before they build an object name from it.
QString prefixFor(int pairs) {
    return pairs >= 3 && pairs <= 5 ? kPrefixes[pairs - 3] : QString();
}

}  // namespace

const MultipleFeetShimsHandlerScript::Results&
MultipleFeetShimsHandlerScript::Results::Calculated() {
    // A function-local static lives until the program ends, which meets the constructor's demand
    // that the results outlive the handler.
    static const CalculatedResults calculated;
    return calculated;
}

MultipleFeetShimsHandlerScript::Camera MultipleFeetShimsHandlerScript::Camera::FromScene(
    const platform::Node* root) {
    Camera c;
    // With no root or no holder the Camera goes back with null nodes and empty paths. Its users
    // test each piece before use, so the camera then just stays where it is.
    const platform::Node* holder = root ? root->find(u"ShimsTargets/MultiFeet") : nullptr;
    if (!holder)
        return c;
    // The cast is needed because root is const while Camera keeps pointers to mutable nodes.
    const auto node = [holder](const char* name) {
        return const_cast<platform::Node*>(holder->find(QString::fromLatin1(name)));
    };
    c.CamTargetStandardEngine = node("CamTargetStandardEngine");
    c.CamPosStandardEngine = node("CamPosStandardEngine");
    c.CamTargetSixFeetEngine = node("CamTargetSixFeetEngine");
    c.CamPosSixFeetEngine = node("CamPosSixFeetEngine");
    c.CamTargetLongEngine = node("CamTargetLongEngine");
    c.CamPosLongEngine = node("CamPosLongEngine");
    // The two paths are properties of the holder, but they are resolved against the scene root.
    const QVariantMap& p = holder->properties();
    c.FlippedViewTransitionStandardEngine = SceneObjects::SplineFrom(
        root, p.value(QStringLiteral("FlippedViewTransitionStandardEngine")));
    c.FlippedViewTransitionLargeEngine =
        SceneObjects::SplineFrom(root, p.value(QStringLiteral("FlippedViewTransitionLargeEngine")));
    return c;
}

// Five pairs give "TenFeetShimsGroup". The empty check keeps an unsupported count from yielding a
// bare "FeetShimsGroup".
QString MultipleFeetShimsHandlerScript::GroupFor(int pairs) {
    const QString prefix = prefixFor(pairs);
    return prefix.isEmpty() ? QString() : prefix + QStringLiteral("FeetShimsGroup");
}

MultipleFeetShimsHandlerScript::MultipleFeetShimsHandlerScript(AppModel* model,
                                                               ShimsController& shimsController,
                                                               const Results& results,
                                                               EngineSwitcherScript* EngineSwitcher,
                                                               QObject* parent)
    : QObject(parent),
      model_(model),
      shimsController_(shimsController),
      results_(results),
      EngineSwitcher_(EngineSwitcher) {}

MultipleFeetShimsHandlerScript::~MultipleFeetShimsHandlerScript() {
    // The flip routine works through a raw pointer to this object, so it must not resume once the
    // members are being destroyed.
    flipRoutine_.stop();
}

void MultipleFeetShimsHandlerScript::SetCamera(Cameras* cameraControl, Camera camera) {
    cameraControl_ = cameraControl;
    // Assigned into the existing member, so the references a running flip holds into camera_ stay
    // valid and see the new places.
    camera_ = std::move(camera);
}

bool MultipleFeetShimsHandlerScript::flipped() const {
    return model_->ScreenFlipped;
}

void MultipleFeetShimsHandlerScript::hideSettingsButton(bool hide) {
    if (settings_)
        settings_->HideSettingsButton(this, hide);
}

void MultipleFeetShimsHandlerScript::OpenMultipleFeet() {
    show(QStringLiteral("MultipleFeetMenu"), true);
    hideSettingsButton(true);
    Q_EMIT changed();
}

void MultipleFeetShimsHandlerScript::HideMenu() {
    show(QStringLiteral("MultipleFeetMenu"), false);
    hideSettingsButton(false);
    Q_EMIT changed();
}

// An index outside the list or an unchanged value returns before the signal. Setting one toggle
// leaves the others alone; PairsFor makes a count of them when the menu closes.
void MultipleFeetShimsHandlerScript::SetToggle(int index, bool on) {
    if (index < 0 || index >= toggles_.size() || toggles_[index] == on)
        return;
    toggles_[index] = on;
    Q_EMIT changed();
}

void MultipleFeetShimsHandlerScript::CloseMultipleFeet() {
    const int pairs = Overlay::PairsFor(toggles_);
    if (EngineSwitcher_)
        EngineSwitcher_->OnValueChanged(Overlay::MachineFor(pairs));
    // Must be set before SetActiveView below: the keypad reads this amount when the view changes,
    // to choose the viewpoints for four pairs.
    model_->MultiFeetAmount = pairs;
    shimsController_.ShowObject(QStringLiteral("RegularUI"), false);
    show(QStringLiteral("MultipleFeetMenu"), false);
    show(QStringLiteral("MultiFeetResult"), true);
    if (cameraControl_) {
        // Three pairs use the six-foot places, four and five share the long ones.
        const bool shorter = pairs < 4;
        platform::Node* target =
            shorter ? camera_.CamTargetSixFeetEngine : camera_.CamTargetLongEngine;
        platform::Node* position = shorter ? camera_.CamPosSixFeetEngine : camera_.CamPosLongEngine;
        if (target)
            cameraControl_->CurrentCameraTarget = target;
        if (position && cameraControl_->MainCameraAnchor)
            cameraControl_->MainCameraAnchor->setPosition(position->position());
    }
    // Both flags and the previous view are in place before the active view changes, so code that
    // reacts to the change already finds them.
    OpenMultiFootResultAfterNumpad = true;
    model_->returnToShimsFromNumpad = true;
    model_->SetPreviousView(AppModel::ViewId::M2_F);
    model_->SetActiveView(AppModel::ViewId::MultiFeet1);
    Q_EMIT changed();
    // Comes last, when all state is set. Without a scene service or a measurement scene the view
    // has still changed, but no scene switch is requested.
    if (IGUIScenes* scenes = Context::GetGUIScenes())
        if (const ScenePtr measurement = scenes->GetScene(IGUIScenes::Scene::Measurement))
            Context::DoAction(Actions::ID::GoToScene, CommandData::FromScene(measurement));
}

void MultipleFeetShimsHandlerScript::ReturnFromMultiFeet() {
    hideSettingsButton(false);
    if (EngineSwitcher_)
        EngineSwitcher_->OnValueChanged(Overlay::kTwoFootPairMachine);
    if (cameraControl_) {
        if (camera_.CamTargetStandardEngine)
            cameraControl_->CurrentCameraTarget = camera_.CamTargetStandardEngine;
        if (camera_.CamPosStandardEngine && cameraControl_->MainCameraAnchor) {
            QVector3D p = camera_.CamPosStandardEngine->position();
            // The far side of the machine is the mirror image in z: a stored z of 3 becomes -3 on
            // the flipped screen.
            if (model_->ScreenFlipped)
                p.setZ(-p.z());
            cameraControl_->MainCameraAnchor->setPosition(p);
        }
    }
    // The count goes back to two before UpdateUI at the end, so that the refresh runs against the
    // two-pair state.
    model_->MultiFeetAmount = 2;
    HideMultiFeetUI();
    shimsController_.ShowObject(QStringLiteral("F1Models"), true);
    shimsController_.ShowObject(QStringLiteral("F2Models"), true);
    shimsController_.UpdateUI();
}

// Target and anchor are handled separately, so a missing node leaves only its own half of the
// camera unchanged.
void MultipleFeetShimsHandlerScript::placeCamera(int pairs) {
    if (!cameraControl_)
        return;
    const bool longer = pairs > 3;
    platform::Node* target = longer ? camera_.CamTargetLongEngine : camera_.CamTargetSixFeetEngine;
    platform::Node* position = longer ? camera_.CamPosLongEngine : camera_.CamPosSixFeetEngine;
    if (target)
        cameraControl_->CurrentCameraTarget = target;
    if (position && cameraControl_->MainCameraAnchor) {
        QVector3D p = position->position();
        if (model_->ScreenFlipped)
            p.setZ(-p.z());
        cameraControl_->MainCameraAnchor->setPosition(p);
    }
}

// Also called at the end of a flip, to rebuild the labels in the new order. A count outside 3 to 5
// skips the rebuilding and leaves boxes and labels as they were.
void MultipleFeetShimsHandlerScript::OpenMultiFeetResult() {
    hideSettingsButton(true);
    shimsController_.ShowObject(QStringLiteral("RegularUI"), false);
    show(QStringLiteral("MultipleFeetMenu"), false);
    show(QStringLiteral("MultiFeetResult"), true);
    const int pairs = model_->MultiFeetAmount;
    if (pairs >= 3 && pairs <= 5)
        ShowMultiFeetUI(pairs);
    placeCamera(pairs);
    Q_EMIT changed();
}

// Hides all three label holders, whichever was shown, and emits nothing: the callers do that once
// their own changes are made.
void MultipleFeetShimsHandlerScript::hideGroups() {
    group_.clear();
    for (const QString& prefix : kPrefixes)
        show(prefix + QStringLiteral("FeetLabelHolder"), false);
}

void MultipleFeetShimsHandlerScript::ShowMultiFeetUI(int feetCouple) {
    shimsController_.ShowObject(QStringLiteral("ConfigurationButton"), false);
    hideGroups();
    shimsController_.ShowFrontShims(false);
    shimsController_.ShowObject(QStringLiteral("F1Label"), false);
    shimsController_.ShowObject(QStringLiteral("F2Label"), false);
    const QString prefix = prefixFor(feetCouple);
    // This method is public, so it checks the count itself. An unsupported one empties both lists,
    // so no shims of an earlier count remain.
    if (prefix.isEmpty()) {
        boxes_.Set({});
        labels_.Set({});
        Q_EMIT changed();
        return;
    }
    shimsController_.ShowObject(QStringLiteral("FlipScreenButton"), false);
    show(QStringLiteral("FlipScreenButtonMultiFeet"), true);

    const bool metric = AppModel::IsMetric();
    const int front = results_.Arrow(false);
    const int rear = results_.Arrow(true);
    std::vector<MultipleFeetList::Foot> boxes, labels;
    for (int k = 0; k < feetCouple; ++k) {
        const float v = results_.FootValue(k);
        MultipleFeetList::Foot box;
        // A pair beyond the front one takes the rear foot's size and the way of its own
        // value: the rear foot's way can be the other one.
        const int level = k == 0 ? front : Overlay::FootLevel(rear, v);
        // NaN means no correction for this pair: the box gets no arrow but is still added, so the
        // row keeps one box per pair.
        if (!std::isnan(v))
            box.arrowName = ShimsController::ArrowChild(level);
        boxes.push_back(box);
        MultipleFeetList::Foot label;
        label.text = ShimFormat::ToString(v, metric);
        labels.push_back(label);
    }
    // The turned screen shows the last pair first.
    if (model_->ScreenFlipped)
        std::reverse(labels.begin(), labels.end());
    // Only the labels were reversed; the boxes stay front pair first. With three pairs on a
    // flipped screen, the label of box 0 is at index 2.
    boxes_.Set(boxes);
    labels_.Set(labels);
    group_ = prefix + QStringLiteral("FeetShimsGroup");
    show(prefix + QStringLiteral("FeetLabelHolder"), true);
    Q_EMIT changed();
}

// Undoes ShowMultiFeetUI by bringing back the shared objects and the ordinary flip button. The
// contents of boxes_ and labels_ are kept; only their holders disappear.
void MultipleFeetShimsHandlerScript::HideMultiFeetUI() {
    for (const char* name :
         {"ConfigurationButton", "RegularUI", "FlipScreenButton", "F1Label", "F2Label"})
        shimsController_.ShowObject(QLatin1String(name), true);
    shimsController_.ShowFrontShims(true);
    show(QStringLiteral("MultiFeetResult"), false);
    show(QStringLiteral("FlipScreenButtonMultiFeet"), false);
    hideGroups();
    Q_EMIT changed();
}

void MultipleFeetShimsHandlerScript::HandleFlipMultipleFeet() {
    // Two routines at once would both move the anchor. The new flip starts at the beginning of its
    // path, not where the stopped one left the camera.
    flipRoutine_.stop();
    flipRoutine_ = platform::FrameLoop::instance().start(FlipRoutine(this), this);
}

// ScreenFlipped must already hold the new side when this starts, since it decides the direction of
// travel. Up to three pairs, the flip uses the standard target and path; the closing
// OpenMultiFeetResult then moves the camera to the six-foot places.
platform::Routine MultipleFeetShimsHandlerScript::FlipRoutine(
    MultipleFeetShimsHandlerScript* self) {
    self->hideGroups();
    self->shimsController_.ShowFrontShims(false);
    self->shimsController_.ShowObject(QStringLiteral("ConfigurationButton"), false);
    Q_EMIT self->changed();
    const int pairs = self->model_->MultiFeetAmount;
    const double duration = FlipSeconds(pairs);
    const bool longer = pairs >= 4;
    const Camera& c = self->camera_;
    const std::optional<platform::Spline>& path =
        longer ? c.FlippedViewTransitionLargeEngine : c.FlippedViewTransitionStandardEngine;
    static const platform::AnimationCurve curve =
        SceneObjects::CurveFrom(QStringLiteral("easeInOut"));
    double elapsed = 0;
    while (elapsed < duration) {
        // The clamp makes the last step land exactly on the end of the path. With steps of 0.4 and
        // a duration of 1.5, elapsed goes from 1.2 to 1.5, not 1.6.
        elapsed = std::min(duration, elapsed + platform::FrameLoop::kFixedDeltaTime);
        // Read anew at each step, because SetCamera may change the rig while the routine is
        // suspended. Without a rig the time still runs out.
        if (Cameras* rig = self->cameraControl_) {
            if (platform::Node* target = longer ? c.CamTargetLongEngine : c.CamTargetStandardEngine)
                rig->CurrentCameraTarget = target;
            // One path serves both directions. At 0.3 of 1.5 seconds t is 0.2 when turning to the
            // flipped side and 0.8 when turning back.
            const double t =
                self->model_->ScreenFlipped ? elapsed / duration : (duration - elapsed) / duration;
            if (path && rig->MainCameraAnchor)
                rig->MainCameraAnchor->setPosition(path->positionAt(curve.evaluate(t)));
        }
        co_await platform::nextFixedStep();
    }
    co_await platform::seconds(0.1);
    // Asked only now, since the result may have been opened or closed during the turn. A flip
    // stopped early never gets here, so after a restart only the new routine calls EndFlip.
    if (self->MultiFeetResultShown())
        self->OpenMultiFeetResult();
    else
        self->shimsController_.FlipShims(self->model_->ScreenFlipped);
    self->shimsController_.EndFlip();
}

}  // namespace ZEV
