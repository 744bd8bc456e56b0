#pragma once

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/IScene.h"
#include "core/ports/IGUIScenes.h"
#include "view/sim/DataSimulatorController.h"

// The horizontal scene's simulator panel: its distances are S2M, C2M, M2F and
// F2F, a chosen set goes into all three points at once, and "Set result" goes on to
// the result.
class ZevDataSimulatorController : public DataSimulatorController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene composition")
public:
    // scenes: the horizontal orchestrator's, whose result scene "Set result" goes to.
    ZevDataSimulatorController(DataSimulator* simulator, ZevMachineDimensionsModel* dimensions,
                               AppModel* model, const IGUIScenes* scenes = nullptr,
                               QObject* parent = nullptr);

    void UpdateChosenTolerance(int i) override;
    void SetResult() override { SetSampleData(true); }
    void SetSampleData(bool setScene);

protected:
    void StoreDistances() override;

private:
    const IGUIScenes* scenes_;
};
