#pragma once

#include <QString>
#include <QVariant>

#include "core/dispatch/ActionResult.h"
#include "core/dispatch/Actions.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIScenes.h"
#include "core/ports/IWorkflowScreens.h"

class IInputScreen;

// What every navigator's handlers share: the running model, the running workflow,
// the orchestrator's scenes and the dispatch of follow-up commands.
namespace Navigation {

// The running scene's model. A handler that runs without one fails (the dispatcher
// logs it).
AppModel& Model();

// The running workflow, told by the active scene's name ("vy_zev", "vy_diz").
bool IsHorizontalWorkflow();
bool IsVerticalWorkflow();
// False, with the log line "<command> is a horizontal workflow command; ignored in
// <scene>", unless the horizontal workflow runs.
bool RequireHorizontalWorkflow(Actions::ID command);

// The Context's GUI controller seen as its scenes; null when it has none.
IGUIScenes* Scenes();
// The Context's workflow screens; one that ignores every call when the scene has none.
IWorkflowScreens& WorkflowScreens();
// The scene of that kind, or null (also without a GUI controller).
ScenePtr SceneOf(IGUIScenes::Scene kind);
// Whether the scene is of that kind's type; false for a null scene.
bool IsSceneOf(const ScenePtr& scene, IGUIScenes::Scene kind);
// Moves the camera of the scene of that kind to the viewpoint; nothing when either
// is missing.
void MoveCamera(IGUIScenes::Scene kind, IGUIScenes::Viewpoint viewpoint);

// The active view's input screen; null, with the log line "<command> on <view>, which
// is no input screen; nothing stored", when it is none.
IInputScreen* ActiveInputScreen(Actions::ID command);

// Typed text as a number: any number style, invariant culture; 0 when it does not parse.
float InputToFloat(const QString& text);
// A typed number in mm: from mils when the unit system is imperial and the screen enters
// mils, else from the unit system's distance unit.
float Convert(float value, const IInputScreen& screen);
// The value to store for a typed text on that screen, as both workflows' confirmations
// take it: the number rounded to 2 decimals (ties to even), the coupling angle targets
// rescaled in imperial, every other value converted to mm.
float EnteredValue(const QString& text, const IInputScreen& screen);

// The warning of a scene change to something that is no scene.
void WarnNotScene(const QVariant& data);

// The first press of the re-measure button only asks for confirmation: false, and
// the confirmation popup is up. Once it has been asked, true.
bool ResampleConfirmed();
// The measurement starts over: not saved, no point due, every taken point cleared.
void ClearMeasurement();
// Back to the point index in data (a whole number), or -1 without one; no sample due.
void DiscardSamples(const QVariant& data);

// A table entry running a navigator's handler.
template <class N>
Actions Bind(N* navigator, ActionResult (N::*handler)(const QVariant&)) {
    return Actions{
        [navigator, handler](const QVariant& data) { return (navigator->*handler)(data); },
        nullptr};
}

// Context::DoAction with a view or a scene as data.
void DoAction(Actions::ID command, const QVariant& data = {});
void ChangeView(AppModel::ViewId view);
void GoToScene(const ScenePtr& scene);

}  // namespace Navigation
