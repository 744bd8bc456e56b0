#include "diz/ReviewController.h"

#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "view/ViewLabel.h"

namespace DIZ {

namespace {
using V = AppModel::ViewId;
}  // namespace

ReviewController::ReviewController(AppModel* model, DizMachineDimensionsModel* dimensions,
                                   platform::Node* distancesLines, QObject* parent)
    : QObject(parent),
      model_(model),
      machineDimensionsModel_(dimensions),
      DistancesLines(distancesLines) {
    connect(&StartMeasurementButton, &Tamrik::Component::Button::onClick, this,
            &ReviewController::MeasureButtonOnClick);
}

ReviewController::~ReviewController() = default;

void ReviewController::Start() {
    connect(machineDimensionsModel_, &MachineDimensionsModel::ValuesChanged, this,
            &ReviewController::UpdateLabels);
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) { EvalActiveView(view); });
    connect(model_, &AppModel::OnSettingsDrawerActive, this,
            [this] { EvalActiveView(model_->activeView()); });
    connect(model_, &AppModel::OnLaserHitChanged, this, [this](bool hit) { LaserHit(hit); });
    connect(model_, &AppModel::OnUnitSystemChanged, this,
            [this](::UnitSystem system) { ScaleLabels(system); });
    ScaleLabels(model_->UnitSystem());
    EvalActiveView(model_->activeView());
}

void ReviewController::UpdateLabels() {
    const bool metric = AppModel::IsMetric();
    const DizMachineDimensionsModel& dims = *machineDimensionsModel_;
    s2m_ = MeasurementsFormat::ToString(dims.S2M(), metric);
    c2m_ = MeasurementsFormat::ToString(dims.C2M(), metric);
    motorDiameter_ = MeasurementsFormat::ToString(dims.MachineDiameter(), metric);
    bolts_ = dims.NumberOfBolts() <= 0 ? QStringLiteral("?")
                                       : ViewLabel::BoltsAmountLabel(dims.NumberOfBolts());
    Q_EMIT labelsChanged();
}

void ReviewController::ScaleLabels(::UnitSystem unitSystem) {
    UpdateLabels();
    labelScale_ = unitSystem == ::UnitSystem::METRIC ? 1.0 : 0.8;
    Q_EMIT labelsChanged();
}

void ReviewController::EvalActiveView(V view) {
    if (view != V::START && view != V::REVIEW) {
        reviewPanel_ = false;
        Q_EMIT changed();
        return;
    }
    reviewPanel_ = true;
    if (view == V::REVIEW)
        platform::FrameLoop::instance().start(enableStartButton(model_->laserHit()), this);
    const bool drawer = model_->settingsDrawerActive();
    int selected = 0;
    for (const QString& name : model_->SelectedSensors())
        selected += name.isEmpty() ? 0 : 1;
    const V active = model_->activeView();
    const bool fewUnits = selected < 2 && active == V::START && !drawer;
    enterDistancesGuided_ = !drawer && active == V::START && !fewUnits;
    enterDistances_ = !drawer && (active == V::REVIEW || (active == V::START && fewUnits));
    startShown_ = !drawer && active == V::REVIEW;
    distancesLines_ = true;
    if (DistancesLines)
        DistancesLines->setActive(true);
    Q_EMIT changed();
}

void ReviewController::LaserHit(bool hit) {
    if (model_->activeView() == V::REVIEW)
        platform::FrameLoop::instance().start(enableStartButton(hit), this);
}

platform::Routine ReviewController::enableStartButton(bool hit) {
    co_await platform::seconds(0.1);
    StartMeasurementButton.SetInteractable(hit);
}

void ReviewController::MeasureButtonOnClick() {
    Context::DoAction(Actions::ID::NextView, QString());
}

void ReviewController::DistInpButtonOnClick() {
    Context::DoAction(Actions::ID::ResetDistances, QString());
}

}  // namespace DIZ
