#include "view/scenes/MeasurementScene.h"

#include "core/AppModel.h"
#include "core/Context.h"
#include "platform/Log.h"
#include "view/SceneObjects.h"

MeasurementScene::MeasurementScene(platform::AnimationCurve curve,
                                   std::function<void()> onStateChangeCallback) {
    Initialize(std::move(curve), std::move(onStateChangeCallback));
}

void MeasurementScene::Initialize(platform::AnimationCurve curve,
                                  std::function<void()> onStateChangeCallback) {
    WorkflowScene::Initialize(std::move(curve), std::move(onStateChangeCallback));
    InitializePerspectives();
    const AppModel* model = Context::GetModel();
    InitializeTransitions(model && model->ScreenFlipped ? QStringLiteral("Measurement_Flipped")
                                                        : QStringLiteral("Measurement"));
}

void MeasurementScene::InitializePerspectives() {
    using Field = PerspectivePtr MeasurementScene::*;
    // In list order; the spacer-shaft entries repeat the S-M and C-M objects.
    const std::pair<Field, const char*> entries[] = {
        {&MeasurementScene::StationaryToMovable, "s2m"},
        {&MeasurementScene::CenterToMovable, "c2m"},
        {&MeasurementScene::MovableToFoot, "m2f"},
        {&MeasurementScene::FootToFoot, "f2f"},
        {&MeasurementScene::FootStationaryToFoot, "fs2f"},
        {&MeasurementScene::FootStationaryToFootStationary, "fs2fs"},
        {&MeasurementScene::SpacerShaft, "s2m"},
        {&MeasurementScene::SpacerShaftToMovable, "c2m"},
        {&MeasurementScene::MultiFoot0ToFoot1, "MultipleFeet/Feet1"},
        {&MeasurementScene::MultiFoot1ToFoot2, "MultipleFeet/Feet2"},
        {&MeasurementScene::MultiFoot2ToFoot3, "MultipleFeet/Feet3"},
        {&MeasurementScene::MultiFoot3ToFoot4, "MultipleFeet/Feet4"},
        {&MeasurementScene::MultiFoot4ToFoot5, "MultipleFeet/Feet5"},
        {&MeasurementScene::MultiFoot0ToFoot1B, "MultipleFeet/Feet1B"},
        {&MeasurementScene::MultiFoot1ToFoot2B, "MultipleFeet/Feet2B"},
        {&MeasurementScene::MultiFoot2ToFoot3B, "MultipleFeet/Feet3B"},
    };
    for (const auto& [field, path] : entries) {
        this->*field = PerspectiveAt(QStringLiteral("MainDistTargets/") + QLatin1String(path));
        AddPerspective(this->*field);
    }
}

void MeasurementScene::InitializeTransitions(const QString& root) {
    ClearTransitions();
    const QString base = QStringLiteral("Transitions/") + root;
    for (const char* path :
         {"/S2M_C2M", "/C2M_M2F", "/M2F_F2F", "/FS2FS_FS2F", "/MultipleFeet/MultipleFeet0ToFeet1",
          "/MultipleFeet/MultipleFeet1ToFeet2", "/MultipleFeet/MultipleFeet2ToFeet3",
          "/MultipleFeet/MultipleFeet3ToFeet4", "/MultipleFeet/MultipleFeet4ToFeet5",
          "/MultipleFeet/MultipleFeet0ToFeet1B", "/MultipleFeet/MultipleFeet1ToFeet2B",
          "/MultipleFeet/MultipleFeet2ToFeet3B"})
        AddTransition(GetTransitionFromName(base + QLatin1String(path)));
    for (const char* name : {"Config_C2M", "Config_M2F"}) {
        TransitionPtr t = GetTransitionFromName(base + u'/' + QLatin1String(name));
        if (!t)
            platform::Log::debug(lcView(), QLatin1String(name) + QStringLiteral(" is null"));
        AddTransition(t);
    }
}

TransitionPtr MeasurementScene::GetTransitionFromName(const QString& path) {
    return BoundTransitionAt(path);
}

platform::Node* MeasurementScene::GetCameraTargetFromName(const QString& name) {
    if (platform::Node* found = SceneObjects::Find(name))
        return found;
    if (platform::Node* root = SceneObjects::Root()) {
        if (platform::Node* found = root->findInDescendants(name))
            return found;
    }
    return SceneObjects::Create(name);
}
