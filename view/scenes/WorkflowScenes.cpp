/*
 * Supplies the shared start-up and the lookups of the workflow scenes: a path is resolved to a
 * scene object and then to the perspective or transition on it.
 */
#include "view/scenes/WorkflowScenes.h"

#include "core/dispatch/Context.h"
#include "core/dispatch/Transition.h"
#include "view/SceneObjects.h"

void WorkflowScene::Initialize(platform::AnimationCurve curve,
                               std::function<void()> onStateChangeCallback) {
    Scene::Initialize(std::move(curve), Context::GetCameras(), std::move(onStateChangeCallback));
}

PerspectivePtr WorkflowScene::PerspectiveAt(QStringView path) {
    return SceneObjects::PerspectiveOf(SceneObjects::Find(path));
}

TransitionPtr WorkflowScene::BoundTransitionAt(QStringView path) {
    TransitionPtr transition = SceneObjects::TransitionOf(SceneObjects::Find(path));
    // A path that leads to no transition binds nothing, and the caller gets null.
    if (transition)
        BindTransition(*transition);
    return transition;
}

PerspectivePtr WorkflowScene::InitializeWith(platform::AnimationCurve curve,
                                             std::function<void()> onStateChangeCallback,
                                             QStringView path) {
    // The base is set up first; the perspective added is also returned, so SampleScene can keep it
    // as Main.
    WorkflowScene::Initialize(std::move(curve), std::move(onStateChangeCallback));
    PerspectivePtr perspective = PerspectiveAt(path);
    AddPerspective(perspective);
    return perspective;
}
