/*
 * Runs one entry of the reference distance from the tap to the stored value. open() clears the
 * panels, sends the camera anchor along its spline and opens the keypad; finished() removes the
 * line, puts camera and panels back, then reads the text and stores millimetres in
 * AngleErrorFormat or refuses it. moved_ links the two: it is set only when the camera went, and
 * taking it clears it, so one move is undone once.
 */
#include "zev/PerDistanceController.h"

#include <QLocale>
#include <utility>

#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/entry/TamrikKeyboardController.h"

namespace {
void show(platform::Node* node, bool shown) {
    if (node)
        node->setActive(shown);
}
}  // namespace

PerDistanceController::Lines PerDistanceController::Lines::FromScene(platform::Node& root) {
    Lines l;
    l.DistLine = root.find(u"DistLines/DistLine");
    l.DistLineFlipped = root.find(u"DistLines/DistLineFlipped");
    l.DistLineSS = root.find(u"DistLines/DistLineSS");
    l.DistLineSSFlipped = root.find(u"DistLines/DistLineSSFlipped");
    l.StationaryMachine = root.find(u"Pump/Machines");
    return l;
}

PerDistanceController::CameraPaths PerDistanceController::CameraPaths::FromScene(
    platform::Node& root) {
    CameraPaths c;
    const platform::Node* node = root.find(u"PerDistance");
    if (!node)
        return c;
    const QVariantMap& p = node->properties();
    c.CameraSpline = SceneObjects::SplineFrom(&root, p.value(QStringLiteral("CameraSpline")));
    c.CameraSplineFlipped =
        SceneObjects::SplineFrom(&root, p.value(QStringLiteral("CameraSplineFlipped")));
    c.CameraTarget = root.find(p.value(QStringLiteral("CameraTarget")).toString());
    c.CameraTargetFlipped = root.find(p.value(QStringLiteral("CameraTargetFlipped")).toString());
    return c;
}

PerDistanceController::PerDistanceController(AppModel* model, TamrikKeyboardController* keyboard,
                                             Lines lines, QObject* parent)
    : QObject(parent), model_(model), keyboard_(keyboard), lines_(std::move(lines)) {}

// path() hands out pointers into paths_, so set the camera up before an entry opens, not during
// one.
void PerDistanceController::SetCamera(Cameras* rig, CameraPaths paths, Panels* panels) {
    rig_ = rig;
    paths_ = std::move(paths);
    panels_ = panels;
}

float PerDistanceController::DefaultDistance() {
    return AppModel::IsMetric() ? 100.0f : 25.4f;
}

void PerDistanceController::Start() {
    // A custom diameter is left alone here: it is held in millimetres, so a change of units needs
    // no conversion of it.
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] {
        if (!model_->CustomCouplingDiameter())
            AngleErrorFormat::SetAnglePerMetricDistance(DefaultDistance());
    });
    connect(model_, &AppModel::OnCouplingDiameterToggled, this, [](bool custom) {
        if (!custom)
            AngleErrorFormat::SetAnglePerMetricDistance(DefaultDistance());
    });
}

void PerDistanceController::PerDistanceButtonOnClick() {
    open(Form::First);
}

void PerDistanceController::PerDistanceButtonOnClick2() {
    open(Form::Second);
}

void PerDistanceController::InputFinishedCallback(const QString& text) {
    finished(Form::First, text);
}

void PerDistanceController::InputFinishedCallback2(const QString& text) {
    finished(Form::Second, text);
}

// Non-null only if the current orientation has a path and both rig and panels are set; a caller
// holding a path may therefore use rig_ and panels_ unchecked.
const platform::Spline* PerDistanceController::path() const {
    const std::optional<platform::Spline>& spline =
        model_->ScreenFlipped ? paths_.CameraSplineFlipped : paths_.CameraSpline;
    return spline && rig_ && panels_ ? &*spline : nullptr;
}

