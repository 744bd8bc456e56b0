#pragma once

#include <memory>
#include <vector>

#include "zev/machine/ArrowController.h"
#include "zev/machine/ArrowScripter.h"
#include "zev/machine/MachineModel.h"

class AppModel;
namespace platform {
class Node;
}

// The horizontal machine train's moving parts as the scene data lays them out: the
// dimension arrows (every node with an "arrow" property), the machine model and the
// arrow controller, bound by the names in the "MachineModel" and "DimensionArrows"
// objects' properties.
class MachinePresentation {
public:
    // sceneRoot must outlive this, and machineType (the stationary machine type whose foot
    // arrows show; null: the scene's default type) too.
    MachinePresentation(AppModel* model, platform::Node* sceneRoot,
                        const ZEV::ArrowController::MachineType* machineType = nullptr);
    ~MachinePresentation();

    void Start();

    ZEV::MachineModel* machineModel() const { return machineModel_.get(); }
    ZEV::ArrowController* arrowController() const { return arrowController_.get(); }
    const std::vector<std::unique_ptr<GUIBehaviour::ArrowScripter>>& arrows() const {
        return arrows_;
    }

    // The arrow settings of a node's "arrow" property (missing fields keep the defaults).
    static GUIBehaviour::ArrowScripter::Settings SettingsOf(const QVariantMap& arrow);
    static ZEV::MachineModel::Parts BindParts(platform::Node* sceneRoot);
    static ZEV::ArrowController::Arrows BindArrows(platform::Node* sceneRoot);

private:
    std::vector<std::unique_ptr<GUIBehaviour::ArrowScripter>> arrows_;
    std::unique_ptr<ZEV::MachineModel> machineModel_;
    std::unique_ptr<ZEV::ArrowController> arrowController_;
};
