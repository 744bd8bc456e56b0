#include "zev/ReviewController.h"

#include "calc/MeasurementMethod.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"
#include "core/sensors/DeviceGeneration.h"
#include "units/SensorList.h"
#include "zev/widgets/SensorHitDisplayController.h"

namespace {
using V = AppModel::ViewId;
}  // namespace

ReviewController::ReviewController(AppModel* model, ZevMachineDimensionsModel* MachineDimensions,
                                   const Jobs* jobs,
                                   ZEV::SensorHitDisplayController* sensorHitDisplay,
                                   QObject* parent)
    : QObject(parent),
      model_(model),
      MachineDimensions_(MachineDimensions),
      jobs_(jobs),
      sensorHitDisplay_(sensorHitDisplay) {
    // The panel's close button brings this screen's button back.
    if (sensorHitDisplay_)
        connect(sensorHitDisplay_, &ZEV::SensorHitDisplayController::openSensorDisplayButtonShown,
                this, [this] {
                    sensorHitDisplayButton_ = true;
                    Q_EMIT changed();
                });
}

ReviewController::~ReviewController() = default;

ScenePtr ReviewController::InitializeScene() {
    ScenePtr scene = SceneOwner::InitializeScene();
    connect(MachineDimensions_, &MachineDimensionsModel::ValuesChanged, this,
            &ReviewController::UpdateLabels, Qt::UniqueConnection);
    UpdateLabels();
    return scene;
}

void ReviewController::Start() {
    const auto update = [this] { UpdateUI(); };
    connect(model_, &AppModel::OnLaserHitChanged, this, update);
    connect(model_, &AppModel::OnUnitSystemChanged, this,
            [this](::UnitSystem system) { ScaleLabels(system); });
    connect(model_, &AppModel::OnSensorStatusesChanged, this, [this] {
        UpdateUI();
        UpdateSensorHitDisplayButton();
    });
    connect(model_, &AppModel::OnBluetoothCommStateChanged, this, update);
    connect(model_, &AppModel::OnSettingsDrawerActive, this, update);
    connect(model_, &AppModel::OnActivePopupsChanged, this, update);
    connect(model_, &AppModel::OnActiveViewChanged, this, update);
    ScaleLabels(model_->UnitSystem());
    UpdateUI();
}

void ReviewController::OnEnter() {
    Context::DoAction(Actions::ID::StartSampling);
    reviewPanel_ = true;
    UpdateUI();
}

void ReviewController::OnExit() {
    reviewPanel_ = false;
    Q_EMIT changed();
}

bool ReviewController::panelShown() const {
    const auto scene = GetScene();
    const V view = model_->activeView();
    return scene && scene->GetSceneState() == SceneState::Active &&
           (view == V::START || view == V::REVIEW);
}

void ReviewController::UpdateUI() {
    const V view = model_->activeView();
    const bool start = view == V::START;
    const bool review = view == V::REVIEW;
    const bool panel = panelShown();
    int selected = 0;
    for (const QString& name : model_->SelectedSensors())
        selected += name.isEmpty() ? 0 : 1;

    reviewPanel_ = panel;
    softFootButton_ = review;
    // The live screen's turning moves and its feet menu are not there yet: they never
    // hold the button back.
    const ScenePtr active = model_->activeScene();
    const ScenePtr machineList =
        Context::GetGUIScenes() ? Context::GetGUIScenes()->GetScene(IGUIScenes::Scene::MachineList)
                                : nullptr;
    flipScreenButton_ = (start || review || view == V::ALIGNMENT || view == V::CONFIGURATION) &&
                        !(active && machineList && active == machineList);
    configurationButtonReview_ = review;
    configurationButton_ = start;
    startMeasurementButton_ = review && model_->laserHit();
    guidedMachineListButton_ = start && jobs_ && jobs_->CloudSessionOpen() &&
                               jobs_->HasLocalWorkOrderFolders() && selected >= 2 &&
                               model_->CurrentWorkOrderId == -1;
    machineListButton_ = start && !guidedMachineListButton_;
    enterDistancesGuidedButton_ = start && !guidedMachineListButton_ && selected > 1;
    enterDistancesUnGuidedButton_ = start && !enterDistancesGuidedButton_;
    const bool lines =
        panel && !model_->SpacerShaft() && model_->specialFlipScreenStartTime == 0.0f;
    measurementLines_ = lines && !model_->ScreenFlipped;
    measurementLinesFlipped_ = lines && model_->ScreenFlipped;
    targetValuesIcon_ = model_->TargetValues == AppModel::TargetValuesType::COUPLING ||
                        model_->TargetValues == AppModel::TargetValuesType::FEET;
    woSymbol_ = model_->CurrentWorkOrderId >= 0;
    motorSymbol_ = !model_->CurrentMachineName.isEmpty() && model_->CurrentWorkOrderId < 0;
    Q_EMIT changed();
}

void ReviewController::UpdateSensorHitDisplayButton() {
    const bool shown = sensorHitDisplay_ && !sensorHitDisplay_->enabled() &&
                       SensorList::GetCurrentActive().size() >= 2 &&
                       DeviceGeneration::IsGX9(*model_);
    if (sensorHitDisplayButton_ == shown)
        return;
    sensorHitDisplayButton_ = shown;
    Q_EMIT changed();
}

void ReviewController::UpdateLabels() {
    const bool metric = AppModel::IsMetric();
    s2mText_ = MeasurementsFormat::ToString(MachineDimensions_->S2M(), metric);
    c2mText_ = MeasurementsFormat::ToString(MachineDimensions_->C2M(), metric);
    m2fText_ = MeasurementsFormat::ToString(MachineDimensions_->M2F(), metric);
    f2fText_ = MeasurementsFormat::ToString(MachineDimensions_->F2F(), metric);
    Q_EMIT labelsChanged();
}

void ReviewController::ScaleLabels(::UnitSystem unitSystem) {
    UpdateLabels();
    labelScale_ = unitSystem == ::UnitSystem::METRIC ? 1.0 : 0.8;
    Q_EMIT labelsChanged();
}

void ReviewController::OnScreenFlip() {
    if (model_->activeView() != V::START)
        return;
    UpdateUI();
    UpdateLabels();
}

void ReviewController::OnConfigurationButtonPressed() {
    Context::DoAction(Actions::ID::GoToConfiguration, CommandData::FromScene(GetScene()));
}

void ReviewController::OnMachineListButtonPressed() {
    Context::DoAction(Actions::ID::GoToMachineList, CommandData::FromScene(GetScene()));
}

void ReviewController::OnDistanceInputButtonPressed() {
    Context::DoAction(Actions::ID::NextView, QString());
}

void ReviewController::OnMeasureButtonPressed() {
    Context::DoAction(Actions::ID::NextView, QString());
}

void ReviewController::OnSensorHitDisplayButtonPressed() {
    if (!sensorHitDisplay_)
        return;
    sensorHitDisplay_->SetEnabled(true);
    sensorHitDisplayButton_ = false;
    Q_EMIT changed();
}

void ReviewController::OnSoftFootButtonPressed() {
    const MethodPtr method = model_->MeasurementMethod();
    // Without the inclinometer the soft-foot check reads the M unit as standing at 0.
    if (method && method->Type == MeasurementMethod::CLOCK_NO_INCL)
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(7, 0.0f);
    Context::DoAction(Actions::ID::SoftFootStart, 1);
}
