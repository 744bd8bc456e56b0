#pragma once

#include <functional>

// The workflow state that the unit helpers and the numpad text rules read. The model owns
// these values; when a workflow scene starts, the composition root installs functions that
// read its AppModel:
//
//     InputContext::Install({
//         .isMetric = [model] { return model->IsMetric(); },
//         .activeView = [model] { return int(model->activeView()); },
//         .isTargetValueScene = [model] { return <active scene is the horizontal
//                                           target-value coupling or feet scene>; },
//     });
//
// and calls InputContext::Reset() when the scene ends. Members left empty keep their
// defaults: metric, view UNDEFINED (0), not a target-value scene. Tests install their own.
struct InputContext {
    std::function<bool()> isMetric = {};
    // The number of the model's active AppModel::ViewId.
    std::function<int()> activeView = {};
    // True while the active scene is the horizontal workflow's target-value coupling or
    // feet scene (the vertical workflow has none).
    std::function<bool()> isTargetValueScene = {};

    static void Install(InputContext context);
    static void Reset();

    static bool IsMetric();
    static int ActiveView();
    static bool IsTargetValueScene();
};
