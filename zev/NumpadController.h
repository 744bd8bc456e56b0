#pragma once

#include "view/entry/NumpadController.h"

class ZevMachineDimensionsModel;
namespace ZEV {
class ViewController;
}

namespace ViewControllers::ZEV {

// What the horizontal keypad needs of its scene: the registry's active entry screen and
// the distance-entry scene.
class NumpadScenes : public ViewControllers::NumpadController::SceneData {
public:
    // views may be null (no entry screens); it must outlive this.
    explicit NumpadScenes(::ZEV::ViewController* views) : views_(views) {}
    std::optional<ViewControllers::NumpadScreen> ActiveInputScreen() const override;
    std::shared_ptr<IMeasurementScene> MakeMeasurementScene(
        const platform::AnimationCurve& curve, std::function<void()> onStateChange) const override;

private:
    ::ZEV::ViewController* views_;
};

// The horizontal workflow's keypad: on each distance view it turns the
// measurement scene's camera to that distance and presets the value entered
// before; on the target-value views it presets the stored target and puts the
// backdrop behind the keypad.
class NumpadController : public ViewControllers::NumpadController {
    Q_OBJECT

public:
    NumpadController(AppModel* model, ZevMachineDimensionsModel* dimensions,
                     const SceneData* sceneData, QObject* parent = nullptr);

    ZevMachineDimensionsModel* machineDimensionsModel;

protected:
    void OnActiveViewChanged(AppModel::ViewId viewId) override;

private:
    // Goes to the viewpoint unless it is already current.
    void GoToIfElsewhere(const QString& perspective);
    void GoTo(const QString& perspective);
    void Place(const QString& perspective);
    void PresetHalfS2M();
    void PresetTarget(float value, bool angle);
};

}  // namespace ViewControllers::ZEV
