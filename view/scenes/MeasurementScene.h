#pragma once

#include <QString>

#include "view/scenes/WorkflowScenes.h"

// The distance-entry scene: one perspective per machine distance, and the camera moves
// between neighbouring distances. The spacer-shaft perspectives are the S-M and C-M ones
// again, so their later places in the list are never current.
class MeasurementScene : public WorkflowScene {
public:
    MeasurementScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    void InitializePerspectives();
    // Replaces the transitions with those found under "Transitions/" + root ("Measurement",
    // or "Measurement_Flipped" on a turned screen).
    void InitializeTransitions(const QString& root);
    // The transition at the path, bound to this scene; null when missing.
    TransitionPtr GetTransitionFromName(const QString& path);
    // The object with that name; a new empty one when there is none.
    platform::Node* GetCameraTargetFromName(const QString& name);

    PerspectivePtr StationaryToMovable;
    PerspectivePtr CenterToMovable;
    PerspectivePtr MovableToFoot;
    PerspectivePtr FootToFoot;
    PerspectivePtr FootStationaryToFoot;
    PerspectivePtr FootStationaryToFootStationary;
    PerspectivePtr SpacerShaft;
    PerspectivePtr SpacerShaftToMovable;
    PerspectivePtr MultiFoot0ToFoot1, MultiFoot1ToFoot2, MultiFoot2ToFoot3, MultiFoot3ToFoot4,
        MultiFoot4ToFoot5;
    PerspectivePtr MultiFoot0ToFoot1B, MultiFoot1ToFoot2B, MultiFoot2ToFoot3B;
};
