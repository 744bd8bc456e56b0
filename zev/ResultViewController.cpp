/*
 * Turns the calculated alignment values into what the result screen shows: coloured and worded
 * boxes, the suggested next button and pictures of the motor. OnSceneChanged() starts a visit,
 * draws the default pictures and launches the stepwise animation. EvalErrorBoxes() is the centre,
 * run again when units, reference distance or orientation change; it settles missing_ and
 * _everythingOk, which SetGuiding() needs to choose the next step. SetGuiding() and
 * EnableButtons() write some of the same button flags, so the later call decides.
 */
#include "zev/ResultViewController.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/SpacerShaft.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/UnitSystem.h"
#include "core/formats/ValueFormats.h"
#include "core/ports/IMeasurementSaver.h"
#include "platform/FrameLoop.h"
#include "view/popups/ConfirmShimsPopup.h"

namespace {
using V = AppModel::ViewId;
}  // namespace

namespace {

// Nothing is cached: each Read() asks the calculation classes again, so an evaluation sees the
// values of that moment.
class CalculatedResults : public ResultViewController::Results {
public:
    ResultViewController::Values Read() const override {
        return {.VO = Coupling::getVOResult(),
                .HO = Coupling::getHOResult(),
                .VA = Coupling::getVAResult(),
                .HA = Coupling::getHAResult(),
                .VA1 = SpacerShaft::getVA1Result(),
                .VA2 = float(SpacerShaft::getVA2Result()),
                .HA1 = SpacerShaft::getHA1Result(),
                .HA2 = float(SpacerShaft::getHA2Result()),
                .F1V = Feet::GetF1V(),
                .F2V = Feet::GetF2V(),
                .F1H = Feet::GetF1H(),
                .F2H = Feet::GetF2H()};
    }
    bool Exists(const QString& path) const override { return QFileInfo::exists(path); }
};

}  // namespace

const ResultViewController::Results& ResultViewController::Results::Calculated() {
    // Built on first use and alive until the program ends, so a caller may keep the reference.
    static const CalculatedResults calculated;
    return calculated;
}

// These names are the keys of boxes_. A name used elsewhere but not listed here would look up a
// null pointer, which the callers use unchecked. Only the turned layout has 1SS boxes; in the
// normal one the plain angle box takes over that value.
const QStringList& ResultViewController::BoxNames() {
    static const QStringList names{
        QStringLiteral("verticalOffsetErrorBox"),
        QStringLiteral("verticalAngleErrorBox"),
        QStringLiteral("verticalAngle2SSErrorBox"),
        QStringLiteral("horizontalOffsetErrorBox"),
        QStringLiteral("horizontalAngleErrorBox"),
        QStringLiteral("horizontalAngle2SSErrorBox"),
        QStringLiteral("verticalOffsetErrorBoxFlipped"),
        QStringLiteral("verticalAngleErrorBoxFlipped"),
        QStringLiteral("verticalAngle2SSErrorBoxFlipped"),
        QStringLiteral("verticalAngle1SSErrorBoxFlipped"),
        QStringLiteral("horizontalOffsetErrorBoxFlipped"),
        QStringLiteral("horizontalAngleErrorBoxFlipped"),
        QStringLiteral("horizontalAngle2SSErrorBoxFlipped"),
        QStringLiteral("horizontalAngle1SSErrorBoxFlipped"),
    };
    return names;
}

ResultViewController::ResultViewController(AppModel* model, IMeasurementSaver* saver,
                                           const Results& results, IScreenFlip* flipper,
                                           MotorPictures* pictures, QObject* parent)
    : QObject(parent),
      model_(model),
      saver_(saver),
      flipper_(flipper),
      pictures_(pictures),
      results_(results) {
    TransitionSpeed = {};
    for (const QString& name : BoxNames())
        boxes_.insert(name, new ResultErrorBox(this));
    connect(&SaveButton, &Tamrik::Component::Button::onClick, this,
            &ResultViewController::SaveButtonOnClick);
    connect(&PdfButton, &Tamrik::Component::Button::onClick, this,
            &ResultViewController::PdfButtonPressed);
    connect(&WoDoneButton, &Tamrik::Component::Button::onClick, this,
            &ResultViewController::OnWoDoneButtonClicked);
}

ResultViewController::~ResultViewController() = default;

