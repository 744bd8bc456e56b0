/*
 * Keeps a component's copied dimensions current by running CopyDimensions at start, on each model
 * change and on a spacer-shaft toggle.
 */
#include "calc/ResultComponent.h"

#include "calc/ResultInputs.h"

ResultComponent::ResultComponent(ZevMachineDimensionsModel* machineDimensions, QObject* parent)
    : QObject(parent), machineDimensions_(machineDimensions) {}

void ResultComponent::Start() {
    if (!machineDimensions_)
        return;
    // The unique connection keeps a repeated Start from copying twice per change.
    connect(machineDimensions_, &MachineDimensionsModel::ValuesChanged, this,
            &ResultComponent::copy, Qt::UniqueConnection);
    copy();
}

void ResultComponent::OnSpacerShaftToggled(bool) {
    copy();
}

void ResultComponent::copy() {
    // The guarded pointer turns null once the model is destroyed.
    if (machineDimensions_)
        CopyDimensions(*machineDimensions_);
}

float ResultComponent::CouplingCentreOffset(const ZevMachineDimensionsModel& model) {
    return ResultInputs::current().SpacerShaft() ? model.C2MOffsetSS() : model.C2MOffset();
}
