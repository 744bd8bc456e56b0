/*
 * Runs the sampling screen: which measure button shows, whether it can be pressed, and which
 * guides stand in the 3-D scene. View and method changes go through EvalActiveView; laser, point,
 * rotation, busy and drawer signals go to WhileSampling, which recomputes the flags and guides
 * from the model. SamplesLeftChanged keeps spinner_, by which WhileSampling notices a laser lost
 * in mid-sampling. With the XPRESS method, ExpressModeHandler can press the button from the
 * rotation alone. Clicks and automatic presses dispatch the same action.
 */
#include "diz/SampleViewController.h"

#include <QQuaternion>
#include <cmath>

#include "calc/Measurement.h"
#include "core/config/MethodDescriptions.h"
#include "core/dispatch/Context.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "view/ViewCollection.h"

namespace DIZ {

namespace {
using V = AppModel::ViewId;
using T = MeasurementMethod::MethodType;
using P = MeasurementPoint::PointOrder;

// Accepts null, so callers can switch guides that the scene does not have.
void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

bool isActive(const platform::Node* node) {
    return node && node->active();
}

bool isDial(V view) {
    return view == V::DIALS9_OCLOCK || view == V::DIALS12_OCLOCK || view == V::DIALS3_OCLOCK;
}

// A marker turned to the M rotation at which a point was taken.
void turnTo(platform::Node* marker, int point) {
    // fromEulerAngles takes pitch, yaw and roll in degrees: the taken angle turns the marker about
    // y, and the fixed 90 rolls it about z.
    if (marker)
        marker->setRotation(QQuaternion::fromEulerAngles(0, Measurement::GetTakenAngle(point), 90));
}

float filteredRotation() {
    return Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
}

}  // namespace

SampleViewController::Guides SampleViewController::Guides::FromScene(platform::Node& root) {
    Guides g;
    const auto at = [&root](const char* name) {
        return root.find(QStringLiteral("SamplingGuides/") + QLatin1String(name));
    };
    g.GuideCircleTripoint = at("GuideCircleTripoint");
    g.GuideCircleClock = at("GuideCircleClock");
    g.GreenCake9oClock = at("GuideCircleClock/GreenCake9oClock");
    g.GreenCake12oClock = at("GuideCircleClock/GreenCake12oClock");
    g.GreenCake3oClock = at("GuideCircleClock/GreenCake3oClock");
    g.NineOClockArrow = at("GuideCircleClock/NineOClockArrow");
    g.TwelveOClockArrow = at("GuideCircleClock/TwelveOClockArrow");
    g.ThreeOClockArrow = at("GuideCircleClock/ThreeOClockArrow");
    g.GuidePie1 = at("GuideCircleTripoint/GuidePie1");
    g.GuidePie2 = at("GuideCircleTripoint/GuidePie2");
    g.GreenLinesFirstBolt = at("GreenLinesFirstBolt");
    g._XpressGuides = at("_XpressGuides");
    g._3oClockGuideArrow = at("_3oClockGuideArrow");
    return g;
}

SampleViewController::SampleViewController(AppModel* model, Guides guides, QObject* parent)
    : QObject(parent),
      model_(model),
      guides_(std::move(guides)),
      MethodSelector(model, SelectableMethods()) {
    // All three buttons share one slot that is not told which of them was clicked. At most one
    // shows at a time, the one for the next point.
    for (Tamrik::Component::Button* button : {&SampleButton9, &SampleButton12, &SampleButton3})
        connect(button, &Tamrik::Component::Button::onClick, this,
                &SampleViewController::MeasureButtonOnClick);
    // A choice closes the panel, and with it the chooser.
    connect(&MethodSelector, &Selector::changed, this, [this] {
        // While chooserOpen_ is false, changes of the selector are ignored, including those made
        // while the chooser is being opened.
        if (chooserOpen_ && !MethodSelector.ShowingLargeButton()) {
            // Cleared before hiding, so a changed signal raised by SetVisible would find nothing
            // left to close.
            chooserOpen_ = false;
            MethodSelector.SetVisible(false);
        }
    });
}

// Called from the constructor's initialiser list, before the members declared after MethodSelector
// exist, so it must not rely on them. A description that fails to load is left out of the choice.
std::vector<MethodPtr> SampleViewController::SelectableMethods() {
    std::vector<MethodPtr> methods;
    for (const char* path : {MethodDescriptions::TRI_POINT, "MeasurmentMethods/XPress",
                             MethodDescriptions::CLOCK_BASIC_VERTICAL})
        if (MethodPtr method = MethodDescriptions::Load(QString::fromLatin1(path)))
            methods.push_back(method);
    return methods;
}

void SampleViewController::MeasurementMethodButtonOnClick() {
    if (!methodButton_)
        return;
    MethodSelector.SetVisible(true);
    if (!MethodSelector.ShowingLargeButton())
        MethodSelector.ToggleLargeButton();
    // Set last: the handler in the constructor would otherwise take a change made before the large
    // button shows for a finished choice and close the chooser at once.
    chooserOpen_ = true;
}

SampleViewController::~SampleViewController() = default;

double SampleViewController::now() {
    return platform::FrameLoop::instance().time();
}

void SampleViewController::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) { EvalActiveView(view); });
    // Qt runs directly connected slots in the order of connection, so on a rotation WhileSampling
    // comes before ExpressModeHandler.
    const auto whileSampling = [this] { WhileSampling(); };
    connect(model_, &AppModel::OnLaserHitChanged, this, whileSampling);
    connect(model_, &AppModel::OnCurrentMeasurementPointIndexChanged, this, whileSampling);
    connect(model_->SensorDataM(), &SensorData::OnRChanged, this, whileSampling);
    connect(model_, &AppModel::OnCurrentAngleBusyChanged, this, whileSampling);
    connect(model_, &AppModel::OnSettingsDrawerActive, this, whileSampling);
    connect(model_->SensorDataM(), &SensorData::OnRChanged, this, [this] { ExpressModeHandler(); });
    connect(model_, &AppModel::OnSamplesLeftChanged, this,
            [this](int samplesLeft) { SamplesLeftChanged(samplesLeft); });
    connect(model_, &AppModel::OnMeasurementMethodChanged, this,
            [this](const MethodPtr& method) { OnMeasurementMethodChanged(method); });
    express_.lastAngleMovement = now();
    // EvalActiveView refreshes the icons only on a sample view, so they are set here for the other
    // case.
    setIcons();
    EvalActiveView(model_->activeView());
}

