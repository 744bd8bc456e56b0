#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/AnimationCurve.h"
#include "view/ISceneOwner.h"
#include "view/zev/ZevGUIController.h"

// A horizontal screen controller's scene: made with the controller's easing curve and
// state callback when the orchestrator builds its scenes, kept, and stored in the
// orchestrator's property for it.
template <class S>
class ZevSceneOwner : public ISceneOwner {
public:
    using Property = std::shared_ptr<S> ViewControllers::ZEV::GUIController::*;

    explicit ZevSceneOwner(Property property) : property_(property) {}

    platform::AnimationCurve TransitionSpeed = platform::AnimationCurve::easeInOut(0, 0, 1, 1);

    ScenePtr InitializeScene() override {
        if constexpr (std::is_constructible_v<S, platform::AnimationCurve, std::function<void()>>)
            scene_ = ViewControllers::ZEV::GUIController::MakeScene(
                property_, TransitionSpeed, [this] { OnSceneStateChanged(); });
        else
            scene_ = ViewControllers::ZEV::GUIController::MakeScene(property_);
        return scene_;
    }
    std::shared_ptr<S> GetScene() const { return scene_; }

protected:
    // The scene's state callback: the screen shows or hides its panels from the state.
    virtual void OnSceneStateChanged() {}

private:
    Property property_;
    std::shared_ptr<S> scene_;
};

// A screen that is filled and shown once its scene has arrived and hidden as it leaves.
template <class S>
class EnterExitSceneOwner : public ZevSceneOwner<S> {
public:
    explicit EnterExitSceneOwner(typename ZevSceneOwner<S>::Property property)
        : ZevSceneOwner<S>(property) {
        this->TransitionSpeed = platform::AnimationCurve::linear(0, 0, 1, 1);
    }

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