// The handlers may fire on other screens too; EvalErrorBoxes(), EnableButtons() and
// ToggleShareButton() each test the active view first and then change nothing.
void ResultViewController::Start() {
    connect(model_, &AppModel::OnSceneChanged, this,
            [this](const ScenePtr& scene) { OnSceneChanged(scene); });
    connect(model_, &AppModel::OnSettingsDrawerActive, this, [this](bool open) {
        ToggleShareButton(open);
        EnableButtons(!open);
    });
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] { EvalErrorBoxes(); });
    connect(&AngleErrorFormat::Events(), &AngleErrorFormatEvents::OnPerDistanceChanged, this,
            [this] { EvalErrorBoxes(); });
    connect(model_, &AppModel::OnActivePopupsChanged, this,
            [this](bool any) { EnableButtons(!any); });
}

bool ResultViewController::isResult(const ScenePtr& scene) const {
    return scene && std::dynamic_pointer_cast<::ResultScene>(scene) != nullptr;
}

void ResultViewController::ShowPanel(bool shown) {
    panel_ = shown;
    Q_EMIT changed();
}

void ResultViewController::OnSceneChanged(const ScenePtr& scene) {
    const bool result = isResult(scene);
    panel_ = result;
    share_ = result;
    if (result) {
        woShown_ = workOrder();
        EnableButtons(true);
        tvIcon_ = model_->TargetValues != TargetValuesType::UNDEFINED;
        SetGuiding();
        // The default pictures fill the time until the first animation step. Clearing picturePose_
        // records that no pose has been drawn, so a screen flip in between repeats the default
        // pictures.
        if (pictures_) {
            pictures_->GenerateDefaultRenderImages(model_->ScreenFlipped);
            picturePose_.reset();
            picturesRendered();
        }
        // Entering again during a running animation would otherwise leave two routines posing the
        // same motor in turn.
        motorAnimation_.stop();
        motorAnimation_ = platform::FrameLoop::instance().start(MotorAnimation(this), this);
    } else {
        woShown_ = false;
        EnableButtons(false);
    }
    // Comes after the steps above because they still work with the outcome of the previous
    // evaluation; this renews it and the guiding with it.
    EvalErrorBoxes();
    Q_EMIT changed();
}

// On entering, the motor is drawn at once in its full pose, without steps.
void ResultViewController::OnSceneStateChanged() {
    if (GetScene() && GetScene()->GetSceneState() == SceneState::Entering)
        CreateMotorImages(100, 100);
}

// Draws eleven steps, 0, 10 and so on up to 100 percent, each after its own wait, so the last one
// appears after 11 * motorImageSeconds. The rotation flag is released only when the loop runs to
// its end.
platform::Routine ResultViewController::MotorAnimation(ResultViewController* self) {
    for (int percent = 0; percent <= 100; percent += 10) {
        co_await platform::seconds(motorImageSeconds);
        self->CreateMotorImages(float(percent), float(percent));
    }
    self->model_->StopGXRotationFromInput = false;
}

// Side and top pictures share one motor and one foundation, so the order counts: pose vertically,
// draw the side, set back to zero, pose horizontally, draw the top, set back to zero. Without the
// reset in the middle the vertical pose could carry over into the top picture. The motor is posed
// by tolerance level and not by the measured amount.
void ResultViewController::CreateMotorImages(float percentAngle, float percentOffset) {
    if (!pictures_)
        return;
    const bool metric = AppModel::IsMetric();
    const int tolerance = model_->ToleranceLevel();
    // A missing result is drawn straight.
    const auto angle = [&](float v) {
        return Tolerance::GetAngleErrorLevel(v, tolerance, metric).value_or(0);
    };
    const auto offset = [&](float v) {
        return Tolerance::GetOffsetErrorLevel(v, tolerance, metric).value_or(0);
    };
    const Values r = results_.Read();
    const bool ss = model_->SpacerShaft();
    const bool flipped = model_->ScreenFlipped;
    pictures_->SetVerticalMotorPosition(angle(r.VA), offset(r.VO), percentAngle, percentOffset,
                                        ss ? angle(r.VA1) : 0, ss ? angle(r.VA2) : 0);
    pictures_->PlaceMotorFoundation(MotorPictures::SideFoundationPlace(flipped));
    pictures_->GenerateSideAlignmentImages(flipped);
    pictures_->SetVerticalMotorPosition(0, 0, 0, 0, 0, 0);
    pictures_->PlaceMotorFoundation(MotorPictures::FoundationPlace());
    pictures_->SetHorizontalMotorPosition(angle(r.HA), offset(r.HO), percentAngle, percentOffset,
                                          ss ? angle(r.HA1) : 0, ss ? angle(r.HA2) : 0);
    pictures_->GenerateTopAlignmentImages(flipped);
    pictures_->SetHorizontalMotorPosition(0, 0, 0, 0, 0, 0);
    // Remembered for ScreenFlip(): a flip at 40 percent redraws the other orientation at 40
    // percent too.
    picturePose_ = {percentAngle, percentOffset};
    picturesRendered();
}

