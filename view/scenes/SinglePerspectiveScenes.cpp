// The shared scenes with one perspective of their own.
#include "view/scenes/SampleScene.h"

SampleScene::SampleScene(platform::AnimationCurve curve, std::function<void()> callback) {
    Initialize(std::move(curve), std::move(callback));
}

void SampleScene::Initialize(platform::AnimationCurve curve, std::function<void()> callback) {
    Main = InitializeWith(std::move(curve), std::move(callback), u"SampleTargets/Main");
}
