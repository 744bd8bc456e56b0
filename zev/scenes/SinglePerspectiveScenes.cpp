// The horizontal scenes with one perspective of their own.
#include "platform/Node.h"
#include "view/SceneObjects.h"
#include "zev/scenes/FeetLockShimsScene.h"
#include "zev/scenes/ShimsScene.h"
#include "zev/scenes/TargetValuesFeetScene.h"

FeetLockShimsScene::FeetLockShimsScene(platform::AnimationCurve curve,
                                       std::function<void()> callback) {
    // Curve and callback arrive by value and are moved on, so neither may be read after this call.
    Initialize(std::move(curve), std::move(callback));
}

void FeetLockShimsScene::Initialize(platform::AnimationCurve curve,
                                    std::function<void()> callback) {
    // InitializeWith takes the viewpoint's path and hands back its perspective, which stays in the
    // public member for callers to use.
    Overview = InitializeWith(std::move(curve), std::move(callback), u"ShimsTargets/Feetlock");
    // The object gets its new name only after the lookup above, whose path ends in Feetlock.
    // ObjectOf may give null, and then nothing is renamed.
    if (platform::Node* object = SceneObjects::ObjectOf(Overview.get()))
        object->setName(QStringLiteral("Overview"));
}

TargetValuesFeetScene::TargetValuesFeetScene(platform::AnimationCurve curve,
                                             std::function<void()> callback) {
    Initialize(std::move(curve), std::move(callback));
}

void TargetValuesFeetScene::Initialize(platform::AnimationCurve curve,
                                       std::function<void()> callback) {
    // This scene differs from the other two only in the path and the member that receives the
    // perspective.
    Main = InitializeWith(std::move(curve), std::move(callback), u"MainDistTargets/fs2f");
}

namespace ZEV {

ShimsScene::ShimsScene(platform::AnimationCurve curve, std::function<void()> callback) {
    Initialize(std::move(curve), std::move(callback));
}

void ShimsScene::Initialize(platform::AnimationCurve curve, std::function<void()> callback) {
    // The viewpoint sits under ShimsTargets, like the one of FeetLockShimsScene.
    Main = InitializeWith(std::move(curve), std::move(callback), u"ShimsTargets/Main");
}

}  // namespace ZEV
