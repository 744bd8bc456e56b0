#pragma once

#include <functional>

#include "core/dispatch/IScene.h"

// What the command handlers ask of the screens of the horizontal workflow and of
// the machine list, which live above the core. The composition installs the calls
// of the screens it made:
//
//     WorkflowScreens::Install({
//         .clearMultiPointMeasurements = [sample] { sample->multiPointMeasurements = {}; },
//         .openMultipleFeetResult = [alignment] {
//             alignment->multiFeetHandler->OpenMultipleFeetResult(); },
//         .showMachineModel = [alignment](int i) { alignment->EngineSwitcher->OnValueChanged(i); },
//         .setConfigurationReturnScene = [config](ScenePtr s) { config->returnScene = s; },
//         .setMachineListReturnScene = [list](ScenePtr s) { list->returnScene = s; },
//     });
//
// A call left empty does nothing; Reset() (also between tests) empties them all.
struct WorkflowScreens {
    // The sampling screen forgets its multipoint readings.
    std::function<void()> clearMultiPointMeasurements = {};
    // The live-alignment screen shows the result of the extra foot pairs.
    std::function<void()> openMultipleFeetResult = {};
    // The live-alignment screen's machine-type switcher shows machine model `index`.
    std::function<void(int index)> showMachineModel = {};
    // The scene the configuration screen returns to.
    std::function<void(ScenePtr scene)> setConfigurationReturnScene = {};
    // The scene the machine list returns to.
    std::function<void(ScenePtr scene)> setMachineListReturnScene = {};

    static void Install(WorkflowScreens screens);
    static void Reset();

    static void ClearMultiPointMeasurements();
    static void OpenMultipleFeetResult();
    static void ShowMachineModel(int index);
    static void SetConfigurationReturnScene(ScenePtr scene);
    static void SetMachineListReturnScene(ScenePtr scene);
};
