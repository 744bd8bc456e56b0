/*
 * Turns the lock status of the four feet into the state of four boxes and the view's buttons.
 * Signals connected in Start and scene state changes lead to Render, which hands an entering or
 * leaving scene to enter or exit and otherwise refills the boxes while the scene is active. Shims
 * are read only with exactly two feet locked, and both are read before an arrow is worked out.
 * Clicks change nothing here; they dispatch actions, and the boxes follow when the model signals.
 */
#include "zev/FeetLockShimsView.h"

#include <cmath>
#include <cstdlib>

#include "calc/Feet.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/FeetLock.h"

namespace {

class CalculatedShims : public FeetLockShimsView::Results {
public:
    float Shim(int foot) const override {
        return DataHelpers::FeetLockShims::getFeetLockShimsFloatValue(foot);
    }
    int Arrow(int footType, float a, float b) const override {
        return DataHelpers::FeetLockShims::GetFLShimArrow(footType, a, b);
    }
};

}  // namespace

const FeetLockShimsView::Results& FeetLockShimsView::Results::Calculated() {
    // A function-local static lives until the program ends, so the reference used as the
    // constructor's default argument outlives the view.
    static const CalculatedShims calculated;
    return calculated;
}

FeetLockShimsView::FeetLockShimsView(AppModel* model, const Results& results, QObject* parent)
    : QObject(parent), model_(model), results_(results) {
    // The view is each box's parent and deletes it, so footBox hands out pointers the view still
    // owns.
    for (int i = 0; i < 4; ++i) {
        feet_[size_t(i)] = new FootBox(this);
        feet_[size_t(i)]->SetFoot(i);
    }
}

void FeetLockShimsView::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this, [this] { UpdateUI(); });
    connect(model_, &AppModel::OnFeetStatusChanged, this,
            [this](const QList<bool>& status) { Render(status); });
}

FootBox* FeetLockShimsView::footBox(int box) const {
    return box >= 0 && box < 4 ? feet_[size_t(box)] : nullptr;
}

QString FeetLockShimsView::ArrowChild(int arrow) {
    // Positive sizes remove and negative ones add; 1 and -1 are the small steps, so 2 gives Remove
    // and -1 gives AddSmall.
    if (arrow > 1)
        return QStringLiteral("Remove");
    if (arrow == 1)
        return QStringLiteral("RemoveSmall");
    if (arrow < -1)
        return QStringLiteral("Add");
    if (arrow == -1)
        return QStringLiteral("AddSmall");
    return {};
}

void FeetLockShimsView::enter() {
    panel_ = true;
    checkmark_ = false;
    guided_ = false;
    unguided_ = true;
    targetValuesIcon_ = model_->TargetValues != TargetValuesType::UNDEFINED;
    Q_EMIT changed();
}

void FeetLockShimsView::exit() {
    panel_ = false;
    targetValuesIcon_ = false;
    checkmark_ = false;
    guided_ = unguided_ = false;
    for (FootBox* box : feet_) {
        box->SetShim(false);
        box->SetArrow({});
    }
    Q_EMIT changed();
}

void FeetLockShimsView::Render(const QList<bool>& feetStatus) {
    const auto scene = GetScene();
    // Without a scene the state counts as Inactive, and the test further down returns before a box
    // is touched.
    const SceneState state = scene ? scene->GetSceneState() : SceneState::Inactive;
    if (state == SceneState::Exiting)
        return exit();
    if (state == SceneState::Entering)
        return enter();
    const AppModel::ViewId view = model_->activeView();
    if (view == AppModel::ViewId::FS2_FS || view == AppModel::ViewId::FS2_F ||
        state != SceneState::Active)
        return;

    const bool flipped = model_->ScreenFlipped;
    std::array<bool, 4> locked{};
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        // A status list shorter than four leaves the remaining boxes unlocked instead of being
        // read past its end.
        locked[size_t(i)] = i < feetStatus.size() && feetStatus[i];
        count += locked[size_t(i)] ? 1 : 0;
    }
    twoFeetLocked_ = count == 2;
    const bool metric = AppModel::IsMetric();
    std::array<float, 2> values{NAN, NAN};
    std::array<int, 2> unlockedBoxes{-1, -1};
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        FootBox* box = feet_[size_t(i)];
        // On a turned screen box 0 shows foot 3 and box 3 shows foot 0, while the lock status is
        // still read by box position.
        const int foot = flipped ? 3 - i : i;
        box->SetFoot(foot);
        box->SetPadlocks(locked[size_t(i)], !locked[size_t(i)] && !twoFeetLocked_);
        // A locked foot's value would be the one of the lock before: it goes.
        box->SetLabelShown(twoFeetLocked_ && !locked[size_t(i)]);
        box->SetShim(false);
        box->SetArrow({});
        if (twoFeetLocked_ && !locked[size_t(i)] && k < 2) {
            values[size_t(k)] = results_.Shim(foot);
            unlockedBoxes[size_t(k)] = i;
            box->SetLabel(ShimFormat::ToString(values[size_t(k)], metric));
            ++k;
        }
    }
    // Fewer or more than two locked: no shims, the plain alignment button.
    checkmark_ = false;
    guided_ = false;
    unguided_ = true;
    bool allSmall = true;
    for (int j = 0; j < k; ++j) {
        // The loop runs for none or two boxes, so both values are filled here. Left and right
        // follow box order, not foot number.
        const int arrow = results_.Arrow(j == 0 ? Feet::LEFT : Feet::RIGHT, values[0], values[1]);
        // One large arrow is enough to switch to guided: sizes 1 and -1 give the check mark, while
        // 1 and 2 set it on the first pass and clear it on the second.
        allSmall = allSmall && std::abs(arrow) == 1;
        checkmark_ = allSmall;
        guided_ = !allSmall;
        unguided_ = allSmall;
        FootBox* box = feet_[size_t(unlockedBoxes[size_t(j)])];
        box->SetShim(true);
        box->SetArrow(ArrowChild(arrow));
    }
    Q_EMIT changed();
}

void FeetLockShimsView::LockButtonOnClick(int box) {
    Context::DoAction(Actions::ID::ToggleFootLock, QString::number(box));
}

void FeetLockShimsView::UnlockAllButtonOnClick() {
    Context::DoAction(Actions::ID::UnlockFeet, QString());
}

void FeetLockShimsView::RemeasureButtonOnClick() {
    Context::DoAction(Actions::ID::Resample, QString());
}

void FeetLockShimsView::ExitButtonOnClick() {
    Context::DoAction(Actions::ID::FeetLockExit, QString());
}

void FeetLockShimsView::AlignmentButtonOnClick() {
    Context::DoAction(Actions::ID::NavigateToFeetLockAdjust, QString());
}
