/*
 * Derives what the start and review screen shows from the model's view, sensors, laser and work
 * order, and sends its button presses on as Context actions. Nearly all flags are recomputed
 * together in UpdateUI, which ends with one changed signal; the model signals connected in Start
 * lead there. The distance texts take their own path: new dimensions and unit changes reach
 * UpdateLabels, which writes each text to a normal and a turned label. The model is followed only
 * once Start has run, the dimensions only once InitializeScene has.
 */
#include "zev/ReviewController.h"

#include "calc/MeasurementMethod.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"
#include "core/sensors/DeviceGeneration.h"
#include "platform/Node.h"
#include "units/AutoConnectBT.h"
#include "units/SensorList.h"
#include "zev/ILiveCameraMoves.h"
#include "zev/widgets/SensorHitDisplayController.h"

namespace {
using V = AppModel::ViewId;

// The four distances in label order, with the views that enter them.
constexpr const char* kLabelNames[] = {"S2M", "C2M", "M2F", "F2F"};
// The index ties these views to kLabelNames, the anchors, the captions, the texts and both label
// arrays, so a reordering has to be made in all of them. Index 2, for example, is M2F: view M2_F,
// anchor M2FLabelAnchor, text m2fText_.
constexpr V kEntryViews[] = {V::S2_M, V::C2_M, V::M2_F, V::F2_F};

void show(platform::Node* node, bool shown) {
    // The nodes are held by QPointer, which turns null when the object is destroyed.
    if (node)
        node->setActive(shown);
}
}  // namespace

ReviewController::Lines ReviewController::Lines::FromScene(platform::Node& root) {
    Lines l;
    l.MeasurementLines = root.find(u"MeasurementLines");
    l.MeasurementLinesFlipped = root.find(u"MeasurementLinesFlipped");
    for (size_t i = 0; i < l.anchors.size(); ++i) {
        const QString anchor = QLatin1String(kLabelNames[i]) + QStringLiteral("LabelAnchor");
        // The path starts at the parent because both sets use the same anchor names, for instance
        // MeasurementLines/S2MLabelAnchor and MeasurementLinesFlipped/S2MLabelAnchor.
        l.anchors[i] = root.find(QStringLiteral("MeasurementLines/") + anchor);
        l.anchorsFlipped[i] = root.find(QStringLiteral("MeasurementLinesFlipped/") + anchor);
    }
    return l;
}

ReviewController::ReviewController(AppModel* model, ZevMachineDimensionsModel* MachineDimensions,
                                   const Jobs* jobs,
                                   ZEV::SensorHitDisplayController* sensorHitDisplay, Lines lines,
                                   SceneLabels* labels, const Widgets::AutoConnectBT* autoConnect,
                                   const ILiveCameraMoves* liveCamera, QObject* parent)
    : QObject(parent),
      model_(model),
      MachineDimensions_(MachineDimensions),
      jobs_(jobs),
      sensorHitDisplay_(sensorHitDisplay),
      autoConnect_(autoConnect),
      liveCamera_(liveCamera),
      lines_(std::move(lines)) {
    // The sign tells of every unit found; the button only cares whether it shows.
    if (autoConnect_)
        connect(autoConnect_, &Widgets::AutoConnectBT::changed, this, [this] {
            if (autoConnectShown_ != autoConnect_->autoConnect()) {
                autoConnectShown_ = autoConnect_->autoConnect();
                UpdateUI();
            }
        });
    // The panel's close button brings this screen's button back.
    if (sensorHitDisplay_)
        connect(sensorHitDisplay_, &ZEV::SensorHitDisplayController::openSensorDisplayButtonShown,
                this, [this] {
                    // Shown at once without asking about the units; the next sensor status change
                    // applies the full condition in UpdateSensorHitDisplayButton.
                    sensorHitDisplayButton_ = true;
                    Q_EMIT changed();
                });
    if (!labels)
        return;
    const QString captions[] = {tr("S - M"), tr("C - M"), tr("M - F1"), tr("F1 - F2")};
    for (size_t i = 0; i < labels_.size(); ++i) {
        const QString name = QLatin1String(kLabelNames[i]);
        // The anchors are read from lines_, since the lines parameter was already moved from in
        // the initialiser list.
        labels_[i] = labels->Add(name, captions[i], lines_.anchors[i]);
        labelsFlipped_[i] =
            labels->Add(name + QStringLiteral("Flipped"), captions[i], lines_.anchorsFlipped[i]);
    }
}

