#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/AnimationCurve.h"
#include "view/ISceneOwner.h"
#include "view/ScreenTable.h"

// A screen controller's scene: made with the controller's easing curve and
// state callback when the orchestrator builds its scenes (from the controller's row of the
// screen table), and kept.
template <class S>
class SceneOwner : public ISceneOwner {
public:
    platform::AnimationCurve TransitionSpeed = platform::AnimationCurve::easeInOut(0, 0, 1, 1);

    ScenePtr InitializeScene() override {
        if constexpr (std::is_constructible_v<S, platform::AnimationCurve, std::function<void()>>)
            scene_ = std::make_shared<S>(TransitionSpeed, [this] { OnSceneStateChanged(); });
        else
            scene_ = std::make_shared<S>();
        return scene_;
    }
    std::shared_ptr<S> GetScene() const { return scene_; }

    // This screen's row: its scene is this controller's; panel is what it draws.
    ViewControllers::ScreenRow Row(QString name, std::optional<IGUIScenes::Scene> kind,
                                   QList<AppModel::ViewId> views = {},
                                   ViewControllers::ScreenPanel panel = {}) {
        return ViewControllers::ScreenRow::Of<S>(
            std::move(name), kind, [this] { return InitializeScene(); }, std::move(views),
            std::move(panel));
    }

protected:
    // The scene's state callback: the screen shows or hides its panels from the state.
    virtual void OnSceneStateChanged() {}

private:
    std::shared_ptr<S> scene_;
};

// A screen that is filled and shown once its scene has arrived and hidden as it leaves.
template <class S>
class EnterExitSceneOwner : public SceneOwner<S> {
public:
    EnterExitSceneOwner() { this->TransitionSpeed = platform::AnimationCurve::linear(0, 0, 1, 1); }

    virtual void OnEnter() {}
    virtual void OnExit() {}

protected:
    void OnSceneStateChanged() override {
        const SceneState state = this->GetScene()->GetSceneState();
        if (state == SceneState::Exiting)
            OnExit();
        else if (state == SceneState::Active)
            OnEnter();
    }
};
