/*
 * Shows the eight foot target values and two distances as text, and turns presses into dispatched
 * actions. Foot events from the model go through setLabel into labels_, which the pictures read
 * through closures, while distance changes go through UpdateLabels. EvalFeetView reacts to view
 * changes: it rereads the labels, redraws the pictures, picks abort or confirm and swaps the
 * rendered images. Labels must be written before pictures are redrawn, both in Start and on
 * entering the view.
 */
#include "zev/TargetValuesFeet.h"

#include <QQmlEngine>
#include <cmath>

#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "zev/ConfigurationController.h"

namespace TargetValues {

namespace {
using V = AppModel::ViewId;
using M = Models::TargetValuesFeet;

void toInput(const QString& view) {
    Context::DoAction(Actions::ID::ToNamedDistanceInput, view);
}

// The asset's values in the order of the screen's labels.
std::array<float, 8> valuesOf(const M& f) {
    // The order must follow enum Foot, because readLabels copies by index: entry 2 is
    // VerticalFootS1 and lands in labels_[VerticalS1].
    return {f.VerticalFootM1(),   f.VerticalFootM2(),   f.VerticalFootS1(),   f.VerticalFootS2(),
            f.HorizontalFootM1(), f.HorizontalFootM2(), f.HorizontalFootS1(), f.HorizontalFootS2()};
}
}  // namespace

// labels_ gets all eight entries at once, so that indexing by Foot is valid from the start. The
// pictures compare the M feet only, and their order must match TargetValuesIndication::Place.
TargetValuesFeet::TargetValuesFeet(AppModel* model, ZevMachineDimensionsModel* dimensions,
                                   ConfigurationController* configuration, RenderImages* images,
                                   QObject* parent)
    : QObject(parent),
      model_(model),
      machineDimensions_(dimensions),
      configuration_(configuration),
      images_(images),
      labels_(8, QStringLiteral("?")),
      indications_{{text(VerticalM1), text(VerticalM2), false},
                   {text(HorizontalM1), text(HorizontalM2), false},
                   {text(VerticalM1), text(VerticalM2), true},
                   {text(HorizontalM1), text(HorizontalM2), true}} {
    // QML reaches them through indicationAt; they stay this screen's.
    for (auto& i : indications_)
        QQmlEngine::setObjectOwnership(&i, QQmlEngine::CppOwnership);
}

TargetValuesFeet::~TargetValuesFeet() = default;

bool TargetValuesFeet::IsFeetView() {
    const AppModel* model = Context::GetModel();
    return model && model->activeView() == V::TV_FEET;
}

// Call it once: a second call would connect every lambda again.
void TargetValuesFeet::Start() {
    // A changed distance rewrites the two distance texts only; abort and confirm are decided again
    // on the next view change.
    connect(machineDimensions_, &MachineDimensionsModel::ValuesChanged, this,
            [this] { UpdateLabels(); });
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) { EvalFeetView(view); });
    if (M* f = model_->targetValuesFeet) {
        // Builds one handler per foot. The foot is captured by value, because the handler outlives
        // this call.
        const auto follow = [this](Foot foot) {
            return [this, foot](float v) { setLabel(foot, v); };
        };
        connect(f, &M::OnVerticalFootS1ChangedEvent, this, follow(VerticalS1));
        connect(f, &M::OnVerticalFootS2ChangedEvent, this, follow(VerticalS2));
        connect(f, &M::OnVerticalFootM1ChangedEvent, this, follow(VerticalM1));
        connect(f, &M::OnVerticalFootM2ChangedEvent, this, follow(VerticalM2));
        connect(f, &M::OnHorizontalFootS1ChangedEvent, this, follow(HorizontalS1));
        connect(f, &M::OnHorizontalFootS2ChangedEvent, this, follow(HorizontalS2));
        connect(f, &M::OnHorizontalFootM1ChangedEvent, this, follow(HorizontalM1));
        connect(f, &M::OnHorizontalFootM2ChangedEvent, this, follow(HorizontalM2));
    }
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] { UpdateValues(model_); });
    // Fills the labels without events, as the pictures are not connected yet; UpdateLabels then
    // emits the changed that covers both.
    readLabels();
    UpdateLabels();
    // After the labels' own handlers, so that the pictures read the new texts.
    for (TargetValuesIndicationFeet& i : indications_)
        i.Start(model_->targetValuesFeet);
}

TargetValuesIndication::Text TargetValuesFeet::text(Foot foot) const {
    return [this, foot] { return labels_[foot]; };
}

// Serves the value events; the text is stored before changed, so that QML reads the new one.
void TargetValuesFeet::setLabel(Foot foot, float v) {
    labels_[foot] = OffsetErrorFormat::ToString(v, AppModel::IsMetric());
    Q_EMIT changed();
}

// Leaves changed to the caller. Without foot values the labels stay as they are.
void TargetValuesFeet::readLabels() {
    if (const M* f = model_->targetValuesFeet) {
        const std::array<float, 8> values = valuesOf(*f);
        for (int i = 0; i < 8; ++i)
            labels_[i] = OffsetErrorFormat::ToString(values[size_t(i)], AppModel::IsMetric());
    }
}

// NaN stands for a distance that is not set; EvalFeetView and toSFoot test for it.
float TargetValuesFeet::Fs2F() const {
    return machineDimensions_->Fs2F();
}

float TargetValuesFeet::Fs2Fs() const {
    return machineDimensions_->Fs2Fs();
}