ReviewController::~ReviewController() = default;

bool ReviewController::flipScreenButton() const {
    // Read as asked: the live screen's moves end without telling this screen.
    return flipScreenButton_ && !(liveCamera_ && (liveCamera_->TweenTriggered() ||
                                                  liveCamera_->FlippedTransitionTriggered()));
}

ScenePtr ReviewController::InitializeScene() {
    ScenePtr scene = SceneOwner::InitializeScene();
    // The unique connection keeps a repeated call from running UpdateLabels twice per change. Qt
    // supports this for member functions, not for lambdas.
    connect(MachineDimensions_, &MachineDimensionsModel::ValuesChanged, this,
            &ReviewController::UpdateLabels, Qt::UniqueConnection);
    UpdateLabels();
    return scene;
}

void ReviewController::Start() {
    // Connections to lambdas cannot be made unique, so a second call of Start would double every
    // update.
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
    // The signals report only later changes, so the present state is applied once here.
    ScaleLabels(model_->UnitSystem());
    UpdateUI();
}

void ReviewController::OnEnter() {
    Context::DoAction(Actions::ID::StartSampling);
    reviewPanel_ = true;
    UpdateUI();
}

void ReviewController::OnExit() {
    // Cleared directly, because UpdateUI would set the flag again while the scene is still active
    // on START or REVIEW.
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
    // Empty names do not count as sensors: a list of one name and one empty string gives 1.
    int selected = 0;
    for (const QString& name : model_->SelectedSensors())
        selected += name.isEmpty() ? 0 : 1;

    reviewPanel_ = panel && !hiddenBySwipe_;
    softFootButton_ = review;
    // The live screen's feet menu is not there yet: it never holds the button back.
    const ScenePtr active = model_->activeScene();
    const ScenePtr machineList =
        Context::GetGUIScenes() ? Context::GetGUIScenes()->GetScene(IGUIScenes::Scene::MachineList)
                                : nullptr;
    // Both scenes are tested for null before they are compared, so that two missing scenes do not
    // pass for an open machine list.
    flipScreenButton_ = (start || review || view == V::ALIGNMENT || view == V::CONFIGURATION) &&
                        !autoConnectSpinner() && !(active && machineList && active == machineList);
    configurationButtonReview_ = review;
    configurationButton_ = start;
    startMeasurementButton_ = review && model_->laserHit();
    // The order matters, as each flag below builds on the ones before. On START with two sensors
    // and all conditions met, the guided list shows with the unguided distance entry. With two
    // sensors but no cloud session, the plain list shows with the guided entry; with one sensor,
    // the plain list with the unguided entry.
    guidedMachineListButton_ = start && jobs_ && jobs_->CloudSessionOpen() &&
                               jobs_->HasLocalWorkOrderFolders() && selected >= 2 &&
                               model_->CurrentWorkOrderId == -1;
    machineListButton_ = start && !guidedMachineListButton_;
    enterDistancesGuidedButton_ = start && !guidedMachineListButton_ && selected > 1;
    enterDistancesUnGuidedButton_ = start && !enterDistancesGuidedButton_;
    // Built on panel and not on reviewPanel_, so a swipe that hides the panel leaves the lines
    // standing.
    const bool lines =
        panel && !model_->SpacerShaft() && model_->specialFlipScreenStartTime == 0.0f;
    measurementLines_ = lines && !model_->ScreenFlipped;
    measurementLinesFlipped_ = lines && model_->ScreenFlipped;
    show(lines_.MeasurementLines, measurementLines_);
    show(lines_.MeasurementLinesFlipped, measurementLinesFlipped_);
    // Has to follow the two line flags, which placeLabels reads.
    placeLabels(view);
    targetValuesIcon_ = model_->TargetValues == AppModel::TargetValuesType::COUPLING ||
                        model_->TargetValues == AppModel::TargetValuesType::FEET;
    // An id of 0 is already a work order. The two symbols exclude each other, so a named machine
    // gets its symbol only while the id is negative.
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

void ReviewController::placeLabels(V view) {
    const bool flipped = model_->ScreenFlipped;
    for (size_t i = 0; i < labels_.size(); ++i) {
        // The entry views lie outside panelShown, so there the lines are off and one label stands
        // alone. On M2_F with the screen not turned, only the normal M2F label is wanted; its
        // turned twin is marked too but stays unwanted.
        const bool entered = view == kEntryViews[i];
        labels_[i].SetWanted(measurementLines_ || (entered && !flipped));
        labelsFlipped_[i].SetWanted(measurementLinesFlipped_ || (entered && flipped));
        labels_[i].SetMarked(entered);
        labelsFlipped_[i].SetMarked(entered);
    }
}

void ReviewController::UpdateLabels() {
    const bool metric = AppModel::IsMetric();
    s2mText_ = MeasurementsFormat::ToString(MachineDimensions_->S2M(), metric);
    c2mText_ = MeasurementsFormat::ToString(MachineDimensions_->C2M(), metric);
    m2fText_ = MeasurementsFormat::ToString(MachineDimensions_->M2F(), metric);
    f2fText_ = MeasurementsFormat::ToString(MachineDimensions_->F2F(), metric);
    const QString texts[] = {s2mText_, c2mText_, m2fText_, f2fText_};
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i].SetText(texts[i]);
        labelsFlipped_[i].SetText(texts[i]);
    }
}

