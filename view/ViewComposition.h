#pragma once

#include <memory>

#include "view/Cameras.h"
#include "view/zev/ZevGUIController.h"

class AppScene;
class CameraRenderer;
class QQuickWindow;
class SceneMirror;
namespace platform {
class Node;
}

// The presentation's part of a workflow scene: the camera rig bound to the scene data,
// the orchestrator (horizontal workflow) with the numeric entry's measurement scene (the
// overlay's keypad, when it has one), and the 3D view looking through the rig's main
// camera. Compose before AppScene::Start(); the
// orchestrator builds its scenes when the Context first hands it a scene.
class ViewComposition {
public:
    ViewComposition();
    ~ViewComposition();
    ViewComposition(const ViewComposition&) = delete;
    ViewComposition& operator=(const ViewComposition&) = delete;

    // Sets the Context's camera rig and orchestrator. sceneRoot must outlive this.
    // machineModel (may be null) hides its ghost units after a multipoint picture.
    void Compose(AppScene& scene, platform::Node* sceneRoot, SceneMirror& mirror,
                 Cameras::MachineModel* machineModel = nullptr);
    // Once the window stands: the rig renders its pictures with the window's 3D view.
    void AttachWindow(QQuickWindow* window);

    Cameras* cameras() const { return cameras_.get(); }
    // The horizontal orchestrator; null in the vertical workflow.
    ViewControllers::ZEV::GUIController* zevGUIController() const { return gui_.get(); }

    // Binds a rig to the references, numbers and picture sizes named in the scene data's
    // "CameraRig" object.
    static void BindCameras(Cameras& cameras, platform::Node* sceneRoot);

private:
    SceneMirror* mirror_ = nullptr;
    std::unique_ptr<CameraRenderer> renderer_;
    std::unique_ptr<Cameras> cameras_;
    std::unique_ptr<ViewControllers::ZEV::GUIController> gui_;
};
