/*
 * Gathers the soft-foot viewpoints and the camera transitions between them, then tells which kind
 * of viewpoint is current by comparing it with the stored ones.
 */
#include "zev/scenes/SoftfootScene.h"

SoftfootScene::SoftfootScene(platform::AnimationCurve curve,
                             std::function<void()> onStateChangeCallback) {
    Initialize(std::move(curve), std::move(onStateChangeCallback));
}

void SoftfootScene::Initialize(platform::AnimationCurve curve,
                               std::function<void()> onStateChangeCallback) {
    // The base class is set up first, before perspectives and transitions are added to it.
    WorkflowScene::Initialize(std::move(curve), std::move(onStateChangeCallback));
    Softfoot1 = PerspectiveAt(u"SoftFootTargets/F1");
    Softfoot2 = PerspectiveAt(u"SoftFootTargets/F2");
    Softfoot3 = PerspectiveAt(u"SoftFootTargets/F3");
    Softfoot4 = PerspectiveAt(u"SoftFootTargets/F4");
    SoftfootOverView = PerspectiveAt(u"SoftFootTargets/OV");
    for (const PerspectivePtr& p : {Softfoot1, Softfoot2, Softfoot3, Softfoot4, SoftfootOverView})
        AddPerspective(p);
    // Each name completes a path, so F1F2 becomes Transitions/Softfoot/F1F2. Foot pairs are listed
    // in ascending order only, while overview pairs are listed both ways.
    for (const char* name :
         {"F1F2", "F2F3", "F3F4", "F1OV", "F2OV", "F3OV", "F4OV", "OVF1", "OVF2", "OVF3", "OVF4"})
        AddTransition(
            BoundTransitionAt(QStringLiteral("Transitions/Softfoot/") + QLatin1String(name)));
}

bool SoftfootScene::IsFeetPerspective() const {
    const PerspectivePtr current = GetCurrentPerspective();
    // The null test comes first because a null current perspective would otherwise equal a foot
    // member that is null.
    return current && (current == Softfoot1 || current == Softfoot2 || current == Softfoot3 ||
                       current == Softfoot4);
}

bool SoftfootScene::IsOverviewPerspective() const {
    const PerspectivePtr current = GetCurrentPerspective();
    return current && current == SoftfootOverView;
}
