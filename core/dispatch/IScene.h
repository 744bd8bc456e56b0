#pragma once

#include <QList>
#include <QMetaType>
#include <QtGlobal>
#include <memory>

#include "core/dispatch/Perspective.h"

class Transition;

enum class SceneState : qint32 {
    Inactive = 0,
    Active = 1,
    Idle = 2,
    Entering = 3,
    Transitioning = 4,
    Exiting = 5,
};

using PerspectivePtr = std::shared_ptr<Perspective>;
using TransitionPtr = std::shared_ptr<Transition>;

// One logical screen of the 3D view: an ordered list of camera viewpoints and the
// camera moves between them. Scenes are shared: the model, the screen controllers
// and the command data all hold the same scene.
class IScene {
public:
    virtual ~IScene() = default;

    virtual PerspectivePtr GetNextPerspective() = 0;
    virtual PerspectivePtr GetPreviousPerspective() = 0;
    virtual PerspectivePtr GetPerspectiveAtIndex(int index) = 0;
    virtual QList<PerspectivePtr> GetPerspectives() = 0;
    virtual SceneState GetSceneState() = 0;
    // Returns the state before the call.
    virtual SceneState SetSceneState(SceneState newState) = 0;
    virtual void GoToNextPerspective() = 0;
    virtual void GoToPreviousPerspective() = 0;
    virtual void GoToPerspective(PerspectivePtr perspective) = 0;
    virtual TransitionPtr FindTransition(PerspectivePtr fromPerspective,
                                         PerspectivePtr toPerspective) = 0;
    virtual void StartTransition(TransitionPtr transition) = 0;
    virtual void EnterScene(TransitionPtr transition) = 0;
    virtual void EnterSceneSpecialStartTime(TransitionPtr transition, float value) = 0;
    virtual void EnterSceneSpecialStartTimeAndDuration(TransitionPtr transition, float value,
                                                       float dur) = 0;
    virtual void ExitScene() = 0;
    virtual bool IsReady() = 0;
    virtual void OnTransitionStart() = 0;
    virtual void OnTransitionComplete() = 0;
    virtual bool IsInTransition() = 0;
};

using ScenePtr = std::shared_ptr<IScene>;
Q_DECLARE_METATYPE(ScenePtr)
