/*
 * Runs the result screen: it reads the angles, offsets and bolt values, judges them against the
 * tolerance, fills the boxes and saves the screen as a picture. After Start, the model's signals
 * lead to EvalActiveView, EvalErrorBoxes and ToggleShareButton, and SetGuiding derives the button
 * states from the model and everythingOk. A save passes from the name prompt through save and
 * fillPanel to ScreenshotRoutine. While it lasts, run_ is set, which blocks a second save, and
 * saveInfo_ keeps the check marks off.
 */
#include "diz/ResultViewController.h"

#include <QDateTime>
#include <cmath>
#include <limits>

#include "calc/Tolerance.h"
#include "calc/diz/Result.h"
#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "core/dispatch/Context.h"
#include "core/formats/Formats.h"
#include "core/formats/Unit.h"
#include "core/formats/UnitSystem.h"
#include "core/formats/ValueFormats.h"
#include "core/sensors/DeviceType.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "storage/MeasurementRecord.h"
#include "units/SensorList.h"
#include "view/entry/NativeKeyboardController.h"
#include "view/popups/ConfirmShimsPopup.h"

namespace DIZ {

namespace {

using V = AppModel::ViewId;

class CalculatedResults : public ResultViewController::Results {
public:
    ResultViewController::Values Read(bool calculatesWithInclinometers,
                                      DizMachineDimensionsModel* model,
                                      const MeasurementPointList& points) const override {
        using DataHelpers::MeasurementType;
        using FlangeResult = DataHelpers::DIZ::Result;
        // The method is a static setting, so it is set anew on each read instead of relying on
        // what an earlier caller left.
        FlangeResult::SetMeasurementMethod(calculatesWithInclinometers ? MeasurementType::TRI_POINT
                                                                       : MeasurementType::CLOCK);
        const auto calculator = FlangeResult::GetCalculator();
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        // Without a calculator the four values are NaN and there are no bolts, which evalBoxes
        // shows as neutral boxes and an empty list.
        if (!calculator)
            return {nan, nan, nan, nan, {}};
        // The getters take no arguments and work from the calculator's own state, so model and
        // points have to be in place before the first of them is called.
        calculator->SetModel(model);
        calculator->MeasurementPoints = points;
        return {calculator->GetA1Result(), calculator->GetA2Result(), calculator->GetO1Result(),
                calculator->GetO2Result(), calculator->GetBoltsResult()};
    }
};

QString unitName(const DeviceType& role) {
    const SensorPtr sensor = SensorList::GetSensorFromDeviceType(role);
    return MeasurementRecord::PanelUnitName(sensor ? sensor->GetName() : QString());
}

}  // namespace

// One shared instance is enough because it holds no state, and as a static it outlives the
// controllers that are given the reference.
const ResultViewController::Results& ResultViewController::Results::Calculated() {
    static const CalculatedResults calculated;
    return calculated;
}

// evalBoxes builds these names from a prefix, empty or "Saved", and the rest of the name. A name
// changed here must change there too: a lookup of an unknown name gives a null box, which is then
// dereferenced.
const QStringList& ResultViewController::BoxNames() {
    static const QStringList names{
        QStringLiteral("FrontAngleErrorBox"),      QStringLiteral("FrontOffsetErrorBox"),
        QStringLiteral("RightAngleErrorBox"),      QStringLiteral("RightOffsetErrorBox"),
        QStringLiteral("SavedFrontAngleErrorBox"), QStringLiteral("SavedFrontOffsetErrorBox"),
        QStringLiteral("SavedRightAngleErrorBox"), QStringLiteral("SavedRightOffsetErrorBox"),
    };
    return names;
}

ResultViewController::ResultViewController(AppModel* model, DizMachineDimensionsModel* dimensions,
                                           const Results& results, Pictures* pictures,
                                           Screenshots* screenshots,
                                           NativeKeyboardController* keyboard, QObject* parent)
    : QObject(parent),
      model_(model),
      dimensions_(dimensions),
      results_(results),
      pictures_(pictures),
      screenshots_(screenshots),
      keyboard_(keyboard) {
    // The controller is the boxes' parent and deletes them with itself.
    for (const QString& name : BoxNames())
        boxes_.insert(name, new ResultErrorBox(this));
    connect(&SaveButton, &Tamrik::Component::Button::onClick, this,
            &ResultViewController::SaveButtonOnClick);
    connect(&ShareButton, &Tamrik::Component::Button::onClick, this,
            &ResultViewController::OnPdfButtonPressed);
}

ResultViewController::~ResultViewController() {
    disconnect(keyboardAnswer_);
}

// Only connects, so nothing is evaluated until the model's first signal. Call it once: connections
// to lambdas are not merged, and a second call would handle each change twice.
void ResultViewController::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this,
            [this] { EvalActiveView(model_->activeView()); });
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] { EvalErrorBoxes(); });
    connect(model_, &AppModel::OnSettingsDrawerActive, this,
            [this](bool open) { ToggleShareButton(open); });
}

