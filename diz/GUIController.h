#pragma once

#include <memory>

#include "core/ports/IGUIScenes.h"
#include "view/GUIController.h"
#include "view/ScreenTable.h"

namespace DIZ {

// The vertical workflow's scene orchestrator. When it is created every row of its screen
// table builds its scene, in table order: the numeric entry's measurement scene, the
// shims and live-alignment scenes, then the PDF report's, which the report folder adds.
// On each change of the model's active scene it exits the scene before and, for a scene
// it enters (the empty scene, shims, live alignment, report), enters the new one with no
// camera move. Every other view shares the empty scene, in which the screens move the
// camera themselves.
class GUIController : public ViewControllers::GUIController, public IGUIScenes {
    Q_OBJECT

public:
    explicit GUIController(QObject* parent = nullptr);

    // The screens, one row each, added by the workflow folders before the scenes are built.
    ViewControllers::ScreenTable& Screens() { return screens_; }
    const ViewControllers::ScreenTable& Screens() const { return screens_; }

    // The scenes as the table built them; null before the build or without the row.
    ScenePtr MeasurementScene() const { return screens_.SceneOf(Scene::Measurement); }
    ScenePtr ShimsScene() const { return screens_.SceneOf(Scene::Shims); }
    ScenePtr AlignmentScene() const { return screens_.SceneOf(Scene::Alignment); }
    ScenePtr PdfReportScene() const { return screens_.SceneOf(Scene::PdfReport); }

    // Every row's scene in table order; the scene before is a new empty scene.
    void InitializeScenes() override;
    // The vertical workflow asks for no permissions at its start.
    void Start() override {}
    void HandleTransition(QObject* sender, ScenePtr activeScene) override;

    // IGUIScenes
    ScenePtr GetScene(Scene scene) const override { return screens_.SceneOf(scene); }
    // The flange workflow has no foot or soft-foot viewpoints.
    PerspectivePtr GetPerspective(Viewpoint) const override { return nullptr; }
    bool IsSceneOf(const IScene& scene, Scene kind) const override {
        return screens_.IsSceneOf(scene, kind);
    }

private:
    // Whether the orchestrator enters this scene, rather than only remembering it.
    bool Enters(const IScene& scene) const;

    ViewControllers::ScreenTable screens_;
};

}  // namespace DIZ
