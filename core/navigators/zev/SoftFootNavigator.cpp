/*
 * Runs the soft-foot check by moving the active foot, the view and the camera together and
 * clearing the readings between feet. The usual path is SoftFootStart, then SoftFootValueConfirm
 * for feet 1 to 4, which ends on the overview as foot 0; SoftFootRevisit opens a single foot
 * again, and SoftFootExit or SoftFootAbort leaves. Progress lives in the AppModel, in ActiveFoot,
 * RevisitingFoot and the foot values. Those values are only cleared here, not measured.
 */
#include "core/navigators/zev/SoftFootNavigator.h"

#include <cmath>
#include <limits>

#include "core/dispatch/CommandData.h"
#include "core/navigators/Navigation.h"
#include "platform/Log.h"

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Scene = IGUIScenes::Scene;

namespace {

// Marks a foot without a value; SoftFootExit looks for it to tell whether the check is complete.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The running extremes a foot starts from.
constexpr float kStartMax = 0.0f;
constexpr float kStartMin = 10000.0f;

// The null test matters: with no soft-foot scene and no active scene, two null pointers would
// compare equal.
bool isSoftfootActive(const AppModel& model, const ScenePtr& softfoot) {
    return softfoot && model.activeScene() == softfoot;
}

}  // namespace

SoftFootNavigator::SoftFootNavigator()
    : Feet{ViewId::SOFTFOOT, ViewId::SOFT_FOOT1, ViewId::SOFT_FOOT2, ViewId::SOFT_FOOT3,
           ViewId::SOFT_FOOT4} {}

CommandTable SoftFootNavigator::GetNavigator() {
    const auto bind = [this](ActionResult (SoftFootNavigator::*handler)(const QVariant&)) {
        return Navigation::Bind(this, handler);
    };
    return {
        {ID::SoftFootStart, bind(&SoftFootNavigator::SoftFootStart)},
        {ID::SoftFootValueConfirm, bind(&SoftFootNavigator::SoftFootValueConfirm)},
        {ID::SoftFootRemeasure, bind(&SoftFootNavigator::SoftFootRemeasure)},
        {ID::SoftfootAbort, bind(&SoftFootNavigator::SoftFootAbort)},
        {ID::SoftFootRevisit, bind(&SoftFootNavigator::SoftFootRevisit)},
        {ID::SoftFootExit, bind(&SoftFootNavigator::SoftFootExit)},
    };
}

void SoftFootNavigator::ClearFootData(int foot) {
    AppModel& model = Navigation::Model();
    model.myQueue.clear();
    model.syQueue.clear();
    model.SetSoftFootMax(kStartMax);
    model.SetSoftFootMin(kStartMin);
    // Foot 0, the overview, has no value of its own, so only the queues and extremes are emptied
    // for it.
    if (foot < 1 || foot > 4)
        return;
    // Read before the next line overwrites it with NaN.
    model.RevisitedFootOldValue = model.SoftFootValue(foot);
    model.SetSoftFootValue(foot, kNaN);
}

void SoftFootNavigator::SoftFootValueReset() {
    AppModel& model = Navigation::Model();
    model.SetActiveFoot(0);
    model.SetSoftFootMax(kStartMax);
    model.SetSoftFootMin(kStartMin);
    for (int foot = 1; foot <= 4; ++foot)
        model.SetSoftFootValue(foot, kNaN);
}

ActionResult SoftFootNavigator::SoftFootStart(const QVariant&) {
    AppModel& model = Navigation::Model();
    // Dispatched before the scene and view change, so that the view the user came from is what
    // SoftFootExit later restores.
    Navigation::DoAction(ID::saveReturnView);
    const ScenePtr softfoot = Navigation::SceneOf(Scene::Softfoot);
    if (!isSoftfootActive(model, softfoot))
        Navigation::GoToScene(softfoot);
    // Left set from an earlier revisit, it would make the first confirmation go to the overview
    // instead of foot 2.
    model.RevisitingFoot = false;
    model.SetSoftFootDone(false);
    model.SetActiveFoot(1);
    // Feet 2 to 4 keep their old values for now; each is cleared when SoftFootValueConfirm reaches
    // it.
    ClearFootData(1);
    Navigation::ChangeView(Feet[1]);
    return ActionResult::VOID;
}

ActionResult SoftFootNavigator::SoftFootValueConfirm(const QVariant&) {
    AppModel& model = Navigation::Model();
    const ScenePtr softfoot = Navigation::SceneOf(Scene::Softfoot);
    if (!isSoftfootActive(model, softfoot))
        platform::Log::error(
            lcCore(), QStringLiteral("Trying to use softfoot button when softfoot is not active."));
    // In sequence the camera moves one perspective on, but a revisited foot can be any of the
    // four, so it jumps straight to the overview.
    if (model.RevisitingFoot)
        Navigation::MoveCamera(Scene::Softfoot, IGUIScenes::Viewpoint::SoftfootOverView);
    else if (softfoot)
        softfoot->GoToNextPerspective();
    // A revisited foot goes back to the overview; after foot 4 the overview follows.
    const int next = model.RevisitingFoot || model.ActiveFoot() >= 4 ? 0 : model.ActiveFoot() + 1;
    model.SetActiveFoot(next);
    // Clears the foot about to be measured, not the one just confirmed. In sequence foot 2 leads
    // to 3 and foot 4 to 0; a revisited foot 2 leads to 0.
    ClearFootData(next);
    Navigation::ChangeView(Feet[next]);
    return ActionResult::VOID;
}

ActionResult SoftFootNavigator::SoftFootRevisit(const QVariant& data) {
    const auto foot = CommandData::Integer(data);
    // Checked before anything changes; it also keeps the index into Feet within its five entries.
    if (!foot || *foot < 1 || *foot > 4)
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    // Perspectives count from 0 and feet from 1, so foot 3 uses perspective 2. Without an active
    // scene only the camera move is skipped.
    if (const ScenePtr scene = model.activeScene())
        scene->GoToPerspective(scene->GetPerspectiveAtIndex(*foot - 1));
    model.RevisitingFoot = true;
    model.SetActiveFoot(*foot);
    ClearFootData(*foot);
    Navigation::ChangeView(Feet[*foot]);
    return ActionResult::VOID;
}

ActionResult SoftFootNavigator::SoftFootRemeasure(const QVariant&) {
    Navigation::Model().SetSoftFootDone(false);
    SoftFootValueReset();
    Navigation::ChangeView(Feet[0]);
    return ActionResult::VOID;
}

ActionResult SoftFootNavigator::SoftFootAbort(const QVariant& data) {
    // Must come before the exit, which then finds all four values NaN and marks the check as not
    // done.
    SoftFootValueReset();
    return SoftFootExit(data);
}

ActionResult SoftFootNavigator::SoftFootExit(const QVariant&) {
    // Before the review views show: their badge says whether the check is complete.
    AppModel& model = Navigation::Model();
    // One missing foot is enough: with values for 1, 2 and 4 only, the result is false.
    bool all = true;
    for (int foot = 1; foot <= 4; ++foot)
        all = all && !std::isnan(model.SoftFootValue(foot));
    model.SetSoftFootDone(all);
    Navigation::DoAction(ID::restoreReturnView);
    Navigation::GoToScene(Navigation::SceneOf(Scene::Review));
    return ActionResult::VOID;
}
