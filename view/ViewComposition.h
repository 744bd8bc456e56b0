#pragma once

#include <memory>

#include "view/Cameras.h"
#include "view/SceneLabels.h"
#include "view/TouchInput.h"

class AppScene;
class CameraRenderer;
class QQuickWindow;
class SceneMirror;
namespace platform {
class Node;
}

// The presentation's part of a workflow scene: the camera rig bound to the scene data, the
// 3D view looking through the rig's main camera and the labels standing in that view. Compose
// before AppScene::Start(); the workflow's composition makes its orchestrator.
class ViewComposition {
public:
    ViewComposition();
    ~ViewComposition();
    ViewComposition(const ViewComposition&) = delete;
    ViewComposition& operator=(const ViewComposition&) = delete;

    // Sets the Context's camera rig. sceneRoot must outlive this.
    // machineModel (may be null) hides its ghost units after a multipoint picture.
    void Compose(AppScene& scene, platform::Node* sceneRoot, SceneMirror& mirror,
                 Cameras::MachineModel* machineModel = nullptr);
    // Once the window stands: the rig renders its pictures with the window's 3D view.
    void AttachWindow(QQuickWindow* window);

    Cameras* cameras() const { return cameras_.get(); }
    // The dimension labels on the 3D view; made with the rig, after it in the frame.
    SceneLabels* labels() const { return labels_.get(); }
    // The fingers on the window, once it stands.
    const TouchInput& touches() const { return touches_; }

    // Binds a rig to the references, numbers and picture sizes named in the scene data's
    // "CameraRig" object.
    static void BindCameras(Cameras& cameras, platform::Node* sceneRoot);

private:
    SceneMirror* mirror_ = nullptr;
    std::unique_ptr<CameraRenderer> renderer_;
    std::unique_ptr<Cameras> cameras_;
    std::unique_ptr<SceneLabels> labels_;
    WindowTouchInput touches_;
};
