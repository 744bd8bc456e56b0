/*
 * Keeps one shared set of callbacks and forwards each static call to the matching one, dropping
 * the call when that callback is empty. Install replaces the whole set, so a callback left out of
 * the new set becomes empty.
 */
#include "core/navigators/WorkflowScreens.h"

#include <utility>

#include "platform/StaticValue.h"

namespace {

WorkflowScreens& current() {
    static platform::StaticValue<WorkflowScreens> screens;
    return screens.value;
}

template <class Fn, class... Args>
void callIfSet(const Fn& fn, Args&&... args) {
    if (fn)
        fn(std::forward<Args>(args)...);
}

}  // namespace

// Whatever the callbacks capture is held until the next Install or Reset.
void WorkflowScreens::Install(WorkflowScreens screens) {
    current() = std::move(screens);
}

void WorkflowScreens::Reset() {
    current() = {};
}

void WorkflowScreens::ClearMultiPointMeasurements() {
    callIfSet(current().clearMultiPointMeasurements);
}

void WorkflowScreens::OpenMultipleFeetResult() {
    callIfSet(current().openMultipleFeetResult);
}

void WorkflowScreens::ShowMachineModel(int index) {
    callIfSet(current().showMachineModel, index);
}

void WorkflowScreens::SetConfigurationReturnScene(ScenePtr scene) {
    callIfSet(current().setConfigurationReturnScene, std::move(scene));
}

void WorkflowScreens::SetMachineListReturnScene(ScenePtr scene) {
    callIfSet(current().setMachineListReturnScene, std::move(scene));
}
