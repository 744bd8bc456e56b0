#pragma once

#include <QString>

#include "core/dispatch/IScene.h"

// The distance-input scene as the keypad moves its camera: viewpoints by their
// names in the scene ("StationaryToMovable", "CenterToMovable", ...).
class IMeasurementScene {
public:
    virtual ~IMeasurementScene() = default;

    // The scene itself, as the model and the orchestrator hold it.
    virtual ScenePtr Scene() = 0;
    // The name of the current viewpoint; empty when there is none.
    virtual QString CurrentPerspectiveName() = 0;
    // Moves the camera to the viewpoint (a jump without a transition).
    virtual void GoToPerspective(const QString& name) = 0;
    // Makes the viewpoint current without moving the camera.
    virtual void SetCurrentPerspective(const QString& name) = 0;
    // Ends a camera move under way at once at its viewpoint: the camera can then be
    // placed without the move taking it back.
    virtual void FinishMove() = 0;
};
