#pragma once

#include <QString>

#include "view/entry/IMeasurementScene.h"
#include "view/scenes/WorkflowScenes.h"

// The distance-entry scene: one perspective per machine distance, and the camera moves
// between neighbouring distances. The spacer-shaft perspectives are the S-M and C-M ones
// again, so their later places in the list are never current.
class MeasurementScene : public WorkflowScene,
                         public IMeasurementScene,
                         public std::enable_shared_from_this<MeasurementScene> {
public:
    MeasurementScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    // For the numeric entry, which builds the scene with its curve and state callback.
    static std::shared_ptr<IMeasurementScene> Make(const platform::AnimationCurve& curve,
                                                   std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    void InitializePerspectives();
    // Replaces the transitions with those found under "Transitions/" + root ("Measurement",
    // or "Measurement_Flipped" on a turned screen).
    void InitializeTransitions(const QString& root);
    // The transition at the path, bound to this scene; null when missing.
    TransitionPtr GetTransitionFromName(const QString& path);
    // The object with that name; a new empty one when there is none.
    platform::Node* GetCameraTargetFromName(const QString& name);

    // IMeasurementScene: the perspectives by their property names ("StationaryToMovable");
    // a perspective with two names answers to its first.
    ScenePtr Scene() override { return shared_from_this(); }
    QString CurrentPerspectiveName() override;
    void GoToPerspective(const QString& name) override;
    void SetCurrentPerspective(const QString& name) override;
    void FinishMove() override { FinishTransition(); }
    using WorkflowScene::GoToPerspective;
    using WorkflowScene::SetCurrentPerspective;
    PerspectivePtr PerspectiveNamed(const QString& name) const;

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
