#pragma once

#include <QObject>
#include <QPointer>

#include "calc/zev/ZevMachineDimensionsModel.h"

// Base of the result components (Coupling, Feet, SpacerShaft): each copies the
// dimensions it needs into class-level values whenever its dimension model
// changes, and the class-level results read those copies. The composition also
// forwards the model's spacer-shaft toggle to OnSpacerShaftToggled where the
// coupling centre depends on it.
class ResultComponent : public QObject {
    Q_OBJECT
public:
    // Subscribes to the dimension model and takes the current values at once, so
    // a component started after the distances were entered sees them too.
    void Start();
    void OnSpacerShaftToggled(bool on);

protected:
    ResultComponent(ZevMachineDimensionsModel* machineDimensions, QObject* parent);
    virtual void CopyDimensions(const ZevMachineDimensionsModel& model) = 0;
    // C2MOffsetSS while the spacer-shaft option is on, else C2MOffset.
    static float CouplingCentreOffset(const ZevMachineDimensionsModel& model);

private:
    void copy();
    QPointer<ZevMachineDimensionsModel> machineDimensions_;
};
