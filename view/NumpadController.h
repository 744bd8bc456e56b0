#pragma once

#include <memory>

#include "platform/AnimationCurve.h"
#include "view/ISceneOwner.h"
#include "view/scenes/MeasurementScene.h"

namespace ViewControllers {

// The numeric keypad of the entry views. It owns the distance-entry scene, whose camera
// turns to the dimension being entered.
class NumpadController : public ISceneOwner {
public:
    platform::AnimationCurve TransitionSpeed = platform::AnimationCurve::easeInOut(0, 0, 1, 1);
    std::shared_ptr<::MeasurementScene> MeasurementScene;

    // Makes the measurement scene (the orchestrator stores the answer).
    ScenePtr InitializeScene() override;
    std::shared_ptr<::MeasurementScene> GetScene() const { return MeasurementScene; }

protected:
    // The measurement scene's state callback.
    virtual void UpdateUI() {}
};

namespace ZEV {
class NumpadController : public ViewControllers::NumpadController {};
}  // namespace ZEV

}  // namespace ViewControllers