bool SampleViewController::isType(T type) const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->Type == type;
}

bool SampleViewController::calculating() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForCalculations;
}

// The inclinometers guide the user but do not enter the calculation. These methods are the ones
// held to an angle window in MeasureButtonGuided.
bool SampleViewController::guidedOnly() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForGuiding && !method->UseInclinometersForCalculations;
}

// Decided by the two inclinometer flags, not by the method's type, so a method that sets both is
// treated as one of these.
bool SampleViewController::isTripointOrXpress() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForGuiding && method->UseInclinometersForCalculations;
}

// A button shows only for the point that is due, while no sampling runs (SamplesLeft is -1) and
// the current angle is not busy.
bool SampleViewController::ShowSampleButton(P pointOrder) const {
    return pointOrder == MeasurementPoint::getNext() && model_->SamplesLeft() == -1 &&
           !model_->CurrentAngleBusy();
}

bool SampleViewController::AngleIsNotOkForSampling(float angle, float limit) const {
    const int i = model_->CurrentMeasurementPointIndex();
    // A negative index has the fixed target of -90 degrees: with a limit of 3, angles from -93 to
    // -87 pass, both ends included.
    if (i < 0)
        return angle < -90.0f - limit || angle > -90.0f + limit;
    float guide = 0;
    // The later targets follow from the first guide angle. If GetGuideAngle(0) gives -90, index 0
    // aims at 0 and a higher index at 90, so a limit of 3 allows -3 to 3 and 87 to 93.
    if (i == 0)
        guide = Measurement::GetGuideAngle(0) + 90.0f;
    else
        guide = isTripointOrXpress() ? 90.0f : Measurement::GetGuideAngle(0) + 180.0f;
    // NaN fails both comparisons and so counts as not OK.
    return !(angle >= guide - limit && angle <= guide + limit);
}

