/*
 * Derives the keypad's visible state from the model's active view and typed text. A view change
 * runs EvalActiveView, which either opens the panel, lets the subclass preset the text and
 * refreshes the label, or closes the panel and leaves the measurement scene. A text change runs
 * UpdateNumpad, which rebuilds the label and decides on the confirm key. Key presses go out as
 * actions and return through the model's signals, so the label follows the model and not the key.
 */
#include "view/entry/NumpadController.h"

#include <QVariant>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/dispatch/Context.h"
#include "core/formats/InvariantNumber.h"
#include "core/formats/Unit.h"
#include "core/formats/UnitSystem.h"

namespace ViewControllers {

namespace {

using V = AppModel::ViewId;

// The views the keypad is up on.
constexpr V kDistanceViews[] = {
    V::FS2_F,      V::FS2_FS,         V::M2_F,       V::TOHA,       V::TOHO,
    V::TOVA,       V::TOVO,           V::C2_M,       V::S2_M,       V::SS,
    V::SS2M,       V::F2_F,           V::TOVF1_M,    V::TOVF2_M,    V::TOVF1_S,
    V::TOVF2_S,    V::TOHF1_M,        V::TOHF2_M,    V::TOHF1_S,    V::TOHF2_S,
    V::BOLTS,      V::MOTOR_DIAMETER, V::MultiFeet1, V::MultiFeet2, V::MultiFeet3,
    V::MultiFeet4, V::MultiFeet5,
};
// Leaving one of these for a view without the keypad turns the background off.
constexpr V kTargetValueViews[] = {
    V::TOHA,    V::TOHO,    V::TOVA,    V::TOVO,    V::TOVF1_M, V::TOVF2_M,
    V::TOVF1_S, V::TOVF2_S, V::TOHF1_M, V::TOHF2_M, V::TOHF1_S, V::TOHF2_S,
};
// Whole mm in metric: the point key is covered on these.
constexpr V kWholeMillimetreViews[] = {V::S2_M, V::C2_M, V::M2_F, V::F2_F, V::FS2_FS, V::FS2_F};

template <std::size_t N>
bool isIn(const V (&views)[N], V view) {
    return std::find(std::begin(views), std::end(views), view) != std::end(views);
}

}  // namespace

NumpadController::NumpadController(AppModel* model, const SceneData* sceneData, QObject* parent)
    : QObject(parent), model_(model), sceneData_(sceneData) {}

NumpadController::~NumpadController() = default;

// Until this has run, changes of view or text in the model do not reach the keypad.
void NumpadController::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this,
            [this](AppModel::ViewId view) { EvalActiveView(model_, view); });
    connect(model_, &AppModel::OnCurrentNumpadInputChanged, this,
            [this](const QString& input) { UpdateNumpad(input, model_->UnitSystem()); });
}

ScenePtr NumpadController::InitializeScene() {
    if (!sceneData_)
        return nullptr;
    measurementScene_ = sceneData_->MakeMeasurementScene(TransitionSpeed, [this] { UpdateUI(); });
    return measurementScene_ ? measurementScene_->Scene() : nullptr;
}

void NumpadController::UpdateUI() {
    // State callbacks outside a transition are ignored; during one, the active view is evaluated
    // again.
    const ScenePtr active = model_->activeScene();
    if (active && active->IsInTransition())
        EvalActiveView(this, model_->activeView());
}

std::optional<NumpadScreen> NumpadController::ActiveInputScreen() const {
    if (!sceneData_)
        return std::nullopt;
    return sceneData_->ActiveInputScreen();
}

bool NumpadController::InMeasurementScene() const {
    return measurementScene_ && model_->activeScene() == measurementScene_->Scene();
}

void NumpadController::EvalActiveView(QObject*, AppModel::ViewId view) {
    if (isIn(kDistanceViews, view)) {
        // A distance view the registry has no input descriptor for cannot be typed on.
        const std::optional<NumpadScreen> screen = ActiveInputScreen();
        // The panel and its flags stay as they were in this case.
        if (!screen)
            return;
        // The covers and the caption are set before SetPanel, whose signal then publishes them
        // together with the panel.
        hideNegative_ = !screen->allowNegative;
        hidePoint_ = CoversPoint(view);
        caption_ = Caption(view);
        SetPanel(true, false);
        model_->InitialNumpadState = true;
        // The subclass may replace the model's text here, so the label and confirm key are worked
        // out afterwards from the text it leaves.
        OnActiveViewChanged(view);
        UpdateNumpad(model_->CurrentNumpadInput(), model_->UnitSystem());
        return;
    }
    // Leaving BOLTS calls the subclass hook even though the new view has no keypad.
    if (model_->previousView() == V::BOLTS)
        OnActiveViewChanged(view);
    SetPanel(false, false);
    // TOLERANCE is the one view without a keypad that does not trigger the return from the
    // measurement scene. The return scene is used once: it is copied into the action's argument
    // and then cleared.
    if (InMeasurementScene() && view != V::TOLERANCE) {
        Context::DoAction(Actions::ID::GoToScene,
                          QVariant::fromValue(model_->measurementReturnScene));
        model_->measurementReturnScene = nullptr;
    }
    // On any other change of view the background is left as it is.
    if (view == V::TOLERANCE)
        SetBackgroundActive(true);
    else if (isIn(kTargetValueViews, model_->previousView()) ||
             model_->previousView() == V::TOLERANCE)
        SetBackgroundActive(false);
}

bool NumpadController::CoversPoint(V view) const {
    return model_->UnitSystem() == ::UnitSystem::METRIC && isIn(kWholeMillimetreViews, view);
}

