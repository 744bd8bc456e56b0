/*
 * Holds what the coupling target-value screen shows and turns its button presses into dispatched
 * actions. After Start, a value event from the model reaches UpdateOffsetValue or
 * UpdateAngleValue, which rewrites one entry of buttons_ and emits changed. The pictures read
 * those same entries through the closures from text, so their handlers must be connected after the
 * button handlers. A view change goes to EvalCouplingView, which decides visibility, abort and
 * confirm.
 */
#include "zev/TargetValuesCoupling.h"

#include <QQmlEngine>
#include <cmath>

#include "calc/TargetValues.h"
#include "calc/TargetValuesCoupling.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "zev/ConfigurationController.h"

namespace TargetValues {

namespace {
using V = AppModel::ViewId;

// Only dispatches: no label changes here, a new text comes back through the model's value events.
void toInput(const char* view) {
    Context::DoAction(Actions::ID::ToNamedDistanceInput, QString::fromLatin1(view));
}
}  // namespace

// The order of indications_ must match TargetValuesIndication::Place, because indicationAt indexes
// by it: place 2, VerticalFlipped, is the mirrored TOVA and TOVO pair. The closures are only
// stored here and first called when a picture draws.
TargetValuesCoupling::TargetValuesCoupling(AppModel* model, ConfigurationController* configuration,
                                           RenderImages* images, QObject* parent)
    : QObject(parent),
      model_(model),
      configuration_(configuration),
      images_(images),
      indications_{{text(TOVA), text(TOVO), false},
                   {text(TOHA), text(TOHO), false},
                   {text(TOVA), text(TOVO), true},
                   {text(TOHA), text(TOHO), true}} {
    // QML reaches them through indicationAt; they stay this screen's.
    for (auto& i : indications_)
        QQmlEngine::setObjectOwnership(&i, QQmlEngine::CppOwnership);
}

TargetValuesCoupling::~TargetValuesCoupling() = default;

// Static, so it asks Context for the model instead of model_; no model counts as not being on the
// view.
bool TargetValuesCoupling::IsCouplingView() {
    const AppModel* model = Context::GetModel();
    return model && model->activeView() == V::TV_COUPLING;
}

// Call it once: connections to lambdas are not deduplicated, so a second call would run each
// handler twice.
void TargetValuesCoupling::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this,
            [this](V view) { EvalCouplingView(view); });
    // Fetches the values on each call; UpdateValues copes with null, so this can be connected
    // before the check below.
    const auto update = [this] { UpdateValues(model_->targetValuesCoupling); };
    connect(&AngleErrorFormat::Events(), &AngleErrorFormatEvents::OnPerDistanceChanged, this,
            update);
    connect(model_, &AppModel::OnUnitSystemChanged, this, update);
    Models::TargetValuesCoupling* tv = model_->targetValuesCoupling;
    // Without values the buttons stay at "?" and the pictures are never started, but view and unit
    // changes are still followed.
    if (!tv)
        return;
    using M = Models::TargetValuesCoupling;
    connect(tv, &M::OnHorizontalOffsetChangedEvent, this,
            [this](float v) { UpdateOffsetValue(TOHO, v); });
    connect(tv, &M::OnHorizontalAngleChangedEvent, this,
            [this](float v) { UpdateAngleValue(TOHA, v); });
    connect(tv, &M::OnVerticalAngleChangedEvent, this,
            [this](float v) { UpdateAngleValue(TOVA, v); });
    connect(tv, &M::OnVerticalOffsetChangedEvent, this,
            [this](float v) { UpdateOffsetValue(TOVO, v); });
    // Needs the four connections above, since it fills the labels by way of their events.
    UpdateValues(tv);
    // After the buttons' own handlers, so that the pictures read the new texts.
    for (TargetValuesIndicationCoupling& i : indications_)
        i.Start(tv);
}

// Reads the button when called, not now, so a picture gets the current text.
TargetValuesIndication::Text TargetValuesCoupling::text(Value v) const {
    return [this, v] { return buttons_[v].value; };
}

