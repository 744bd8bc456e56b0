#pragma once

#include <QHash>
#include <QPointer>
#include <QStringView>
#include <functional>
#include <memory>

#include "core/ports/IGUIScenes.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/GUIController.h"
#include "view/ScreenTable.h"
#include "view/scenes/MeasurementScene.h"
#include "view/scenes/ReviewScene.h"
#include "view/scenes/SampleScene.h"
#include "zev/IScreenFlip.h"
#include "zev/scenes/FeetLockShimsScene.h"
#include "zev/scenes/ShimsScene.h"
#include "zev/scenes/SoftfootScene.h"
#include "zev/scenes/TargetValuesFeetScene.h"
#include "zev/scenes/ZevScenes.h"

namespace ViewControllers::ZEV {

// The horizontal workflow's scene orchestrator. When it is created every row of its
// screen table builds its scene, then the named scene-to-scene moves are found under
// Root. On each change of the model's active scene it exits the previous scene, picks the
// transition for the (new, previous) pair and enters the new scene with it; every
// transition reports its start and completion to the scene it enters.
class GUIController : public ViewControllers::GUIController, public IGUIScenes, public IScreenFlip {
    Q_OBJECT

public:
    static inline const QString Root = QStringLiteral("Scene2Scene");
    static inline const QString FlippedRoot = QStringLiteral("Scene2Scene_Flipped");

    explicit GUIController(QObject* parent = nullptr);

    // The screens, one row each, added by the workflow folders before the scenes are built.
    ViewControllers::ScreenTable& Screens() { return screens_; }
    const ViewControllers::ScreenTable& Screens() const { return screens_; }
    // Scene data: the object LookAtCoupling turns.
    QPointer<platform::Node> transform;

    // The scenes, as the screen table built them (the measurement scene by the numeric
    // entry's row); null before the build or without the row.
    std::shared_ptr<::ReviewScene> ReviewScene() const { return sceneAs<::ReviewScene>(); }
    std::shared_ptr<::SoftfootScene> SoftfootScene() const { return sceneAs<::SoftfootScene>(); }
    std::shared_ptr<::MeasurementScene> MeasurementScene() const {
        return sceneAs<::MeasurementScene>();
    }
    std::shared_ptr<::ToleranceScene> ToleranceScene() const { return sceneAs<::ToleranceScene>(); }
    std::shared_ptr<::SampleScene> SampleScene() const { return sceneAs<::SampleScene>(); }
    std::shared_ptr<::FeetLockAlignmentScene> FeetLockAlignmentScene() const {
        return sceneAs<::FeetLockAlignmentScene>();
    }
    std::shared_ptr<::FeetLockShimsScene> FeetlockShimsScene() const {
        return sceneAs<::FeetLockShimsScene>();
    }
    std::shared_ptr<::ZEV::ShimsScene> ShimsScene() const { return sceneAs<::ZEV::ShimsScene>(); }
    std::shared_ptr<::ZEV::AlignmentScene> AlignmentScene() const {
        return sceneAs<::ZEV::AlignmentScene>();
    }
    std::shared_ptr<::ResultScene> ResultScene() const { return sceneAs<::ResultScene>(); }
    std::shared_ptr<::TargetValuesFeetScene> TargetValuesFeetScene() const {
        return sceneAs<::TargetValuesFeetScene>();
    }
    std::shared_ptr<::TargetValuesCouplingScene> TargetValuesCouplingScene() const {
        return sceneAs<::TargetValuesCouplingScene>();
    }
    std::shared_ptr<::PdfReportScene> PdfReportScene() const { return sceneAs<::PdfReportScene>(); }
    std::shared_ptr<::ConfigurationScene> ConfigurationScene() const {
        return sceneAs<::ConfigurationScene>();
    }
    std::shared_ptr<::MachineListScene> MachineListScene() const {
        return sceneAs<::MachineListScene>();
    }

    // A named move (Null2Review, ..., and the flip moves FlipScreen, FlipShims and
    // FlipConfiguration) as last looked up; null when the scene data has none.
    TransitionPtr GetTransition(QStringView name) const;

    // Every screen's scene in table order, then the transitions under Root.
    void Create() override;
    // Looks the named moves up under root and binds each to the scene it enters.
    void InitializeTransitions(const QString& root);
    void HandleTransition(QObject* sender, ScenePtr activeScene) override;

    // Rebuilds the transitions for the side the screen is being turned to and plays the
    // flip move on the scene on screen, fully or on from the swipe's fraction.
    void FLipScreen();
    // The one way a screen's flip button or swipe turns the screen: turns the model's
    // ScreenFlipped, tells OnScreenFlip, then plays the flip. A button plays the whole move
    // (a swipe springing back is dropped); a swipe goes on from its fraction.
    void FlipScreenButton() override;
    void FlipScreenFromSwipe() override;
    // Only the rebuild.
    void FlipScreenLimited();
    // Turns transform towards the world origin every 0.02 s for 1 s.
    platform::Routine LookAtCoupling();
    void ZoomIn() {}
    void ZoomOut() {}

signals:
    // The screen was turned; what shows a unit on either side swaps it.
    void OnScreenFlip();

public:
    // IGUIScenes
    ScenePtr GetScene(Scene scene) const override;
    PerspectivePtr GetPerspective(Viewpoint viewpoint) const override;
    bool IsSceneOf(const IScene& scene, Scene kind) const override;

private:
    template <class S>
    std::shared_ptr<S> sceneAs() const {
        return screens_.template SceneAs<S>();
    }
    // The named move; the name must be one of the move table's.
    TransitionPtr move(QStringView name) const;
    // The previous scene exits, the new one enters with the transition and is recorded.
    void change(const ScenePtr& scene, const TransitionPtr& transition, bool exitPrevious = true);
    // The same, with the transition chosen after the exit.
    void changeAfterExit(const ScenePtr& scene, const std::function<TransitionPtr()>& choose);
    void logAndRecord(const ScenePtr& scene);
    void rebuild(bool reversed);

    ViewControllers::ScreenTable screens_;
    QHash<QString, TransitionPtr> moves_;
};

}  // namespace ViewControllers::ZEV
