/*
 * Shows the dimension arrow that belongs to the active entry view and hides the others. Start
 * subscribes to the model and then applies the current view itself, because the signal reports
 * later changes only; call it once, as a second call would connect again.
 */
#include "diz/machine/ArrowController.h"

#include "view/SceneObjects.h"

namespace DIZ {

ArrowController::Arrows ArrowController::Arrows::FromScene(platform::Node& root) {
    const auto at = [&root](const char* path) {
        return SceneObjects::Resolve(&root, QString::fromLatin1(path));
    };
    return {at("Flange/DimensionArrows/S2MArrow"), at("Flange/DimensionArrows/C2MArrow"),
            at("Flange/DimensionArrows/DiameterArrow"), at("Flange/DimensionArrows/BoltsAmount")};
}

ArrowController::ArrowController(AppModel* model, Arrows arrows, QObject* parent)
    : QObject(parent), model_(model), arrows_(std::move(arrows)) {}

void ArrowController::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this, &ArrowController::OnActiveViewChanged);
    OnActiveViewChanged(model_->activeView());
}

void ArrowController::OnActiveViewChanged(AppModel::ViewId view) {
    using V = AppModel::ViewId;
    const struct {
        platform::Node* arrow;
        V entry;
    } arrows[] = {{arrows_.S2MArrow, V::S2_M},
                  {arrows_.C2MArrow, V::C2_M},
                  {arrows_.DiameterArrow, V::MOTOR_DIAMETER},
                  {arrows_.BoltsAmount, V::BOLTS}};
    // Every arrow is set on each change: BOLTS shows BoltsAmount and hides three, while a view
    // outside the table hides all four.
    for (const auto& a : arrows) {
        if (a.arrow)
            a.arrow->setActive(view == a.entry);
    }
}

}  // namespace DIZ
