#include "diz/GUIController.h"

#include "core/dispatch/NullScene.h"

namespace DIZ {

GUIController::GUIController(QObject* parent) : ViewControllers::GUIController(nullptr, parent) {}

void GUIController::InitializeScenes() {
    screens_.Build();
    PreviousScene = std::make_shared<NullScene>();
}

bool GUIController::Enters(const IScene& scene) const {
    return dynamic_cast<const NullScene*>(&scene) != nullptr || IsSceneOf(scene, Scene::Shims) ||
           IsSceneOf(scene, Scene::Alignment) || IsSceneOf(scene, Scene::PdfReport);
}

void GUIController::HandleTransition(QObject*, ScenePtr activeScene) {
    EnsureStarted();
    if (!activeScene) {
        PreviousScene = nullptr;
        return;
    }
    // The scene before is left on every change, also for a scene that is only remembered
    // (the measurement scene): else a report left for the distance entry would stay up.
    const bool enters = Enters(*activeScene);
    if (PreviousScene && (enters || PreviousScene != activeScene))
        PreviousScene->ExitScene();
    if (enters)
        activeScene->EnterScene(nullptr);
    PreviousScene = activeScene;
}

}  // namespace DIZ
