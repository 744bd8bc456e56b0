/*
 * Keeps the button's enabled flag in step with the active view and the custom diameter switch, and
 * passes taps on to the second form of the distance entry.
 */
#include "zev/PerDistButtonScript.h"

#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "zev/PerDistanceController.h"

PerDistButtonScript::PerDistButtonScript(AppModel* model, PerDistanceController* input,
                                         QObject* parent)
    : QObject(parent), model_(model), input_(input) {}

void PerDistButtonScript::Start() {
    // The signal reports only later switches, so the state already in force is read here.
    UpdateStatuses();
    connect(model_, &AppModel::OnCouplingDiameterToggled, this,
            &PerDistButtonScript::UpdateStatuses);
}

void PerDistButtonScript::UpdateStatuses() {
    using V = AppModel::ViewId;
    const V view = model_->activeView();
    enabled_ =
        view != V::FEET_LOCK_ADJUST && view != V::ALIGNMENT && model_->CustomCouplingDiameter();
    Q_EMIT changed();
}

void PerDistButtonScript::OnClick() {
    if (!input_) {
        platform::Log::error(lcZev(),
                             QStringLiteral("ZQT PerDistButton OnClick could not find component."));
        return;
    }
    input_->PerDistanceButtonOnClick2();
}