// A revision of 0 means nothing has been drawn yet, which ScreenFlip() relies on.
void ResultViewController::picturesRendered() {
    ++pictureRevision_;
    Q_EMIT picturesChanged();
}

void ResultViewController::setText(const QString& name, const QString& text) {
    boxes_.value(name)->SetText(text);
}

// NaN marks a missing value. missing_ is only set here and in evalOffset(), not cleared, so
// EvalErrorBoxes() must reset it before the first box.
bool ResultViewController::evalAngle(const QString& name, float value) {
    if (std::isnan(value))
        missing_ = true;
    return boxes_.value(name)->Eval(
        Tolerance::GetAngleErrorLevel(value, model_->ToleranceLevel(), AppModel::IsMetric()));
}

bool ResultViewController::evalOffset(const QString& name, float value) {
    if (std::isnan(value))
        missing_ = true;
    return boxes_.value(name)->Eval(
        Tolerance::GetOffsetErrorLevel(value, model_->ToleranceLevel(), AppModel::IsMetric()));
}

// Colours only the boxes of the current orientation but writes the texts of both, which is why a
// flip has to come back here.
void ResultViewController::EvalErrorBoxes() {
    if (model_->activeView() != V::RESULT)
        return;
    share_ = true;
    const bool ss = model_->SpacerShaft();
    const bool metric = AppModel::IsMetric();
    flipped_ = model_->ScreenFlipped;
    const QString f = flipped_ ? QStringLiteral("Flipped") : QString();

    const Values r = results_.Read();
    const float VO = r.VO, HO = r.HO, VA = r.VA, HA = r.HA;
    const float VA1 = r.VA1, VA2 = r.VA2, HA1 = r.HA1, HA2 = r.HA2;

    // Which copy of each box counts, for the orientation and the spacer shaft.
    missing_ = false;
    bool vertical = false;
    bool horizontal = false;
    if (ss) {
        // Completes the name of the first angle's box: verticalAngle becomes verticalAngleErrorBox
        // on the normal screen and verticalAngle1SSErrorBoxFlipped on the turned one.
        const QString one =
            flipped_ ? QStringLiteral("1SSErrorBoxFlipped") : QStringLiteral("ErrorBox");
        vertical = evalAngle(QStringLiteral("verticalAngle2SSErrorBox") + f, VA2);
        // The call stands left of && so that it runs even when the other box has failed. The other
        // way round, a failed VA2 would leave the VA1 box with its old colour and a missing VA1
        // unnoticed.
        vertical = evalAngle(QStringLiteral("verticalAngle") + one, VA1) && vertical;
        horizontal = evalAngle(QStringLiteral("horizontalAngle2SSErrorBox") + f, HA2);
        horizontal = evalAngle(QStringLiteral("horizontalAngle") + one, HA1) && horizontal;
        // The offset boxes keep their texts but do not count.
        for (const QString& name : {QStringLiteral("verticalOffsetErrorBox"),
                                    QStringLiteral("horizontalOffsetErrorBox")}) {
            // Both copies are cleared, since a colour from an evaluation without spacer shaft
            // would otherwise stay.
            boxes_.value(name)->Uncolor();
            boxes_.value(name + QStringLiteral("Flipped"))->Uncolor();
        }
        if (flipped_) {
            // The turned plain angle boxes show the coupling's angles, uncounted.
            boxes_.value(QStringLiteral("verticalAngleErrorBoxFlipped"))->Uncolor();
            boxes_.value(QStringLiteral("horizontalAngleErrorBoxFlipped"))->Uncolor();
        }
    } else {
        vertical = evalOffset(QStringLiteral("verticalOffsetErrorBox") + f, VO);
        vertical = evalAngle(QStringLiteral("verticalAngleErrorBox") + f, VA) && vertical;
        horizontal = evalOffset(QStringLiteral("horizontalOffsetErrorBox") + f, HO);
        horizontal = evalAngle(QStringLiteral("horizontalAngleErrorBox") + f, HA) && horizontal;
    }
    _everythingOk = vertical && horizontal;
    // Must follow the lines that settle missing_ and _everythingOk. It emits changed() while
    // checks and texts are still the old ones; the emit at the end covers those.
    SetGuiding();

    // missing_ covers both directions: a missing HA also takes away the vertical check, even if VO
    // and VA are within tolerance.
    vCheck_ = vertical && !missing_;
    hCheck_ = horizontal && !missing_;

    const auto offset = [metric](float v) { return OffsetErrorFormat::ToString(v, metric); };
    const auto angle = [metric](float v) { return AngleErrorFormat::ToString(v, metric); };
    const QString perDist = AngleErrorFormat::GetPerDistText(metric);
    setText(QStringLiteral("verticalOffsetErrorBox"), offset(VO));
    setText(QStringLiteral("verticalOffsetErrorBoxFlipped"), offset(VO));
    setText(QStringLiteral("horizontalOffsetErrorBox"), offset(HO));
    setText(QStringLiteral("horizontalOffsetErrorBoxFlipped"), offset(HO));
    // With a spacer shaft the normal box carries the first shaft angle, having no box of its own
    // for it. The turned box keeps the coupling's angle, because a 1SS box stands beside it.
    setText(QStringLiteral("verticalAngleErrorBox"), angle(ss ? VA1 : VA));
    setText(QStringLiteral("horizontalAngleErrorBox"), angle(ss ? HA1 : HA));
    setText(QStringLiteral("verticalAngleErrorBoxFlipped"), angle(VA));
    setText(QStringLiteral("horizontalAngleErrorBoxFlipped"), angle(HA));
    for (const QString& name :
         {QStringLiteral("verticalAngleErrorBox"), QStringLiteral("horizontalAngleErrorBox")}) {
        boxes_.value(name)->SetPerDist(perDist);
        boxes_.value(name + QStringLiteral("Flipped"))->SetPerDist(perDist);
    }
    const QList<std::pair<QString, float>> spacer{
        {QStringLiteral("verticalAngle2SSErrorBox"), VA2},
        {QStringLiteral("verticalAngle2SSErrorBoxFlipped"), VA2},
        {QStringLiteral("verticalAngle1SSErrorBoxFlipped"), VA1},
        {QStringLiteral("horizontalAngle2SSErrorBox"), HA2},
        {QStringLiteral("horizontalAngle2SSErrorBoxFlipped"), HA2},
        {QStringLiteral("horizontalAngle1SSErrorBoxFlipped"), HA1},
    };
    // Without a spacer shaft these boxes are hidden and keep their former text, which is rewritten
    // before they count again.
    for (const auto& [name, value] : spacer) {
        ResultErrorBox* box = boxes_.value(name);
        box->SetShown(ss);
        if (ss) {
            box->SetText(angle(value));
            box->SetPerDist(perDist);
        }
    }

    feet_ = {FeetFormat::ToString(r.F1V, metric), FeetFormat::ToString(r.F2V, metric),
             FeetFormat::ToString(r.F1H, metric), FeetFormat::ToString(r.F2H, metric)};
    // Offsets, feet and the angles' gaps are all small values.
    unit_ = Units::GetAbbreviation(
        UnitSystems::GetSecondary(metric ? ::UnitSystem::METRIC : ::UnitSystem::IMPERIAL));
    // The const view keeps the loop from detaching the shared Qt container, which would copy it.
    for (ResultErrorBox* box : std::as_const(boxes_))
        box->SetUnit(unit_);
    Q_EMIT changed();
}

