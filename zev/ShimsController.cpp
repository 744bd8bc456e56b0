/*
 * Shows the shims for the front and rear foot. UpdateUI reads the values through Results, turns
 * them into labels and arrow names, swaps the two sides when the screen is flipped, and goes
 * through OnEnter or, on another scene, OnExit. A flip runs as a routine that keeps the labels
 * hidden through flipping_ until EndFlip. With more than two foot pairs multipleFeetShims_ takes
 * over the display, and its state decides whether the ordinary labels may show.
 */
#include "zev/ShimsController.h"

#include <QVariantList>

#include "calc/Feet.h"
#include "calc/Shim.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/UnitSystem.h"
#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "view/effects/EngineSwitcherScript.h"

namespace ZEV {

namespace {

// Keeps nothing between calls: each Read asks the calculation anew, with LEFT standing for the
// front foot and RIGHT for the rear.
class CalculatedShims : public ShimsController::Results {
public:
    ShimsController::Values Read() const override {
        return {.frontArrow = Shim::GetShimArrow(Feet::LEFT),
                .rearArrow = Shim::GetShimArrow(Feet::RIGHT),
                .F1V = Feet::GetF1V(),
                .F2V = Feet::GetF2V()};
    }
};

}  // namespace

const ShimsController::Results& ShimsController::Results::Calculated() {
    // Built on first use and alive until the program ends, so controllers can go on using the
    // reference.
    static const CalculatedShims calculated;
    return calculated;
}

ShimsController::ShimsController(AppModel* model, platform::Node* frontShimsGroup,
                                 const Results& results, IScreenFlip* flipper,
                                 EngineSwitcherScript* EngineSwitcher,
                                 const MultipleFeetShimsHandlerScript::Results& multiFeetResults,
                                 QObject* parent)
    : QObject(parent),
      model_(model),
      frontShimsGroup_(frontShimsGroup),
      flipper_(flipper),
      EngineSwitcher_(EngineSwitcher),
      results_(results),
      multipleFeetShims_(model, *this, multiFeetResults, EngineSwitcher) {
    // Every named object starts visible; a name missing from the map would read as hidden.
    for (const char* name : {"RegularUI", "ConfigurationButton", "FlipScreenButton", "F1Models",
                             "F2Models", "F1Label", "F2Label"})
        shown_.insert(QLatin1String(name), true);
}

ShimsController::~ShimsController() {
    // The routine works on a raw pointer to this controller, so it must not resume after the
    // controller is gone.
    flipRoutine_.stop();
}

void ShimsController::Start() {
    // Only the texts depend on the unit, so no full redraw is needed. In an inactive scene nothing
    // is done, as UpdateUI fills the labels anyway.
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] {
        if (GetScene() && GetScene()->GetSceneState() == SceneState::Active) {
            fillLabels(results_.Read());
            Q_EMIT changed();
        }
    });
    connect(model_, &AppModel::OnSettingsDrawerActive, this, [this](bool open) {
        // Both alignment buttons show once the drawer closes, until the next redraw.
        buttons_ = !open;
        flipButton_ = !open;
        if (!open)
            guided_ = unguided_ = true;
        Q_EMIT changed();
    });
    connect(model_, &AppModel::OnActivePopupsChanged, this, [this](bool any) {
        flipButton_ = !any;
        Q_EMIT changed();
    });
}

// The cast of a null active scene is null too, so no scene counts as not being the shims scene.
bool ShimsController::isShims() const {
    return std::dynamic_pointer_cast<::ZEV::ShimsScene>(model_->activeScene()) != nullptr;
}

// The sign gives the direction and the size the amount: -2 is AddMedium, 3 is Remove. Zero and
// levels beyond 3 give an empty name, which stands for no arrow.
QString ShimsController::ArrowChild(int shimLevel) {
    switch (shimLevel) {
        case -3:
            return QStringLiteral("Add");
        case -2:
            return QStringLiteral("AddMedium");
        case -1:
            return QStringLiteral("AddSmall");
        case 1:
            return QStringLiteral("RemoveSmall");
        case 2:
            return QStringLiteral("RemoveMedium");
        case 3:
            return QStringLiteral("Remove");
        default:
            return {};
    }
}