void ReviewController::ScaleLabels(::UnitSystem unitSystem) {
    // UpdateLabels asks AppModel::IsMetric and not the argument, so the model must already hold
    // the new unit system when this runs.
    UpdateLabels();
    labelScale_ = unitSystem == ::UnitSystem::METRIC ? 1.0 : 0.8;
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i].SetScale(labelScale_);
        labelsFlipped_[i].SetScale(labelScale_);
    }
}

bool ReviewController::autoConnectSpinner() const {
    return autoConnect_ && autoConnect_->autoConnect();
}

void ReviewController::SetReviewPanelShown(bool shown) {
    // The stored flag is the inverse of the argument, so equality here means nothing changes.
    // Keeping it apart from reviewPanel_ lets the hiding outlast every UpdateUI in between.
    if (hiddenBySwipe_ == !shown)
        return;
    hiddenBySwipe_ = !shown;
    UpdateUI();
}

void ReviewController::OnScreenFlip() {
    if (model_->activeView() != V::START)
        return;
    // Picks the normal or turned lines by the model's ScreenFlipped, which must therefore be set
    // before this call.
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
    // Cleared by hand, since UpdateSensorHitDisplayButton runs only when sensor statuses change.
    sensorHitDisplayButton_ = false;
    Q_EMIT changed();
}

void ReviewController::OnSoftFootButtonPressed() {
    const MethodPtr method = model_->MeasurementMethod();
    // Without the inclinometer the soft-foot check reads the M unit as standing at 0.
    if (method && method->Type == MeasurementMethod::CLOCK_NO_INCL)
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(7, 0.0f);
    // Sent after the queue is replaced, so that the check starts from seven zeros and not from
    // older readings. With another method, or none, the queue keeps its contents.
    Context::DoAction(Actions::ID::SoftFootStart, 1);
}
