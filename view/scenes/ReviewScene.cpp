/*
 * Sets up two viewpoints for the scene, one created in code and one looked up by path, and passes
 * each completed transition on to the model once the base class has handled it.
 */
#include "view/scenes/ReviewScene.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "view/SceneObjects.h"

ReviewScene::ReviewScene(platform::AnimationCurve curve,
                         std::function<void()> onStateChangeCallback) {
    Initialize(std::move(curve), std::move(onStateChangeCallback));
}

void ReviewScene::Initialize(platform::AnimationCurve curve,
                             std::function<void()> onStateChangeCallback) {
    WorkflowScene::Initialize(std::move(curve), std::move(onStateChangeCallback));
    ProgramStart =
        SceneObjects::AddPerspective(SceneObjects::Create(QStringLiteral("ProgramStart")));
    Main = PerspectiveAt(u"start");
    AddPerspective(ProgramStart);
    AddPerspective(Main);
}

void ReviewScene::OnTransitionComplete() {
    WorkflowScene::OnTransitionComplete();
    // The model may be absent, in which case only the base handling takes place.
    if (AppModel* model = Context::GetModel())
        model->OnTransitionCompleteInvoke(this);
}
