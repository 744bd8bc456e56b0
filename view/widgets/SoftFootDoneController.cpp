/*
 * Works out the badge at each view change signalled after Start(), and emits changed() when the
 * answer differs from the stored one.
 */
#include "view/widgets/SoftFootDoneController.h"

#include "view/ViewCollection.h"

namespace ViewControllers::Widgets {

SoftFootDoneController::SoftFootDoneController(AppModel* model, QObject* parent)
    : QObject(parent), model_(model) {}

void SoftFootDoneController::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this,
            &SoftFootDoneController::OnActiveViewChanged);
}

void SoftFootDoneController::OnActiveViewChanged(AppModel::ViewId view) {
    const bool shown = ViewCollection::isReview(view) && model_->SoftFootDone();
    if (shown == shown_)
        return;
    // Stored before the signal, because bindings read shown() in answer to it.
    shown_ = shown;
    Q_EMIT changed();
}

}  // namespace ViewControllers::Widgets