void PerDistanceController::open(Form form) {
    if (!keyboard_)
        return;
    const bool flipped = model_->ScreenFlipped;
    if (const platform::Spline* spline = path()) {
        using P = Panels::Panel;
        // The panel of the orientation shown gives way, and the result's.
        configPanel_ = flipped ? P::ConfigurationFlipped : P::Configuration;
        // Read before the hiding below, so that finished() brings back just what was shown and
        // does not open a panel that was closed.
        configpanelstate = panels_->PanelShown(configPanel_);
        resultpanelstate = panels_->PanelShown(P::Result);
        panels_->ShowPanel(configPanel_, false);
        panels_->ShowPanel(P::Result, false);
        QPointer<platform::Node> anchor = rig_->GetCameraAnchor();
        // A move left from an earlier entry would go on setting the same anchor against the new
        // one.
        if (cameraMove_)
            cameraMove_->cancel();
        moved_ = spline;
        anchorBefore_ = anchor ? anchor->position() : QVector3D();
        cameraMove_ = platform::Tween::moveAlong(
            *spline, 0, 1, cameraMoveSeconds, {},
            [anchor](QVector3D p) {
                if (anchor)
                    anchor->setPosition(p);
            },
            this);
        // With a camera move the line waits for the arrival, cameraMoveSeconds after the tap; the
        // keypad opens below without waiting.
        cameraMove_->onComplete([this, form] {
            if (form == Form::First)
                ShowDistLine();
            else
                ShowDistLine2();
        });
        // Only the second form changes the target, so finished() must be given the form the entry
        // was opened with.
        if (form == Form::Second) {
            PreviousCameraTarget = rig_->CurrentCameraTarget;
            rig_->SetCameraTarget(flipped ? paths_.CameraTargetFlipped : paths_.CameraTarget);
        }
    } else if (form == Form::First) {
        // No camera to wait for: the line stands at once.
        ShowDistLine();
    } else {
        ShowDistLine2();
    }
    const bool metric = AppModel::IsMetric();
    keyboard_->GetNumericString(
        AngleErrorFormat::GetPerDistText(metric).mid(1), false, !metric,
        [this, form](const QString& text) { finished(form, text); }, {}, false, QString(),
        maxDistance, 20);
}

// The picture is put back before the text is checked, so a refused entry also has the camera at
// its old place while the keypad stays open. The next answer then finds moved_ null and goes
// straight to the number.
void PerDistanceController::finished(Form form, const QString& text) {
    HideDistLine();
    if (std::exchange(moved_, nullptr)) {
        using P = Panels::Panel;
        // Back where the camera stood, at once (on the configuration screen the path's
        // start; a result's camera stands elsewhere); a move still on its way ends here.
        if (cameraMove_)
            cameraMove_->cancel();
        cameraMove_.reset();
        panels_->ShowPanel(configPanel_, configpanelstate);
        panels_->ShowPanel(P::Result, resultpanelstate);
        if (platform::Node* anchor = rig_->GetCameraAnchor())
            anchor->setPosition(anchorBefore_);
        if (form == Form::Second) {
            rig_->SetCameraTarget(PreviousCameraTarget);
            if (configpanelstate)
                panels_->ShowConfigArrows();
        }
    }
    // Cuts at the first inch mark: 4" leaves 4, which in imperial units becomes 4 * 25.4 = 101.6
    // mm. The C locale keeps the point as decimal sign whatever language is set. Metric text must
    // be a whole number, so 100.5 fails the conversion, as empty text does.
    const QString number = text.section(u'"', 0, 0).trimmed();
    bool ok = false;
    float mm = 0;
    if (AppModel::IsMetric())
        mm = float(QLocale::c().toInt(number, &ok));
    else
        mm = QLocale::c().toFloat(number, &ok) * 25.4f;
    // Written as a negated comparison so that NaN is refused too; mm <= 0 would let it pass.
    if (!ok || !(mm > 0)) {
        platform::Log::info(lcZev(), QStringLiteral("Coupling diameter refused: %1").arg(text));
        Q_EMIT Refused(tr("The coupling diameter must be a number above 0."));
        // Open until a number is confirmed or the entry is aborted.
        if (keyboard_)
            keyboard_->KeepOpen();
        return;
    }
    AngleErrorFormat::SetAnglePerMetricDistance(mm);
}

// Exactly one of the four conditions holds: a turned screen with a spacer shaft leaves only
// DistLineSSFlipped active. Setting all four also clears the line of a former orientation.
void PerDistanceController::showLine() {
    const bool ss = model_->SpacerShaft();
    const bool flipped = model_->ScreenFlipped;
    show(lines_.DistLine, !flipped && !ss);
    show(lines_.DistLineFlipped, flipped && !ss);
    show(lines_.DistLineSS, !flipped && ss);
    show(lines_.DistLineSSFlipped, flipped && ss);
}

// While this form's line stands, the machine node is active with a spacer shaft and inactive
// without one, until HideDistLine() activates it again.
void PerDistanceController::ShowDistLine() {
    // Without a line to draw the machine stays as it is.
    if (!lines_.DistLine && !lines_.DistLineFlipped && !lines_.DistLineSS &&
        !lines_.DistLineSSFlipped)
        return;
    show(lines_.StationaryMachine, model_->SpacerShaft());
    showLine();
}

// Unlike the first form, this one leaves the machine node untouched.
void PerDistanceController::ShowDistLine2() {
    showLine();
}

// Works whether or not a line was drawn, which finished() needs when the answer comes before the
// camera has arrived.
void PerDistanceController::HideDistLine() {
    show(lines_.StationaryMachine, true);
    for (platform::Node* line : {lines_.DistLine.data(), lines_.DistLineFlipped.data(),
                                 lines_.DistLineSS.data(), lines_.DistLineSSFlipped.data()})
        show(line, false);
}
