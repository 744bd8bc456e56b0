/*
 * Feeds the START and REVIEW panel from the model and keeps the flange's dimension labels current.
 * Start connects the model signals and then applies the present state once through the same
 * methods. A view or drawer change runs through EvalActiveView, which marks the labels first and
 * then sets the flags that QML reads after changed. New dimension values or another unit system go
 * through UpdateLabels, straight to the label objects. A laser change reaches only the start
 * button, by way of a short delayed routine.
 */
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

// Looks each object up by a fixed path below root, so a node renamed in the scene must be renamed
// here too. The bolt count has an anchor but no highlight.
ReviewController::Flange ReviewController::Flange::FromScene(platform::Node& root) {
    Flange f;
    f.DistancesLines = root.find(u"Flange/DistancesLines");
    f.S2M = root.find(u"Flange/DistancesLines/S2MLabelAnchor");
    f.C2M = root.find(u"Flange/DistancesLines/C2MLabelAnchor");
    f.MotorDiameter = root.find(u"Flange/DistancesLines/MotorDiameterLabelAnchor");
    f.Bolts = root.find(u"Flange/DistancesLines/BoltsLabelAnchor");
    f.S2MHighlight = root.find(u"Flange/DistancesLines/S2MHighlight");
    f.C2MHighlight = root.find(u"Flange/DistancesLines/C2MHighlight");
    f.MotorDiameterHighlight = root.find(u"Flange/DistancesLines/MotorDiameterHighlight");
    return f;
}

ReviewController::ReviewController(AppModel* model, DizMachineDimensionsModel* dimensions,
                                   Flange flange, SceneLabels* labels, QObject* parent)
    : QObject(parent),
      model_(model),
      machineDimensionsModel_(dimensions),
      flange_(std::move(flange)) {
    connect(&StartMeasurementButton, &Tamrik::Component::Button::onClick, this,
            &ReviewController::MeasureButtonOnClick);
    // Without labels the four members stay default-constructed, and the later SetText, SetScale
    // and SetMarked calls still run on them. The anchors come from flange_ because the parameter
    // has already been moved from.
    if (labels) {
        S2M = labels->Add(QStringLiteral("S2M"), tr("S - M"), flange_.S2M);
        C2M = labels->Add(QStringLiteral("C2M"), tr("Coupling - M"), flange_.C2M);
        MotorDiameter =
            labels->Add(QStringLiteral("MotorDiameter"), tr("Bolt circle"), flange_.MotorDiameter);
        Bolts = labels->Add(QStringLiteral("Bolts"), tr("Bolts"), flange_.Bolts);
    }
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
    // The signals above tell only of later changes, so the current state is applied by hand.
    // ScaleLabels also fills the texts.
    ScaleLabels(model_->UnitSystem());
    EvalActiveView(model_->activeView());
}

// Formats all four values anew on each call. It emits no changed signal because none of these
// strings is a QML property.
void ReviewController::UpdateLabels() {
    const bool metric = AppModel::IsMetric();
    const DizMachineDimensionsModel& dims = *machineDimensionsModel_;
    s2m_ = MeasurementsFormat::ToString(dims.S2M(), metric);
    c2m_ = MeasurementsFormat::ToString(dims.C2M(), metric);
    motorDiameter_ = MeasurementsFormat::ToString(dims.MachineDiameter(), metric);
    bolts_ = dims.NumberOfBolts() <= 0 ? QStringLiteral("?")
                                       : ViewLabel::BoltsAmountLabel(dims.NumberOfBolts());
    S2M.SetText(s2m_);
    C2M.SetText(c2m_);
    MotorDiameter.SetText(motorDiameter_);
    Bolts.SetText(bolts_);
}

void ReviewController::ScaleLabels(::UnitSystem unitSystem) {
    // A unit change alters the numbers as well as their size, so the texts are rebuilt before the
    // scale is set.
    UpdateLabels();
    labelScale_ = unitSystem == ::UnitSystem::METRIC ? 1.0 : 0.8;
    // The bolt count keeps its size.
    for (SceneLabels::Label* label : {&S2M, &C2M, &MotorDiameter})
        label->SetScale(labelScale_);
}

void ReviewController::MarkDimensions(V view) {
    const bool entry =
        view == V::S2_M || view == V::C2_M || view == V::MOTOR_DIAMETER || view == V::BOLTS;
    // On BOLTS all four labels show and the bolt label is marked; on REVIEW all four show and none
    // is marked; outside these six views none is wanted.
    const bool shown = entry || view == V::START || view == V::REVIEW;
    const struct {
        SceneLabels::Label* label;
        V entry;
        platform::Node* highlight;
    } dimensions[] = {
        {&S2M, V::S2_M, flange_.S2MHighlight},
        {&C2M, V::C2_M, flange_.C2MHighlight},
        {&MotorDiameter, V::MOTOR_DIAMETER, flange_.MotorDiameterHighlight},
        // The keypad marks the first bolt on the flange.
        {&Bolts, V::BOLTS, nullptr},
    };
    for (const auto& d : dimensions) {
        // Every row is written on each call, so the previous entry's mark and highlight go out
        // without having to be remembered.
        d.label->SetWanted(shown);
        d.label->SetMarked(view == d.entry);
        if (d.highlight)
            d.highlight->setActive(view == d.entry);
    }
}

void ReviewController::EvalActiveView(V view) {
    MarkDimensions(view);
    // Other views only hide the panel; the button flags keep their last values until START or
    // REVIEW returns.
    if (view != V::START && view != V::REVIEW) {
        reviewPanel_ = false;
        Q_EMIT changed();
        return;
    }
    reviewPanel_ = true;
    // The laser signal fires only on a change, so entering REVIEW has to apply the present laser
    // state itself.
    if (view == V::REVIEW)
        platform::FrameLoop::instance().start(enableStartButton(model_->laserHit()), this);
    const bool drawer = model_->settingsDrawerActive();
    // Empty names do not count. On START with the drawer closed, one name and one empty string
    // give 1 and so the plain button; two names give the guided one.
    int selected = 0;
    for (const QString& name : model_->SelectedSensors())
        selected += name.isEmpty() ? 0 : 1;
    const V active = model_->activeView();
    const bool fewUnits = selected < 2 && active == V::START && !drawer;
    enterDistancesGuided_ = !drawer && active == V::START && !fewUnits;
    enterDistances_ = !drawer && (active == V::REVIEW || (active == V::START && fewUnits));
    startShown_ = !drawer && active == V::REVIEW;
    distancesLines_ = true;
    if (flange_.DistancesLines)
        flange_.DistancesLines->setActive(true);
    Q_EMIT changed();
}

void ReviewController::LaserHit(bool hit) {
    if (model_->activeView() == V::REVIEW)
        platform::FrameLoop::instance().start(enableStartButton(hit), this);
}

// The laser state is passed by value because the coroutine must still hold it after its caller has
// returned.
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
