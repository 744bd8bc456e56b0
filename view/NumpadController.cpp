/*
 * Builds the measurement scene and keeps a share of it; the scene's callback captures this keypad
 * unowned.
 */
#include "view/NumpadController.h"

namespace ViewControllers {

ScenePtr NumpadController::InitializeScene() {
    MeasurementScene =
        std::make_shared<::MeasurementScene>(TransitionSpeed, [this] { UpdateUI(); });
    return MeasurementScene;
}

}  // namespace ViewControllers