void NumpadController::UpdateNumpad(const QString& input, ::UnitSystem unitSystem) {
    const std::optional<NumpadScreen> screen = ActiveInputScreen();
    if (!screen)
        return;
    QString unit = screen->customUnit;
    if (unit == NumpadScreen::NO_CUSTOM_UNIT)
        unit = Units::GetAbbreviation(screen->DisplayMils ? UnitSystems::GetSecondary(unitSystem)
                                                          : UnitSystems::GetPrimary(unitSystem));
    // A missing value shows as the unit alone: "NaN" with the unit mm gives " mm", while "12.5"
    // gives "12.5 mm".
    const QString shown = input == QLatin1String("NaN") ? QString() : input;
    text_ = shown + u' ' + unit;

    // Zero is recognised by its text, "0" or "-0"; a form such as "0.0" is not caught here and is
    // judged by the limits alone.
    const bool zero = text_ == QStringLiteral("0 ") + unit || text_.contains(QLatin1String("-0 "));
    bool confirm = ValidateInput(input, *screen);
    // On these two views a zero is refused even if the limits include it. On the others a zero is
    // accepted even if the limits exclude it, and an empty text is refused.
    if (screen->id == V::S2_M || screen->id == V::BOLTS) {
        if (zero)
            confirm = false;
    } else if (zero) {
        confirm = true;
    } else if (text_ == u' ' + unit) {
        confirm = false;
    }
    checkmark_ = confirm;
    Q_EMIT stateChanged();
}

bool NumpadController::ValidateInput(const QString& currentNumpadInput,
                                     const NumpadScreen& screen) const {
    double min = screen.MinValue;
    double max = screen.MaxValue;
    // The limits are converted, not the typed value: with inch as the primary unit a maximum of
    // 254 mm becomes 10, so "10" passes and "10.1" fails. Limits of other inputs are compared as
    // they stand.
    if (screen.distanceInput) {
        const Unit unit = UnitSystems::GetPrimary(model_->UnitSystem());
        min = Units::FromMM(unit, min);
        max = Units::FromMM(unit, max);
    }
    const std::optional<double> value = InvariantNumber::TryParseAny(currentNumpadInput);
    // A parsed NaN fails both comparisons and so is not valid.
    return value && min <= *value && *value <= max;
}

QString NumpadController::PresetText(float value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    char buffer[64];
    // The fixed format keeps exponents out of the text: 100000 prints as "100000", where the plain
    // shortest form would be "1e+05". The result has no terminating zero, so the length is taken
    // from the end pointer.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QString::number(double(value));
    return QString::fromLatin1(buffer, end - buffer);
}

bool NumpadController::TryUsePreviousValue(float inputValue) {
    if (std::isnan(inputValue)) {
        // Forgets the older preset, so useTheInitialInputValue cannot bring it back; the model's
        // text is not touched.
        initialInputValue.clear();
        return false;
    }
    const ::UnitSystem system = model_->UnitSystem();
    const bool metric = system == ::UnitSystem::METRIC;
    float value = 0;
    if (!metric) {
        const std::optional<NumpadScreen> screen = ActiveInputScreen();
        // Mils are converted but not rounded. Inches are rounded to hundredths: 100 mm is 3.937
        // inches and becomes "3.94".
        if (screen && screen->DisplayMils)
            value = float(Units::FromMM(UnitSystems::GetSecondary(system), inputValue));
        else
            value = float(std::nearbyint(Units::FromMM(Unit::INCH, inputValue) * 100.0) / 100.0);
    } else {
        // Halves follow the current rounding mode, by default to the even neighbour: 2.5 gives 2
        // and 3.5 gives 4.
        value = float(std::nearbyint(float(Units::FromMM(Unit::MM, inputValue))));
    }
    // The value now has the precision it is typed with. It is not rounded again
    // with the feet values' rule on the way to a target-value screen: that rule
    // takes mm, and would read an inch value as mm and turn it into mils.
    const QString text = PresetText(value);
    model_->SetCurrentNumpadInput(text);
    // Kept apart from the model's text, so the preset can be restored after the user has typed
    // over it.
    initialInputValue = text;
    return true;
}

void NumpadController::NumpadButtonOnClick(const QString& button) {
    Context::DoAction(Actions::ID::NumpadInput, button);
}

void NumpadController::NumpadConfirmOnClick() {
    // The same key sends a different action once the return flag is set. This class sets that flag
    // but does not reset it.
    if (model_->returningFromNumpad) {
        NumpadConfirmAndReturnOnClick();
        return;
    }
    Context::DoAction(Actions::ID::ConfirmNumpad, QString());
}

void NumpadController::NumpadConfirmAndReturnOnClick() {
    Context::DoAction(Actions::ID::ConfirmNumpadAndReturn, QString());
}

void NumpadController::SetReturnAfterNumpadInput() {
    model_->returningFromNumpad = true;
}

void NumpadController::SetReturnToTargetFeetValuesAfterNumpadInput() {
    model_->returningToTargetFeetFromNumpad = true;
}

void NumpadController::SetReturnToStartAtCancelWhenInNumpadInput() {
    model_->returningToStartAtCancelWhenInNumpadInput = true;
}

void NumpadController::useTheInitialInputValue() {
    model_->SetCurrentNumpadInput(initialInputValue);
}

// Also sets the confirm key, so a caller that opens the panel must run UpdateNumpad afterwards to
// offer it.
void NumpadController::SetPanel(bool panel, bool checkmark) {
    panel_ = panel;
    checkmark_ = checkmark;
    Q_EMIT stateChanged();
}

void NumpadController::SetBackgroundActive(bool active) {
    background_ = active;
    Q_EMIT stateChanged();
}

}  // namespace ViewControllers