// The boxes are evaluated first for the new orientation. Before any picture exists there is
// nothing to redraw, and the scene change will draw the first ones.
void ResultViewController::ScreenFlip() {
    EvalErrorBoxes();
    // Only the orientation shown has pictures; the one turned to gets its own now.
    if (!pictures_ || pictureRevision_ == 0 || model_->activeView() != V::RESULT)
        return;
    if (picturePose_) {
        CreateMotorImages(picturePose_->first, picturePose_->second);
    } else {
        pictures_->GenerateDefaultRenderImages(model_->ScreenFlipped);
        picturesRendered();
    }
}

// Guides along a chain: save, then shims if something is out of tolerance, then the PDF, then the
// work order. Each link is suggested only when the ones before it are not, so the order of these
// lines matters. Example: saved, all within tolerance and no PDF yet gives a guided PdfButton and
// nothing else.
void ResultViewController::SetGuiding() {
    // While a shown value is missing nothing is suggested: there is no result to act on.
    const bool suggest = !missing_;
    SaveButton.SetGuided(suggest && !model_->Saved);
    guidedShims_ = suggest && !_everythingOk && !SaveButton.Guided();
    whiteShims_ = !guidedShims_;
    PdfButton.SetGuided(suggest && !model_->PdfCreated && !SaveButton.Guided() && !guidedShims_);
    // The file is looked for only with a work order, and anew on each call, so a marker written
    // meanwhile is noticed.
    const bool marker =
        workOrder() && results_.Exists(QDir(model_->CurrentSaveFolder).filePath(workOrderDoneFile));
    if (model_->Saved && workOrder() && !marker) {
        WoDoneButton.SetGuided(suggest && !SaveButton.Guided() && !guidedShims_ &&
                               !PdfButton.Guided());
        WoDoneButton.SetInteractable(true);
    } else if (!workOrder() || marker) {
        woShown_ = false;
    } else {
        // Reached with a work order that has no marker and an unsaved result: the button is
        // neither suggested nor tappable until the save.
        WoDoneButton.SetGuided(false);
        WoDoneButton.SetInteractable(false);
    }
    motor_ = !model_->CurrentMachineName.isEmpty() && !workOrder();
    Q_EMIT changed();
}

