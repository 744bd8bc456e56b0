#pragma once

#include <QStringView>
#include <functional>

#include "core/dispatch/NullScene.h"
#include "platform/AnimationCurve.h"
#include "view/Scene.h"

// The scenes of the workflow screens. Each is made by its screen controller with the
// controller's easing curve and state callback, takes the running camera rig, and finds
// its perspectives and transitions in the loaded scene data by fixed paths.
class WorkflowScene : public Scene {
public:
    WorkflowScene() = default;
    WorkflowScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback) {
        Initialize(std::move(curve), std::move(onStateChangeCallback));
    }
    // The base initialisation with the running camera rig.
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    // The perspective of the object at the path; null when either is missing.
    static PerspectivePtr PerspectiveAt(QStringView path);
    // The transition of the object at the path with its actions bound to this scene; null
    // when either is missing.
    TransitionPtr BoundTransitionAt(QStringView path);

protected:
    // The base initialisation and the scene's one perspective, which it returns.
    PerspectivePtr InitializeWith(platform::AnimationCurve curve,
                                  std::function<void()> onStateChangeCallback, QStringView path);
};

// Scenes without perspectives of their own: the camera stays where the transition that
// enters them leaves it.
class ResultScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
    explicit ResultScene(std::function<void()> onStateChangeCallback)
        : WorkflowScene({}, std::move(onStateChangeCallback)) {}
};

class MachineListScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
};

class PdfReportScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
};

class ToleranceScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
};