bool SampleViewController::MeasureButtonGuided(float angle) const {
    if (model_->CurrentAngleBusy())
        return false;
    // Only guided methods are tied to the angle, within 3 degrees either way; the others may
    // measure at any rotation.
    if (guidedOnly())
        return !AngleIsNotOkForSampling(angle, 3.0f);
    return true;
}

// Method-specific conditions come first, then the two that hold for every method: the laser hits
// and no popup is open. A method without inclinometers is not stopped here by a busy angle.
bool SampleViewController::MeasureButtonInteractable(float angle) const {
    if (calculating() && model_->CurrentAngleBusy())
        return false;
    if (guidedOnly() && !MeasureButtonGuided(angle))
        return false;
    return model_->laserHit() && !model_->PopupsActive();
}

void SampleViewController::setIcons() {
    const MethodPtr method = model_->MeasurementMethod();
    const QStringList sprites = method ? method->MeasureButtonSprites : QStringList();
    // A missing second or third sprite falls back to the first: sprites a and b give a, b, a. An
    // empty list gives three empty strings, since value() does not fail out of range.
    const auto sprite = [&sprites](int i) {
        return sprites.size() > i ? sprites[i] : sprites.value(0);
    };
    icons_ = {sprites.value(0), sprite(1), sprite(2)};
}

void SampleViewController::EvalActiveView(V view) {
    const bool d = ViewCollection::isSampleView(view);
    samplePanel_ = d;
    if (!d)
        setActive(guides_.GreenLinesFirstBolt, false);
    // Each view or method change starts the express detection afresh, so movement from the
    // previous view does not count towards a press.
    express_.Reset();
    // The circles must be switched before WhileSampling, which reads the clock circle's active
    // state to decide whether to update its parts.
    setActive(guides_.GuideCircleTripoint, d && calculating());
    setActive(guides_.GuideCircleClock, d && !calculating());
    const bool basicClock = d && isType(T::CLOCK_NO_INCL);
    setActive(guides_.NineOClockArrow, basicClock && shown9_);
    setActive(guides_.TwelveOClockArrow, basicClock && shown12_);
    setActive(guides_.ThreeOClockArrow, basicClock && shown3_);
    if (d)
        WhileSampling();
    // Comes after WhileSampling because it depends on showAnySampleButton_, which is recomputed
    // there.
    ActivationGuideArrows(view);
    Q_EMIT changed();
}

void SampleViewController::WhileSampling() {
    if (!ViewCollection::isSampleView(model_->activeView()))
        return;
    // A point whose sampling loses the laser is taken again; once per sampling.
    if (spinner_ && !_SamplingDiscarded && !model_->laserHit()) {
        // Set before dispatching, so that a signal raised by the action and leading back here does
        // not discard a second time. SamplesLeftChanged clears it when samples are being counted
        // again.
        _SamplingDiscarded = true;
        // The action gets the index before the current one; with a current index of 1 it gets 0.
        Context::DoAction(Actions::ID::DiscardSamples, model_->CurrentMeasurementPointIndex() - 1);
        return;
    }
    setIcons();
    shown9_ = ShowSampleButton(P::First);
    shown12_ = ShowSampleButton(P::Second);
    shown3_ = ShowSampleButton(P::Third);
    showAnySampleButton_ = shown9_ || shown12_ || shown3_;

    const bool drawer = model_->settingsDrawerActive();
    for (Tamrik::Component::Button* button : {&SampleButton9, &SampleButton12, &SampleButton3})
        button->SetInteractable(model_->laserHit() && !drawer);
    remeasureInteractable_ = !drawer;

    ActivationGuideArrows(model_->activeView());

    if (isActive(guides_.GuideCircleClock)) {
        const bool basicClock = isType(T::CLOCK_NO_INCL);
        setActive(guides_.GreenCake9oClock, basicClock && shown9_);
        setActive(guides_.GreenCake12oClock, basicClock && shown12_);
        setActive(guides_.GreenCake3oClock, basicClock && shown3_);
        setActive(guides_.NineOClockArrow, basicClock && shown9_);
        setActive(guides_.TwelveOClockArrow, basicClock && shown12_);
        setActive(guides_.ThreeOClockArrow, basicClock && shown3_);
    }

    const P next = MeasurementPoint::getNext();
    // The pies mark points already taken, so they wait until the sampling has ended: one pie at
    // point 0 when the second is due, and both, at points 0 and 1, when the third is due.
    const bool thirdDue = next == P::Third && !spinner_;
    const bool secondDue = next == P::Second && !spinner_;
    if (calculating()) {
        setActive(guides_.GuidePie1, secondDue || thirdDue);
        setActive(guides_.GuidePie2, thirdDue);
        if (thirdDue) {
            turnTo(guides_.GuidePie1, 0);
            turnTo(guides_.GuidePie2, 1);
        } else if (secondDue) {
            turnTo(guides_.GuidePie1, 0);
        }
    } else {
        setActive(guides_.GuidePie1, false);
        setActive(guides_.GuidePie2, false);
    }

    // The method can be changed only while the first point is due. Once that button goes, an open
    // chooser is closed with it.
    methodButton_ = shown9_;
    if (!methodButton_) {
        chooserOpen_ = false;
        MethodSelector.SetVisible(false);
    }
    setActive(guides_.GreenLinesFirstBolt, shown9_);
    Q_EMIT changed();
}

