#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "core/ports/IGUIScenes.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/GUIController.h"
#include "view/ISceneOwner.h"
#include "view/entry/NumpadController.h"
#include "view/scenes/FeetLockShimsScene.h"
#include "view/scenes/MeasurementScene.h"
#include "view/scenes/ReviewScene.h"
#include "view/scenes/SampleScene.h"
#include "view/scenes/ShimsScene.h"
#include "view/scenes/SoftfootScene.h"
#include "view/scenes/TargetValuesFeetScene.h"
#include "view/scenes/WorkflowScenes.h"

namespace ViewControllers::ZEV {

// The horizontal workflow's scene orchestrator. When it is created every screen
// controller builds its scene, then the named scene-to-scene transitions are found under
// Root. On each change of the model's active scene it exits the previous scene, picks the
// transition for the (new, previous) pair and enters the new scene with it; every
// transition reports its start and completion to the scene it enters.
class GUIController : public ViewControllers::GUIController, public IGUIScenes {
    Q_OBJECT

public:
    static inline const QString Root = QStringLiteral("Scene2Scene");
    static inline const QString FlippedRoot = QStringLiteral("Scene2Scene_Flipped");

    explicit GUIController(QObject* parent = nullptr);
    ~GUIController() override;

    // The running workflow's orchestrator when it is this one.
    static GUIController* Running();
    // Makes a scene and stores it in the property of the running orchestrator (if any).
    template <class S, class... Args>
    static std::shared_ptr<S> MakeScene(std::shared_ptr<S> GUIController::*property,
                                        Args&&... args) {
        auto scene = std::make_shared<S>(std::forward<Args>(args)...);
        if (GUIController* gui = Running())
            gui->*property = scene;
        return scene;
    }

    // Scene data: the screen controllers.
    ISceneOwner* ReviewController = nullptr;
    ISceneOwner* SoftfootController = nullptr;
    ViewControllers::NumpadController* NumpadController = nullptr;
    ISceneOwner* SampleController = nullptr;
    ISceneOwner* FeetLockAlignmentController = nullptr;
    ISceneOwner* _resultViewController = nullptr;
    ISceneOwner* ShimsController = nullptr;
    ISceneOwner* AlignmentController = nullptr;
    ISceneOwner* FeetlockShimsController = nullptr;
    ISceneOwner* _targetValuesFeetController = nullptr;
    ISceneOwner* _targetValuesCouplingController = nullptr;
    ISceneOwner* PdfReportController = nullptr;
    ISceneOwner* ConfigurationController = nullptr;
    ISceneOwner* MachineListController = nullptr;
    ISceneOwner* TolerancePanel = nullptr;
    // Scene data: the object LookAtCoupling turns.
    QPointer<platform::Node> transform;

    // The scenes, filled by the screen controllers (the measurement scene from the
    // numeric entry's answer).
    std::shared_ptr<::ReviewScene> ReviewScene;
    std::shared_ptr<::SoftfootScene> SoftfootScene;
    std::shared_ptr<::MeasurementScene> MeasurementScene;
    std::shared_ptr<::ToleranceScene> ToleranceScene;
    std::shared_ptr<::SampleScene> SampleScene;
    std::shared_ptr<::FeetLockAlignmentScene> FeetLockAlignmentScene;
    std::shared_ptr<::FeetLockShimsScene> FeetlockShimsScene;
    std::shared_ptr<::ZEV::ShimsScene> ShimsScene;
    std::shared_ptr<::ZEV::AlignmentScene> AlignmentScene;
    std::shared_ptr<::ResultScene> ResultScene;
    std::shared_ptr<::TargetValuesFeetScene> TargetValuesFeetScene;
    std::shared_ptr<::TargetValuesCouplingScene> TargetValuesCouplingScene;
    std::shared_ptr<::PdfReportScene> PdfReportScene;
    std::shared_ptr<::ConfigurationScene> ConfigurationScene;
    std::shared_ptr<::MachineListScene> MachineListScene;

    // The named transitions (InitializeTransitions).
    TransitionPtr Null2Review, Review2Softfoot, Review2Measurement, Review2TargetValuesFeet,
        Review2Sample, Config2Measurement, TargetValuesFeet2Review, TargetValuesFeet2Result,
        TargetValuesFeet2MeasurementFs2Fs, TargetValuesFeet2MeasurementFs2F,
        Configuration2MeasurementFs2F, Review2Config, Config2Review, Result2Config, Config2Result,
        Shims2Config, Config2Shims, Softfoot2Review, Measurements2Review,
        Measurement2TargetValuesFeet, Measurement2FeetLockShims, Measurements2Config,
        Measurements2TargetValuesFeet, Sample2Review, Sample2Shims, Shims2Review, Shims2Measurement,
        Shims2FeetlockShims, FeetlockShims2Shims;
    // Scene data: the flip moves.
    TransitionPtr FlipScreen, FlipShims, FlipConfiguration;

    // Every screen controller's scene in the fixed order, then the transitions under Root.
    void Create() override;
    // Looks the named transitions up under root and binds each to its scene.
    void InitializeTransitions(const QString& root);
    void HandleTransition(QObject* sender, ScenePtr activeScene) override;

    // Rebuilds the transitions for the side the screen is being turned to and plays the
    // flip move on the scene on screen, fully or on from the swipe's fraction.
    void FLipScreen();
    // Only the rebuild.
    void FlipScreenLimited();
    // Turns transform towards the world origin every 0.02 s for 1 s.
    platform::Routine LookAtCoupling();
    void ZoomIn() {}
    void ZoomOut() {}

    // IGUIScenes
    ScenePtr GetScene(Scene scene) const override;
    PerspectivePtr GetPerspective(Viewpoint viewpoint) const override;
    bool IsSceneOf(const IScene& scene, Scene kind) const override;

private:
    // The previous scene exits, the new one enters with the transition and is recorded.
    void change(const ScenePtr& scene, const TransitionPtr& transition, bool exitPrevious = true);
    // The same, with the transition chosen after the exit.
    void changeAfterExit(const ScenePtr& scene, const std::function<TransitionPtr()>& choose);
    void logAndRecord(const ScenePtr& scene);
    void rebuild(bool reversed);
};

}  // namespace ViewControllers::ZEV