// With a null popup OnUnguidedShimsButtonPressed goes on to the shims without asking.
void ResultViewController::SetConfirmShimsPopup(Popups::ConfirmShimsPopup* popup) {
    confirmShims_ = popup;
    if (!popup)
        return;
    connect(popup, &Popups::ConfirmShimsPopup::OnChooseSaveEvent, this, [this] {
        confirmShims_->Hide();
        SaveButtonOnClick();
    });
    connect(popup, &Popups::ConfirmShimsPopup::OnChooseShimsEvent, this, [this] {
        confirmShims_->Hide();
        OnConfirmShims();
    });
}

void ResultViewController::EvalActiveView(AppModel::ViewId view) {
    const bool result = view == V::RESULT;
    panel_ = result;
    share_ = result;
    BoltScrollView.SetShown(result);
    if (result) {
        if (pictures_) {
            pictures_->Render();
            // Raised before the signal, so that a listener already reads the new revision.
            ++pictureRevision_;
            Q_EMIT picturesChanged();
        }
        SetGuiding();
    } else {
        // Cleared here because EvalErrorBoxes returns at once when another view is active and
        // would leave them as they were.
        whiteShims_ = guidedShims_ = remeasure_ = false;
    }
    EvalErrorBoxes();
    Q_EMIT changed();
}

bool ResultViewController::evalAngle(const QString& name, float value) {
    return boxes_.value(name)->Eval(
        Tolerance::GetAngleErrorLevel(value, model_->ToleranceLevel(), AppModel::IsMetric()));
}

bool ResultViewController::evalOffset(const QString& name, float value) {
    return boxes_.value(name)->Eval(
        Tolerance::GetOffsetErrorLevel(value, model_->ToleranceLevel(), AppModel::IsMetric()));
}

// Fills one set of boxes and one bolt list, the live ones for an empty prefix or the saved panel's
// for "Saved". A1 and O1 belong to the front, A2 and O2 to the right; the returned pair says, in
// that order, whether each side has both values within tolerance.
std::pair<bool, bool> ResultViewController::evalBoxes(const QString& prefix,
                                                      BoltScrollableListController& list) {
    const MethodPtr method = model_->MeasurementMethod();
    const Values r = results_.Read(method && method->UseInclinometersForCalculations, dimensions_,
                                   model_->MeasurementPoints());
    // A missing value (NaN) leaves its box neutral and never within tolerance.
    const bool frontAngle = evalAngle(prefix + QStringLiteral("FrontAngleErrorBox"), r.A1);
    // Each result is stored before they are combined at the end. Calling these inside the && would
    // skip the offset's box whenever the angle is out of tolerance, leaving its old state on the
    // screen.
    const bool frontOffset = evalOffset(prefix + QStringLiteral("FrontOffsetErrorBox"), r.O1);
    const bool rightAngle = evalAngle(prefix + QStringLiteral("RightAngleErrorBox"), r.A2);
    const bool rightOffset = evalOffset(prefix + QStringLiteral("RightOffsetErrorBox"), r.O2);

    const bool metric = AppModel::IsMetric();
    const QString perDist = AngleErrorFormat::GetPerDistText(metric);
    // Offsets and the angles' gaps are both small values.
    const QString unit = Units::GetAbbreviation(
        UnitSystems::GetSecondary(metric ? ::UnitSystem::METRIC : ::UnitSystem::IMPERIAL));
    const auto label = [&](const QString& name, const QString& text, bool angle) {
        ResultErrorBox* box = boxes_.value(prefix + name);
        box->SetText(text);
        box->SetUnit(unit);
        // Only an angle is a gap per distance; the empty text clears this part for an offset.
        box->SetPerDist(angle ? perDist : QString());
    };
    label(QStringLiteral("FrontAngleErrorBox"), AngleErrorFormat::ToString(r.A1, metric), true);
    label(QStringLiteral("RightAngleErrorBox"), AngleErrorFormat::ToString(r.A2, metric), true);
    label(QStringLiteral("FrontOffsetErrorBox"), OffsetErrorFormat::ToString(r.O1, metric), false);
    label(QStringLiteral("RightOffsetErrorBox"), OffsetErrorFormat::ToString(r.O2, metric), false);

    QStringList bolts;
    for (const float value : r.bolts)
        bolts.append(metric ? OffsetErrorFormat::ToString(value, true)
                            : OffsetErrorFormat::ToStringNoDecimal(value, false));
    list.FillListFromData(bolts, true);
    return {frontAngle && frontOffset, rightAngle && rightOffset};
}

