#pragma once

#include "core/dispatch/IScene.h"

// The scenes of a workflow's scene orchestrator as the command handlers reach them.
// The workflow's orchestrator implements it next to IGUIController; the handlers
// reach it through Context::GetGUIScenes().
class IGUIScenes {
public:
    // The scenes the handlers go to. The vertical workflow has Measurement, Shims,
    // Alignment and PdfReport only.
    enum class Scene {
        Review,
        Softfoot,
        Measurement,
        Sample,
        FeetLockAlignment,
        FeetlockShims,
        Shims,
        Alignment,
        Result,
        TargetValuesFeet,
        TargetValuesCoupling,
        PdfReport,
        Configuration,
        MachineList,
    };

    // Viewpoints the handlers move a scene's camera to: the measurement scene's two
    // stationary-foot distances and the soft-foot scene's overview.
    enum class Viewpoint {
        FootStationaryToFoot,
        FootStationaryToFootStationary,
        SoftfootOverView,
    };

    virtual ~IGUIScenes() = default;

    // The workflow's scene of that kind; null when it has none.
    virtual ScenePtr GetScene(Scene scene) const = 0;
    // The viewpoint in its scene (measurement or soft-foot); null when absent.
    virtual PerspectivePtr GetPerspective(Viewpoint viewpoint) const = 0;
    // Whether scene is of the type of that kind of scene (or derives from it), as
    // opposed to being the workflow's one instance.
    virtual bool IsSceneOf(const IScene& scene, Scene kind) const = 0;
};
