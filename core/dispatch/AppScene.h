#pragma once

#include <QString>

#include "core/dispatch/AppController.h"
#include "core/model/AppModel.h"
#include "core/dispatch/Context.h"

// The core objects of one workflow scene ("vy_zev" or "vy_diz") and the fixed
// order in which they come up. The composition sets the scene's other references
// (Context's orchestrator, view registry, camera rig and connection controller,
// the controller's dimension model, the model's target-value records) before
// Start().
class AppScene {
public:
    explicit AppScene(const QString& sceneName);
    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;

    // All creation steps (Context, model, controller), then the start steps
    // (controller, Context).
    void Start();

    AppModel model;
    AppController controller;
    Context context;
};
