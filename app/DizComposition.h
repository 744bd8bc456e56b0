#pragma once

#include "app/Composition.h"
#include "calc/diz/DizMachineDimensionsModel.h"

namespace dizcomposition {
// Made before the shared parts: the core scene's controller takes the dimension model.
struct Dimensions {
    DizMachineDimensionsModel dimensions;
};
}  // namespace dizcomposition

// The vertical workflow ("vy_diz"): its dimension model, its simulated units and their
// panel; no keypad, view registry or orchestrator of its own yet.
class DizComposition : private dizcomposition::Dimensions, public Composition {
public:
    // sceneRoot and mirror must outlive this.
    DizComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels);
    ~DizComposition() override;

protected:
    std::unique_ptr<DataSimulatorController> MakeSimulatorPanel() override;
};