void SampleViewController::ActivationGuideArrows(V view) {
    const bool dial = isDial(view);
    // Away from the dial views there is work only if one of the two guides is still on and must be
    // hidden.
    if (!isActive(guides_._XpressGuides) && !isActive(guides_._3oClockGuideArrow) && !dial)
        return;
    setActive(guides_._XpressGuides, view == V::DIALS9_OCLOCK);
    // The arrow shows on the 12 and 3 o'clock dials while no measure button does, and only for
    // methods that both guide and calculate with the inclinometers.
    if (showAnySampleButton_ || !dial || view == V::DIALS9_OCLOCK)
        setActive(guides_._3oClockGuideArrow, false);
    else
        setActive(guides_._3oClockGuideArrow, isTripointOrXpress());
}

void SampleViewController::SamplesLeftChanged(int samplesLeft) {
    // Updated only when the sample count changes, not when the laser does. When the laser drops in
    // mid-sampling, spinner_ is therefore still true in WhileSampling, and that is how the loss is
    // recognised.
    spinner_ = model_->SamplesLeft() != -1 && model_->laserHit();
    // The rotating unit model stands still while the samples come in.
    model_->StopGXRotationFromInput = spinner_;
    remeasure_ = model_->SamplesLeft() == -1;
    // Only a running count re-arms the discard; the change to -1 that ends a sampling leaves the
    // flag as it is.
    if (samplesLeft != -1)
        _SamplingDiscarded = false;
    Q_EMIT changed();
}

// The argument is ignored because the helpers read the method from the model. EvalActiveView then
// swaps the guide circles to suit it.
void SampleViewController::OnMeasurementMethodChanged(const MethodPtr&) {
    setIcons();
    EvalActiveView(model_->activeView());
}

void SampleViewController::ExpressModeHandler() {
    if (!isType(T::XPRESS) || !isDial(model_->activeView()))
        return;
    const float a = filteredRotation();
    // The detector gets the angle, the time and whether sampling runs, and asks the callback
    // whether a press is allowed now. The first point also needs the dip it reports; later points
    // need the normal button conditions instead.
    const bool press = express_.OnRotation(a, now(), model_->SamplesLeft() != -1, [&](bool dip) {
        const bool first =
            ShowSampleButton(P::First) && model_->laserHit() && !model_->PopupsActive() && dip;
        const bool later = (ShowSampleButton(P::Second) || ShowSampleButton(P::Third)) &&
                           MeasureButtonInteractable(a);
        return first || later;
    });
    if (press)
        MeasureButtonOnClick();
}

// Serves both the three buttons and ExpressModeHandler, so a manual and an automatic press take
// the same path.
void SampleViewController::MeasureButtonOnClick() {
    Context::DoAction(Actions::ID::TryNextMeasurement, QString());
}

void SampleViewController::RemeasureButtonOnClick() {
    Context::DoAction(Actions::ID::Resample, QString());
}

}  // namespace DIZ