// The sign is kept apart from the text, for QML's negative property. The caller emits nothing:
// changed goes out from here.
void TargetValuesCoupling::UpdateOffsetValue(Value button, float v) {
    TargetValueCouplingButton& b = buttons_[button];
    b.value = OffsetErrorFormat::ToString(v, AppModel::IsMetric());
    b.symbol = DoubleExtensions::IsNegative(v) ? TargetValueCouplingButton::NEGATIVE
                                               : TargetValueCouplingButton::POSITIVE;
    Q_EMIT changed();
}

void TargetValuesCoupling::UpdateAngleValue(Value button, float v) {
    TargetValueCouplingButton& b = buttons_[button];
    b.value = AngleErrorFormat::ToString(v, AppModel::IsMetric());
    b.symbol = DoubleExtensions::IsNegative(v) ? TargetValueCouplingButton::NEGATIVE
                                               : TargetValueCouplingButton::POSITIVE;
    // Renewed with the text, so that the angle and its per-distance unit belong to the same unit
    // system.
    b.perDist = AngleErrorFormat::GetPerDistText(AppModel::IsMetric());
    Q_EMIT changed();
}

// Only angles have a per-distance text; the offset buttons keep theirs empty. It emits nothing, so
// a caller must emit changed afterwards.
void TargetValuesCoupling::SetPerDists() {
    const QString perDist = AngleErrorFormat::GetPerDistText(AppModel::IsMetric());
    buttons_[TOVA].perDist = perDist;
    buttons_[TOHA].perDist = perDist;
}

// Writes the model's values back unchanged to make the handlers from Start format them again. Null
// does nothing, not even emit changed.
void TargetValuesCoupling::UpdateValues(Models::TargetValuesCoupling* tv) {
    if (!tv)
        return;
    // Each setter raises its event, so every label is written again in the current units.
    tv->SetVerticalAngle(tv->VerticalAngle());
    tv->SetVerticalOffset(tv->VerticalOffset());
    tv->SetHorizontalAngle(tv->HorizontalAngle());
    tv->SetHorizontalOffset(tv->HorizontalOffset());
    SetPerDists();
    Q_EMIT changed();
}

// NaN means unset, so an angle of 0 with the other three NaN already gives confirm. Exactly one of
// the two flags ends up true, and null values give abort. The caller has to emit changed.
void TargetValuesCoupling::ToggleButtons(const Models::TargetValuesCoupling* tv) {
    const bool allUnset =
        !tv || (std::isnan(tv->VerticalAngle()) && std::isnan(tv->VerticalOffset()) &&
                std::isnan(tv->HorizontalAngle()) && std::isnan(tv->HorizontalOffset()));
    abort_ = allUnset;
    confirm_ = !allUnset;
}

// Runs for a change to any view, so leaving the coupling view hides both buttons. The flags are
// all set before the single changed at the end, which keeps QML from seeing a half-updated state.
void TargetValuesCoupling::EvalCouplingView(V view) {
    canvas_ = view == V::TV_COUPLING;
    if (canvas_) {
        ToggleButtons(model_->targetValuesCoupling);
    } else {
        abort_ = confirm_ = false;
    }
    SetPerDists();
    if (canvas_) {
        if (configuration_)
            configuration_->HideConfigArrows();
        if (images_)
            images_->GenerateDefaultRenderImages();
    }
    Q_EMIT changed();
}

void TargetValuesCoupling::SetTOVA() {
    toInput("TOVA");
}
void TargetValuesCoupling::SetTOVO() {
    toInput("TOVO");
}
void TargetValuesCoupling::SetTOHA() {
    toInput("TOHA");
}
void TargetValuesCoupling::SetTOHO() {
    toInput("TOHO");
}

// The action is shared with the foot screen; the argument tells which set of values is meant.
void TargetValuesCoupling::OnConfirmButtonPressed() {
    Context::DoAction(Actions::ID::TargetValuesConfirm, QStringLiteral("coupling"));
}

void TargetValuesCoupling::OnAbortButtonPressed() {
    Context::DoAction(Actions::ID::TargetValuesAbort, QStringLiteral("coupling"));
}

}  // namespace TargetValues