// Evaluates the live boxes, and only on the result view. The check marks stay off during a save
// even for a side within tolerance, as saveInfo_ is set then.
void ResultViewController::EvalErrorBoxes() {
    if (model_->activeView() != V::RESULT)
        return;
    share_ = !model_->settingsDrawerActive();
    const auto [front, right] = evalBoxes(QString(), BoltScrollView);
    everythingOk = front && right;
    frontCheck_ = front && !saveInfo_;
    rightCheck_ = right && !saveInfo_;
    SetGuiding();
    Q_EMIT changed();
}

// At most one of the two shims flags is set. With the drawer closed, an unsaved result out of
// tolerance sets whiteShims_; once it is saved, guidedShims_ takes over. A result within tolerance
// keeps whiteShims_ either way. An open drawer clears both, and remeasure_ as well.
void ResultViewController::SetGuiding() {
    const bool result = model_->activeView() == V::RESULT;
    const bool drawer = model_->settingsDrawerActive();
    whiteShims_ = result && !drawer && (everythingOk || !model_->Saved);
    guidedShims_ = result && !whiteShims_ && !drawer;
    remeasure_ = result && !drawer;
    SaveButton.SetGuided(!model_->Saved);
    Q_EMIT changed();
}

void ResultViewController::ToggleShareButton(bool drawerActive) {
    if (model_->activeView() != V::RESULT)
        return;
    share_ = !drawerActive;
    SetGuiding();
}

void ResultViewController::SaveButtonOnClick() {
    // One prompt or save at a time.
    if (!keyboard_ || run_ || keyboard_->IsEnabled())
        return;
    keyboard_->DefaultText = saveFileName;
    // Connected before the keyboard is enabled, so that no answer can come unheard.
    keyboardAnswer_ = connect(keyboard_, &NativeKeyboardController::OnFinished, this,
                              [this](const std::optional<QString>& text) { save(text); });
    keyboard_->SetEnabled(true);
}

void ResultViewController::save(const std::optional<QString>& answer) {
    // Each connection serves one answer. Left in place, it would also fire for the keyboard's next
    // answer, beside the connection made for that prompt.
    disconnect(keyboardAnswer_);
    // A cancelled prompt saves nothing.
    if (answer && !run_ && screenshots_) {
        const QString name = answer->trimmed();
        // The trimmed name is the one checked. A refused name only leaves a message and starts no
        // run, so the save button can be pressed again.
        if (!platform::Paths::isSafeName(name)) {
            tell(tr("\"%1\" cannot be a file name").arg(name));
        } else {
            message_.clear();
            run_ = std::make_shared<SaveRun>();
            // The validated name may differ from the typed one; the panel and the picture both use
            // this one.
            run_->name = screenshots_->ValidateFilename(name);
            fillPanel(run_->name);
            // Started last, because the routine reads run_ and the panel must be filled before the
            // next frame draws it.
            saveRoutine_ = platform::FrameLoop::instance().start(ScreenshotRoutine(this), this);
        }
    }
    SetGuiding();
}

