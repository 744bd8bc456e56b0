/*
 * Shows or hides the logo from the model's active scene and view, judging both afresh whenever
 * either changes.
 */
#include "zev/widgets/ZevLogo.h"

#include "view/scenes/ReviewScene.h"
#include "view/scenes/SampleScene.h"
#include "view/scenes/WorkflowScenes.h"
#include "view/widgets/UnitReadings.h"
#include "zev/scenes/ShimsScene.h"
#include "zev/scenes/ZevScenes.h"

using ViewId = AppModel::ViewId;
using ViewControllers::Widgets::IsExactly;
using ZEV::ShimsScene;

void ZevLogo::Start() {
    connect(model_, &AppModel::OnSceneChanged, this, [this] { evaluate(); });
    connect(model_, &AppModel::OnActiveViewChanged, this, [this] { evaluate(); });
    // The signals report later changes only, so the state at start is evaluated here.
    evaluate();
}

void ZevLogo::evaluate() {
    static const QList<ViewId> views = {
        ViewId::START,          ViewId::REVIEW, ViewId::DIALS3_OCLOCK, ViewId::DIALS9_OCLOCK,
        ViewId::DIALS12_OCLOCK, ViewId::RESULT, ViewId::SHIMS,         ViewId::ALIGNMENT};
    const ScenePtr s = model_->activeScene();
    const IScene* scene = s.get();
    const bool listed = IsExactly<ReviewScene>(scene) || IsExactly<SampleScene>(scene) ||
                        IsExactly<ResultScene>(scene) || IsExactly<ShimsScene>(scene) ||
                        IsExactly<ZEV::AlignmentScene>(scene);
    // Either match is enough: with the RESULT view active, the logo shows whatever the scene is.
    setVisible(listed || views.contains(model_->activeView()));
}
