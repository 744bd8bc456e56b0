/*
 * Answers questions about the workflow by looking up the model and scenes on every call, keeping
 * no state of its own.
 */
#include "core/formats/InputContext.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIScenes.h"

namespace InputContext {

bool IsMetric() {
    return AppModel::IsMetric();
}

// A plain int spares callers the AppModel header; ValidatableInput compares it with its range 25
// to 36.
int ActiveView() {
    const AppModel* model = Context::GetModel();
    return static_cast<int>(model ? model->activeView() : AppModel::ViewId::UNDEFINED);
}

bool IsTargetValueScene() {
    const AppModel* model = Context::GetModel();
    const IGUIScenes* scenes = Context::GetGUIScenes();
    const ScenePtr scene = model ? model->activeScene() : nullptr;
    if (!scene || !scenes)
        return false;
    return scenes->IsSceneOf(*scene, IGUIScenes::Scene::TargetValuesCoupling) ||
           scenes->IsSceneOf(*scene, IGUIScenes::Scene::TargetValuesFeet);
}

}  // namespace InputContext
