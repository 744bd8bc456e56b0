#pragma once

#include <QObject>

#include "core/dispatch/IScene.h"

// The scene orchestrator as the composition root sees it: it turns a change of
// the model's active scene into the camera move to the new scene.
class IGUIController {
public:
    virtual ~IGUIController() = default;
    // sender: whoever reports the change (the model, or the Context at start).
    virtual void HandleTransition(QObject* sender, ScenePtr activeScene) = 0;
};