void ResultViewController::EnableButtons(bool enabled) {
    if (model_->activeView() != V::RESULT || !isResult(model_->activeScene()))
        return;
    enabled_ = enabled;
    share_ = enabled;
    woShown_ = enabled && workOrder();
    // Enabled, exactly one shims button shows: the guided one when the result is saved but out of
    // tolerance, else the white one. Disabled, both are gone.
    whiteShims_ = enabled && (_everythingOk || !model_->Saved);
    guidedShims_ = enabled && !whiteShims_;
    Q_EMIT changed();
}

void ResultViewController::ToggleShareButton(bool settingsDrawerActive) {
    if (model_->activeView() != V::RESULT)
        return;
    share_ = !settingsDrawerActive;
    woShown_ = !settingsDrawerActive && workOrder();
    Q_EMIT changed();
}

// Call it once per popup: each call adds connections, and a second one would carry out every
// choice twice.
void ResultViewController::SetConfirmShimsPopup(Popups::ConfirmShimsPopup* popup) {
    confirmShims_ = popup;
    if (!popup)
        return;
    connect(popup, &Popups::ConfirmShimsPopup::OnChooseSaveEvent, this, [this] {
        confirmShims_->Hide();
        OnConfirmSave();
    });
    connect(popup, &Popups::ConfirmShimsPopup::OnChooseShimsEvent, this, [this] {
        confirmShims_->Hide();
        OnConfirmShims();
    });
}

void ResultViewController::SaveButtonOnClick() {
    if (!saver_)
        return;
    // The answer may come after this method has returned, so this object has to live until then. A
    // failed save also sets Saved to false. After a successful one PdfCreated is cleared, so the
    // guiding asks for a new report. SetGuiding() comes last, as it reads both flags and its
    // changed() announces message_ as well.
    saver_->Save([this](bool saved) {
        model_->Saved = saved;
        // A save that did not happen leaves the report state as it was and says so.
        if (saved)
            model_->PdfCreated = false;
        message_ = saved ? QString() : notSavedText;
        SetGuiding();
    });
}

void ResultViewController::OnConfirmSave() {
    SaveButtonOnClick();
}

// A saved result moves on directly. An unsaved one goes through the popup's choice between saving
// and shims, or straight on when no popup is set.
void ResultViewController::OnUnguidedShimsButtonPressed() {
    if (model_->Saved) {
        Context::DoAction(Actions::ID::NextView);
        return;
    }
    if (confirmShims_)
        confirmShims_->Show();
    else
        OnConfirmShims();
}

void ResultViewController::OnConfirmShims() {
    Context::DoAction(Actions::ID::NextView);
}

void ResultViewController::OnRemeasureButtonPressed() {
    Context::DoAction(Actions::ID::Resample, QString());
}

void ResultViewController::OnConfigurationButtonPressed() {
    Context::DoAction(Actions::ID::GoToConfiguration, CommandData::FromScene(GetScene()));
}

void ResultViewController::OnTargetValuesButtonPressed() {
    Context::DoAction(Actions::ID::NavigateToTargetValues, QString());
}

void ResultViewController::PdfButtonPressed() {
    // Done before navigating, because EnableButtons() has no effect once the result view is no
    // longer active.
    EnableButtons(false);
    Context::DoAction(Actions::ID::NavigateToPdfCreator);
}

// Runs the marker test again; if the file is there by now, the button disappears.
void ResultViewController::OnWoDoneButtonClicked() {
    SetGuiding();
}
