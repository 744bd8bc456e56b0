#pragma once

#include "calc/diz/DizMachineDimensionsModel.h"
#include "view/sim/DataSimulatorController.h"

// The vertical scene's simulator panel: its distances are S2M and C2M with the
// bolt circle's diameter and bolt count; "Set result" writes the set's points and
// shows the result view.
class DIZDataSimulatorControllerScript : public DataSimulatorController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene composition")
public:
    DIZDataSimulatorControllerScript(DataSimulator* simulator,
                                     DizMachineDimensionsModel* dimensions, AppModel* model,
                                     QObject* parent = nullptr);

    float _defaultDiameter = 250.0f;
    int _defaultBolts = 5;

    void SetResult() override { SetSampleData(); }
    void SetSampleData();

protected:
    void StoreDistances() override;
};