// Covers the two distance texts, not the eight foot labels, which setLabel and readLabels write.
void TargetValuesFeet::UpdateLabels() {
    fs2FsText_ = MeasurementsFormat::ToString(Fs2Fs(), AppModel::IsMetric());
    fs2FText_ = MeasurementsFormat::ToString(Fs2F(), AppModel::IsMetric());
    Q_EMIT changed();
}

// For a change of units. Unlike readLabels it goes through the setters, so that their events
// rewrite the labels and then redraw the pictures. The distances are refreshed even when there are
// no foot values.
void TargetValuesFeet::UpdateValues(AppModel* model) {
    if (M* f = model->targetValuesFeet) {
        f->SetVerticalFootM1(f->VerticalFootM1());
        f->SetVerticalFootM2(f->VerticalFootM2());
        f->SetVerticalFootS1(f->VerticalFootS1());
        f->SetVerticalFootS2(f->VerticalFootS2());
        f->SetHorizontalFootM1(f->HorizontalFootM1());
        f->SetHorizontalFootM2(f->HorizontalFootM2());
        f->SetHorizontalFootS1(f->HorizontalFootS1());
        f->SetHorizontalFootS2(f->HorizontalFootS2());
    }
    UpdateLabels();
}

// Called for every view change. Both buttons are cleared first, so leaving the screen hides them,
// and changed is emitted once after all state is settled.
void TargetValuesFeet::EvalFeetView(V view) {
    shown_ = view == V::TV_FEET;
    abort_ = confirm_ = false;
    if (shown_) {
        // An abort resets the values without their events: show the ones in effect.
        readLabels();
        // No event has told the pictures about the reread labels, so they are redrawn by hand, and
        // only after readLabels.
        for (TargetValuesIndicationFeet& i : indications_)
            i.UpdateSprite();
        // The distances count as well: with Fs2Fs at 500 and all eight feet NaN, allUnset is false
        // and confirm shows.
        bool allUnset = std::isnan(Fs2F()) && std::isnan(Fs2Fs());
        if (const M* f = model_->targetValuesFeet)
            for (float v : valuesOf(*f))
                allUnset = allUnset && std::isnan(v);
        abort_ = allUnset;
        confirm_ = !allUnset;
        if (configuration_)
            configuration_->HideConfigArrows();
    }
    // Outside the block above because leaving the view must also bring the default images back.
    GenerateNewRenderImages(view);
    Q_EMIT changed();
}

// Decided on the flag as it stands on entry: the view changes before the scene does, so
// a second look at the scene would undo the first step at once. The feet scene shows
// only TV_FEET, so leaving that view is leaving the scene.
void TargetValuesFeet::GenerateNewRenderImages(V view) {
    // Without images the flag stays false, so hasTVRenderImage reports no target-value pictures.
    if (!images_)
        return;
    // The flag makes each swap happen once. Entering TV_FEET generates the target-value images and
    // sets it; a repeated TV_FEET does nothing; the next other view restores the defaults and
    // clears it.
    if (!hasTVRenderImage_) {
        if (view == V::TV_FEET) {
            images_->GenerateTargetValuesRenderImages(model_->ScreenFlipped);
            hasTVRenderImage_ = true;
        }
    } else if (view != V::TV_FEET) {
        images_->GenerateDefaultRenderImages();
        hasTVRenderImage_ = false;
    }
}

// While Fs2Fs is NaN the press opens the input for that distance instead, and view is dropped: the
// foot has to be pressed again afterwards. With a distance of 500, "TOVF1_S" opens directly.
void TargetValuesFeet::toSFoot(const char* view) {
    if (std::isnan(Fs2Fs()))
        DistanceButtonOnClick(QStringLiteral("FS2_FS"));
    else
        toInput(QString::fromLatin1(view));
}

void TargetValuesFeet::SetTargetValueVerticalM1() {
    toInput(QStringLiteral("TOVF1_M"));
}
void TargetValuesFeet::SetTargetValueVerticalM2() {
    toInput(QStringLiteral("TOVF2_M"));
}
void TargetValuesFeet::SetTargetValueVerticalS1() {
    toSFoot("TOVF1_S");
}
void TargetValuesFeet::SetTargetValueVerticalS2() {
    toSFoot("TOVF2_S");
}
void TargetValuesFeet::SetTargetValueHorizontalM1() {
    toInput(QStringLiteral("TOHF1_M"));
}
void TargetValuesFeet::SetTargetValueHorizontalM2() {
    toInput(QStringLiteral("TOHF2_M"));
}
void TargetValuesFeet::SetTargetValueHorizontalS1() {
    toSFoot("TOHF1_S");
}
void TargetValuesFeet::SetTargetValueHorizontalS2() {
    toSFoot("TOHF2_S");
}

// The flag is set before the action is dispatched, so that whatever handles the action already
// finds it. Foot inputs call toInput directly and leave the flag alone.
void TargetValuesFeet::DistanceButtonOnClick(const QString& dist) {
    // The S feet's distances entered from here come back here, not to the configuration.
    model_->returningToTargetFeetFromNumpad = true;
    toInput(dist);
}

// The argument tells these values from the coupling's, which use the same action.
void TargetValuesFeet::OnConfirmButtonPressed() {
    Context::DoAction(Actions::ID::TargetValuesConfirm, QStringLiteral("feet"));
}

void TargetValuesFeet::OnAbortButtonPressed() {
    Context::DoAction(Actions::ID::TargetValuesAbort, QStringLiteral("feet"));
}

}  // namespace TargetValues
