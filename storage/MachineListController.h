#pragma once

#include "view/SceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

// The machine list: filled and shown once its scene has arrived, hidden as it leaves.
class MachineListController : public EnterExitSceneOwner<::MachineListScene> {
public:
    // The machine list is a screen of the horizontal workflow's table.
    void Register(ViewControllers::ScreenTable& table) {
        table.Add(Row(QStringLiteral("MachineList"), IGUIScenes::Scene::MachineList));
    }
};
