/*
 * Shows the busy sign while a sample view is active and the count of samples left is not -1, and
 * notifies only when that answer changes.
 */
#include "zev/ActivitySpinner.h"

#include "view/ViewCollection.h"

namespace Widgets {

ActivitySpinner::ActivitySpinner(AppModel* model, QObject* parent)
    : QObject(parent), model_(model) {}

void ActivitySpinner::Start() {
    // Each signal brings one of the two inputs; the other is read from the model.
    connect(model_, &AppModel::OnActiveViewChanged, this,
            [this](AppModel::ViewId view) { EvalActiveView(view, model_->SamplesLeft()); });
    connect(model_, &AppModel::OnSamplesLeftChanged, this,
            [this](int samplesLeft) { EvalActiveView(model_->activeView(), samplesLeft); });
}

void ActivitySpinner::EvalActiveView(AppModel::ViewId view, int samplesLeft) {
    SetShown(ViewCollection::isSampleView(view) && samplesLeft != -1);
}

void ActivitySpinner::SetShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    Q_EMIT changed();
}

}  // namespace Widgets