// Value and caption are swapped together so each number stays with its foot: with 0.5 in front and
// 1.2 at the rear, a turned screen shows 1.2 as F1 under the rear foot's caption.
void ShimsController::fillLabels(const Values& values) {
    const bool metric = AppModel::IsMetric();
    const QString front = ShimFormat::ToString(values.F1V, metric);
    const QString rear = ShimFormat::ToString(values.F2V, metric);
    const bool turned = model_->ScreenFlipped;
    f1Label_ = turned ? rear : front;
    f2Label_ = turned ? front : rear;
    const QString frontFoot = tr("Front foot");
    const QString rearFoot = tr("Rear foot");
    f1Caption_ = turned ? rearFoot : frontFoot;
    f2Caption_ = turned ? frontFoot : rearFoot;
    unit_ = Units::GetAbbreviation(
        UnitSystems::GetSecondary(metric ? ::UnitSystem::METRIC : ::UnitSystem::IMPERIAL));
}

// Redraws from the current scene, model and results, and may be called at any time. The visibility
// is settled first, because the shims group and the check mark depend on it.
void ShimsController::UpdateUI() {
    if (!isShims() || !GetScene()) {
        OnExit();
        return;
    }
    // A spacing entry left by its cancel came back to two foot pairs: nothing to open.
    if (model_->MultiFeetAmount <= 2)
        multipleFeetShims_.OpenMultiFootResultAfterNumpad = false;
    // A scene state not named below leaves uiVisible_ at its previous value.
    const SceneState state = GetScene()->GetSceneState();
    // While the screen turns the labels stay hidden, whatever the scene's state.
    if (flipping_)
        uiVisible_ = false;
    else if (state == SceneState::Active)
        uiVisible_ = true;
    else if (state == SceneState::Idle || state == SceneState::Transitioning)
        uiVisible_ = false;
    // The multiple-feet shims take the place of the two feet's labels.
    if (multipleFeetShims_.OpenMultiFootResultAfterNumpad ||
        multipleFeetShims_.MultiFeetResultShown())
        uiVisible_ = false;
    // OnEnter may clear OpenMultiFootResultAfterNumpad, so it has to come after the test of that
    // flag above.
    OnEnter();
    if (frontShimsGroup_)
        frontShimsGroup_->setActive(uiVisible_);

    const Values values = results_.Read();
    const int front = values.frontArrow;
    const int rear = values.rearArrow;
    const bool turned = model_->ScreenFlipped;
    f1Arrow_ = ArrowChild(turned ? rear : front);
    f2Arrow_ = ArrowChild(turned ? front : rear);
    fillLabels(values);
    // No arrow is no result: nothing to call within.
    const bool both = front != 0 && rear != 0 && EvalShimBox(front) && EvalShimBox(rear);
    // The check mark needs visible labels, while the two alignment buttons follow the result alone
    // and exclude each other: arrows -1 and 0 leave both false, so the guided one shows.
    check_ = uiVisible_ && both;
    unguided_ = both;
    guided_ = !both;
    // Work order ids start at 0; a negative id means none. A work order takes precedence over the
    // machine's name.
    wo_ = model_->CurrentWorkOrderId >= 0;
    motor_ = !model_->CurrentMachineName.isEmpty() && !wo_;
    Q_EMIT changed();
}

void ShimsController::OnEnter() {
    panel_ = true;
    FlipShims(model_->ScreenFlipped);
    tvIcon_ = model_->TargetValues != TargetValuesType::UNDEFINED;
    // A result asked for while the scene is still opening waits here for the Active state.
    // Clearing the flag makes it open once and not on each redraw.
    if (multipleFeetShims_.OpenMultiFootResultAfterNumpad && GetScene() &&
        GetScene()->GetSceneState() == SceneState::Active) {
        multipleFeetShims_.OpenMultiFeetResult();
        multipleFeetShims_.OpenMultiFootResultAfterNumpad = false;
    }
    if (multipleFeetShims_.MultiFeetResultShown()) {
        for (const char* name : {"ConfigurationButton", "F1Models", "F2Models"})
            shown_.insert(QLatin1String(name), false);
    }
}

