/*
 * Copies two model settings into the flags behind the QML pictures. Start reads them once and then
 * on either toggle signal, and each read emits changed, even with nothing new.
 */
#include "zev/SpacerShaftHandler.h"

#include "core/model/AppModel.h"

SpacerShaftHandler::SpacerShaftHandler(AppModel* model, QObject* parent)
    : QObject(parent), model_(model) {}

void SpacerShaftHandler::Start() {
    SetStatuses();
    connect(model_, &AppModel::OnSpacerSHaftToggled, this, &SpacerShaftHandler::SetStatuses);
    connect(model_, &AppModel::OnCouplingDiameterToggled, this, &SpacerShaftHandler::SetStatuses);
}

void SpacerShaftHandler::SetStatuses() {
    spacerShaft_ = model_->SpacerShaft();
    custom_ = model_->CustomCouplingDiameter();
    Q_EMIT changed();
}
