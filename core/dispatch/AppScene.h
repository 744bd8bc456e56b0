#pragma once

#include <QString>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "core/dispatch/AppController.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"

// The core objects of one workflow scene ("vy_zev" or "vy_diz") and the fixed
// order in which they come up. The composition hands the Context its ports
// (orchestrator, view registry, camera rig, connection controller, services)
// before Start(); the scene's target-value records are its own.
class AppScene {
public:
    // dimensions: the scene's dimension model for the controller (none: null).
    explicit AppScene(const QString& sceneName, MachineDimensionsModel* dimensions = nullptr);
    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;

    // All creation steps (Context, model, controller), then the start steps
    // (controller, Context).
    void Start();

    // The target-value forms' records, which the model points at.
    Models::TargetValuesFeet targetValuesFeet;
    Models::TargetValuesCoupling targetValuesCoupling;
    AppModel model;
    AppController controller;
    Context context;
};