void ShimsController::OnExit() {
    // The shims in the 3D scene belong to this screen.
    if (frontShimsGroup_)
        frontShimsGroup_->setActive(false);
    // Remembered before the flags are cleared, so that repeated calls on other scenes do not emit
    // changed each time.
    const bool was = panel_ || check_ || tvIcon_;
    panel_ = false;
    check_ = false;
    tvIcon_ = false;
    if (multipleFeetShims_.MultiFeetResultShown())
        multipleFeetShims_.HideMultiFeetUI();
    if (was)
        Q_EMIT changed();
}

void ShimsController::FlipShims(bool flip) {
    if (!frontShimsGroup_)
        return;
    // Turned about the vertical axis the group lands at its flipped place, which a scene
    // built to other measures gives as "flippedPosition" so its shims stay under the feet.
    QVector3D flipped(35.33f, 0, 0);
    const QVariantList given =
        frontShimsGroup_->properties().value(QStringLiteral("flippedPosition")).toList();
    // Anything but exactly three numbers, including a missing property, keeps the default place.
    if (given.size() == 3)
        flipped = QVector3D(given[0].toFloat(), given[1].toFloat(), given[2].toFloat());
    // Both position and rotation are set outright and not added to, so repeated calls with the
    // same flag change nothing.
    frontShimsGroup_->setPosition(flip ? flipped : QVector3D());
    frontShimsGroup_->setRotation(flip ? QQuaternion::fromEulerAngles(0, 180, 0) : QQuaternion());
}

void ShimsController::OnScreenFlip() {
    // A second flip during the first ends the running routine, and the wait starts again from the
    // beginning.
    flipRoutine_.stop();
    flipRoutine_ = platform::FrameLoop::instance().start(FlipRoutine(this), this);
}

platform::Routine ShimsController::FlipRoutine(ShimsController* self) {
    self->flipping_ = true;
    self->uiVisible_ = false;
    // flipping_ is already set here; otherwise an active scene would make the labels visible again
    // at once.
    self->UpdateUI();
    // The multiple-feet shims turn the camera round their longer machine and redraw.
    if (self->multipleFeetShims_.MultiFeetResultShown()) {
        self->multipleFeetShims_.HandleFlipMultipleFeet();
        co_await platform::seconds(0.1);
        co_return;
    }
    co_await platform::seconds(flipSeconds);
    // Asked again after the wait, because the multiple-feet result may have opened in the
    // meantime.
    if (self->multipleFeetShims_.MultiFeetResultShown())
        self->multipleFeetShims_.OpenMultiFeetResult();
    else
        self->FlipShims(self->model_->ScreenFlipped);
    self->EndFlip();
}

void ShimsController::EndFlip() {
    // Must be cleared before UpdateUI, which would otherwise hide the labels again.
    flipping_ = false;
    uiVisible_ = true;
    UpdateUI();
}

void ShimsController::ShowObject(const QString& name, bool visible) {
    // An unknown name reads as false, so hiding it does nothing, while showing it adds it to the
    // map.
    if (shown_.value(name) == visible)
        return;
    shown_.insert(name, visible);
    Q_EMIT changed();
}

void ShimsController::ShowFrontShims(bool visible) {
    if (frontShimsGroup_)
        frontShimsGroup_->setActive(visible);
}

// The foot count is reset in the model even without an engine switcher, so that UpdateUI drops a
// waiting multiple-feet result.
void ShimsController::ResetEngine() {
    if (EngineSwitcher_)
        EngineSwitcher_->OnValueChanged(kTwoFootPairMachine);
    model_->MultiFeetAmount = 2;
}

void ShimsController::OnAlignmentButtonPressed() {
    // Hidden before the view changes, so the multiple-feet display does not stay on over the next
    // view.
    multipleFeetShims_.HideMultiFeetUI();
    Context::DoAction(Actions::ID::NextView, QString());
}

void ShimsController::OnFeetLockButtonPressed() {
    Context::DoAction(Actions::ID::NavigateToFeetLockShims);
}

void ShimsController::OnRemeasureButtonPressed() {
    if (EngineSwitcher_)
        EngineSwitcher_->OnValueChanged(kTwoFootPairMachine);
    Context::DoAction(Actions::ID::Resample);
}

void ShimsController::OnMultiFeetBackButtonPressed() {
    multipleFeetShims_.HideMenu();
}

void ShimsController::OnConfigurationButtonPressed() {
    Context::DoAction(Actions::ID::GoToConfiguration, CommandData::FromScene(GetScene()));
}

}  // namespace ZEV
