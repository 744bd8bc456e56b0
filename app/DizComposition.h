#pragma once

#include <memory>
#include "app/Composition.h"

#include "calc/diz/DizMachineDimensionsModel.h"
#include "zev/TolerancePanel.h"

namespace dizcomposition {
// Made before the shared parts: the core scene's controller takes the dimension model.
struct Dimensions {
    DizMachineDimensionsModel dimensions;
};
}  // namespace dizcomposition

// The vertical workflow ("vy_diz"): its dimension model, its simulated units and their
// panel, and the tolerance table its sequence passes; no keypad, view registry or
// orchestrator of its own yet.
class DizComposition : private dizcomposition::Dimensions, public Composition {
public:
    // sceneRoot and mirror must outlive this.
    DizComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels);
    ~DizComposition() override;

protected:
    void StartWorkflow() override;
    std::unique_ptr<DataSimulatorController> MakeSimulatorPanel() override;

private:
    // The same table as the horizontal one; it shows on TOLERANCE, with no scene of its own.
    std::unique_ptr<TolerancePanel> tolerance_;
};