// Puts the saved panel in place of the live list. Its values are read and judged again into the
// "Saved" boxes, so the live ones are not touched.
void ResultViewController::fillPanel(const QString& name) {
    BoltScrollView.SetShown(false);
    saveInfo_ = true;
    frontCheck_ = rightCheck_ = false;
    const MethodPtr method = model_->MeasurementMethod();
    savedMethod_ = method ? method->MethodSprite : QString();
    const bool metric = AppModel::IsMetric();
    const auto distance = [metric](float mm) { return MeasurementsFormat::ToString(mm, metric); };
    evalBoxes(QStringLiteral("Saved"), SavedBoltScrollView);
    const QDateTime now = QDateTime::currentDateTime();
    const auto configuration = ResourceManager().GetOrLoadBuildConfiguration();
    const int level = model_->ToleranceLevel();
    QString rpm = Tolerance::getRpmTol(level, metric);
    // Breaks the text after each hyphen: "1000-2000" would become "1000-" with "2000" on the line
    // below.
    rpm.replace(u'-', QStringLiteral("-\r\n"));
    savedTexts_ = QVariantMap{
        {QStringLiteral("savedFileNameText"), name},
        {QStringLiteral("savedDateText"), now.toString(Formats::DateFormat())},
        {QStringLiteral("savedClockText"), now.toString(Formats::ClockFormat())},
        {QStringLiteral("savedSValuesText"), unitName(DeviceType::S)},
        {QStringLiteral("savedMValuesText"), unitName(DeviceType::M)},
        {QStringLiteral("savedAppVersionText"),
         configuration->ProductName() + u' ' + configuration->Version},
        {QStringLiteral("savedS2MText"), distance(dimensions_->S2M())},
        {QStringLiteral("savedC2MText"), distance(dimensions_->C2M())},
        {QStringLiteral("savedBoltWidthText"), distance(dimensions_->MachineDiameter())},
        {QStringLiteral("savedRPMText"), rpm},
        {QStringLiteral("savedError1Text"), Tolerance::getAngleTol(level, metric)},
        // The spacer shaft has no offset tolerance of its own.
        {QStringLiteral("savedError2Text"),
         model_->SpacerShaft() ? QString() : Tolerance::getOffsetTol(level, metric)},
    };
    Q_EMIT changed();
}

platform::Routine ResultViewController::ScreenshotRoutine(ResultViewController* self) {
    // The panel is drawn before the picture is taken. The run stays the controller's
    // until the routine ends: the routine holds no owner of its own.
    co_await platform::nextFrame();
    // The plain pointer stays valid up to the reset below, the only place that lets go of a run.
    SaveRun* const run = self->run_.get();
    // The callback holds the run weakly, so an answer that comes after the run has ended is
    // dropped.
    const std::weak_ptr<SaveRun> weak = self->run_;
    const bool asked = self->screenshots_->SaveScreenshot(run->name, [weak](bool written) {
        if (const auto r = weak.lock())
            r->written = written;
    });
    // An accepted request keeps the panel up for at least this long, even if the picture is
    // written sooner; a refused one skips the wait.
    if (asked)
        co_await platform::seconds(savePanelSeconds);
    // The result counts as saved once its picture is written, and only then.
    co_await platform::whileTrue([run, asked] { return asked && !run->written; });
    const bool written = asked && run->written.value_or(false);
    // Copied because run dangles after the reset, and the message below still needs the name.
    const QString name = run->name;
    self->run_.reset();
    self->saveInfo_ = false;
    // The user may have left the result view during the save, so the list comes back only if that
    // view is still active.
    self->BoltScrollView.SetShown(self->model_->activeView() == V::RESULT);
    if (written) {
        self->model_->Saved = true;
    } else {
        self->tell(asked ? tr("The result could not be saved")
                         : tr("\"%1\" cannot be saved here").arg(name));
    }
    // Comes after saveInfo_ is cleared, so that the check marks can return.
    self->EvalErrorBoxes();
    // Needed when the view was left during the save: EvalErrorBoxes then returns early, and the
    // save button would keep its guiding from before Saved was set.
    self->SetGuiding();
}

void ResultViewController::tell(const QString& text) {
    message_ = text;
    Q_EMIT changed();
}

// The popup asks only about an unsaved result; its answer leads to SaveButtonOnClick or to
// OnConfirmShims.
void ResultViewController::OnUnguidedShimsButtonPressed() {
    if (model_->Saved || !confirmShims_) {
        OnConfirmShims();
        return;
    }
    confirmShims_->Show();
}

// The common end of both ways to the shims, directly from the button or through the popup.
void ResultViewController::OnConfirmShims() {
    Context::DoAction(Actions::ID::NextView, QString());
}

void ResultViewController::RemeasureOnClick() {
    Context::DoAction(Actions::ID::Resample);
}

void ResultViewController::OnPdfButtonPressed() {
    Context::DoAction(Actions::ID::NavigateToPdfCreator);
}

}  // namespace DIZ
