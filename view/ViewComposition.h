#pragma once

#include <memory>

#include "view/Cameras.h"
#include "view/SceneLabels.h"
#include "view/TouchInput.h"

class AppScene;
class CameraRenderer;
class OffscreenStage;
class QQuickWindow;
class SceneMirror;
class SceneUtilities;
namespace platform {
class Node;
}

// The presentation's part of a workflow scene: the camera rig bound to the scene data, the
// 3D view looking through the rig's main camera, the labels standing in that view and the
// small components the scene data attaches to its objects (SceneUtilities). Compose before
// AppScene::Start(); the workflow's composition makes its orchestrator.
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
    // Once the window stands: the rig renders its pictures offscreen, with the window's QML
    // engine.
    void AttachWindow(QQuickWindow* window);
    // Before the window and its engine go: the rig renders no more pictures.
    void DetachWindow();

    Cameras* cameras() const { return cameras_.get(); }
    const SceneUtilities* utilities() const { return utilities_.get(); }
    // The dimension labels on the 3D view; made with the rig, after it in the frame.
    SceneLabels* labels() const { return labels_.get(); }
    // The fingers on the window, once it stands.
    const TouchInput& touches() const { return touches_; }

    // Binds a rig to the references, numbers and picture sizes named in the scene data's
    // "CameraRig" object.
    static void BindCameras(Cameras& cameras, platform::Node* sceneRoot);

private:
    SceneMirror* mirror_ = nullptr;
    // The renderer holds the mirror the stage's scene shows: the stage goes first.
    std::unique_ptr<CameraRenderer> renderer_;
    std::unique_ptr<OffscreenStage> stage_;
    std::unique_ptr<Cameras> cameras_;
    std::unique_ptr<SceneLabels> labels_;
    // After the rig: they follow what it turned in the same frame.
    std::unique_ptr<SceneUtilities> utilities_;
    WindowTouchInput touches_;
};
