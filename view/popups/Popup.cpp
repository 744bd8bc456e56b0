/*
 * Keeps three things in step for every popup: its shown flag, its entry in the model's stack and
 * the shared dimmer. Show and Hide take a copy of the stack, change it and hand it back whole;
 * places are then looked up again on the model's stack event.
 */
#include "view/popups/Popup.h"

#include "view/popups/ScreenDimmer.h"

Popup::Popup(AppModel* model, ScreenDimmer* dimmer, QObject* parent)
    : QObject(parent), model_(model), dimmer_(dimmer) {
    connect(model_, &AppModel::OnActivePopupsChanged, this, &Popup::UpdateStackIndex);
}

Popup::~Popup() {
    // With the model already gone IsStacked is false, and the dimmer is left alone.
    if (IsStacked())
        Hide();
}

bool Popup::IsStacked() const {
    return model_ && model_->StackedPopups().contains(const_cast<Popup*>(this));
}

bool Popup::Show() {
    if (IsStacked())
        return true;
    QList<IPopup*> stack = model_->StackedPopups();
    stack.append(this);
    SetShown(true);
    dimmer_->SetActive(true);
    model_->SetStackedPopups(stack);
    OnShow();
    return true;
}

bool Popup::Hide() {
    QList<IPopup*> stack = model_ ? model_->StackedPopups() : QList<IPopup*>{};
    if (stack.removeOne(this)) {
        SetShown(false);
        model_->SetStackedPopups(stack);
    }
    // Tested on the changed copy, so the dimmer stays up while another popup is still stacked.
    if (stack.isEmpty())
        dimmer_->SetActive(false);
    return false;
}

bool Popup::ShowOrHide(AppModel::PopupState state) {
    if (state == AppModel::PopupState::ACTIVE)
        return Show();
    return Hide();
}

void Popup::UpdateStackIndex() {
    // Another popup's hiding can move this one: with three stacked, hiding the first turns places
    // 1 and 2 into 0 and 1.
    const int index = int(model_->StackedPopups().indexOf(this));
    if (index == stackIndex_)
        return;
    stackIndex_ = index;
    Q_EMIT stackIndexChanged(stackIndex_);
}

void Popup::SetShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    Q_EMIT shownChanged(shown_);
}
