#pragma once

// A running model for the rules that read the workflow state through the running
// scene: the unit system, the active view, and whether the active scene is one of
// the target-value scenes.
#include <QList>
#include <memory>

#include "core/dispatch/Context.h"
#include "core/dispatch/NullScene.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIScenes.h"

namespace testsupport {

struct RunningModel {
    // An orchestrator that takes any scene for one of the kinds it is told.
    struct Scenes : IGUIScenes {
        QList<Scene> activeKinds;
        ScenePtr GetScene(Scene) const override { return nullptr; }
        PerspectivePtr GetPerspective(Viewpoint) const override { return nullptr; }
        bool IsSceneOf(const IScene&, Scene kind) const override {
            return activeKinds.contains(kind);
        }
    };

    AppModel model;
    Scenes scenes;
    Context context;

    RunningModel() {
        context.Model = &model;
        context.SetGUIScenes(&scenes);
        context.Create();
        model.SetActiveScene(std::make_shared<NullScene>());
    }

    void Use(bool metric, int view = 0, bool targetValueScene = false) {
        model.SetUnitSystem(metric ? UnitSystem::METRIC : UnitSystem::IMPERIAL);
        model.SetActiveView(static_cast<AppModel::ViewId>(view));
        scenes.activeKinds.clear();
        if (targetValueScene)
            scenes.activeKinds << IGUIScenes::Scene::TargetValuesFeet;
    }
};

}  // namespace testsupport
