/*
 * Shows the product logo according to the active scene's exact type, combining a shared list with
 * the workflow's own WidgetScenes. Start loads the product flag and then evaluates on every scene
 * change; setVisible emits changed only on a real change.
 */
#include "view/widgets/Logo.h"

#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "core/dispatch/NullScene.h"
#include "view/scenes/ReviewScene.h"
#include "view/scenes/SampleScene.h"
#include "view/scenes/WorkflowScenes.h"
#include "view/widgets/UnitReadings.h"
#include "view/widgets/WidgetScenes.h"

namespace ViewControllers::Widgets {

Logo::Logo(AppModel* model, const WidgetScenes* scenes, QObject* parent)
    : QObject(parent), model_(model), scenes_(scenes) {}

void Logo::Start() {
    ResourceManager resources;
    // Must precede the first evaluate, where this flag overrules any scene match.
    varo_ = Build::ProductIdExtensions::IsVaro(resources.GetOrLoadBuildConfiguration()->ProductId);
    connect(model_, &AppModel::OnSceneChanged, this, [this] { evaluate(); });
    evaluate();
}

void Logo::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit changed();
}

// scenes_ is asked only if no shared type matches, and it may be null. With a null scene it is
// still called, so ShowsLogo must accept null.
void Logo::evaluate() {
    const ScenePtr s = model_->activeScene();
    const IScene* scene = s.get();
    const bool listed = IsExactly<NullScene>(scene) || IsExactly<ReviewScene>(scene) ||
                        IsExactly<SampleScene>(scene) || IsExactly<ResultScene>(scene) ||
                        (scenes_ && scenes_->ShowsLogo(scene));
    setVisible(!varo_ && listed);
}

}  // namespace ViewControllers::Widgets

namespace LiveWidgetScenes {

using ViewControllers::Widgets::IsExactly;

bool IsSample(const IScene* scene) {
    return IsExactly<SampleScene>(scene);
}
bool IsReview(const IScene* scene) {
    return IsExactly<ReviewScene>(scene);
}
bool IsMachineList(const IScene* scene) {
    return IsExactly<MachineListScene>(scene);
}

}  // namespace LiveWidgetScenes
