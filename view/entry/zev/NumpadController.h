#pragma once

#include "view/entry/NumpadController.h"

class ZevMachineDimensionsModel;

namespace ViewControllers::ZEV {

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
