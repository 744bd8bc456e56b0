/*
 * Builds the presentation side of a workflow scene from its scene data. Tables pair property names
 * of the "CameraRig" node with members of Cameras, and BindCameras walks them to fill the rig.
 * Compose creates the rig, links it to the 3D view and the scene's context, then adds the labels
 * and utilities that depend on it. AttachWindow comes after Compose, because offscreen rendering
 * needs both the rig and the mirror; DetachWindow undoes the rendering part before the window's
 * QML engine goes away.
 */
#include "view/ViewComposition.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantList>

#include "core/dispatch/AppScene.h"
#include "platform/Node.h"
#include "view/OffscreenStage.h"
#include "view/QuickCameraRenderer.h"
#include "view/SceneMirror.h"
#include "view/SceneObjects.h"
#include "view/ScreenGeometry.h"
#include "view/utilities/SceneUtilities.h"

namespace {

using NodeField = QPointer<platform::Node> Cameras::*;
using FloatField = float Cameras::*;
using VectorField = QVector3D Cameras::*;
using TextureField = RenderTexturePtr Cameras::*;

// Each entry pairs a property name in the scene data with the member it fills. The property holds
// a text that SceneObjects::Resolve turns into a node, so a new node reference needs a member in
// Cameras and a line here.
const std::pair<const char*, NodeField> kNodes[] = {
    {"MainCameraAnchor", &Cameras::MainCameraAnchor},
    {"MainCamera", &Cameras::MainCamera},
    {"sweepGuideCamera", &Cameras::sweepGuideCamera},
    {"TopAlignmentCamera", &Cameras::TopAlignmentCamera},
    {"SideAlignmentCamera", &Cameras::SideAlignmentCamera},
    {"TopAlignmentCameraFlipped", &Cameras::TopAlignmentCameraFlipped},
    {"SideAlignmentCameraFlipped", &Cameras::SideAlignmentCameraFlipped},
    {"AlignmentTweenCamera", &Cameras::AlignmentTweenCamera},
    {"AlignmentTweenCameraPerspective", &Cameras::AlignmentTweenCameraPerspective},
    {"AlignmentTweenCameraLight", &Cameras::AlignmentTweenCameraLight},
    {"AlignmentTweenCameraPerspectiveDestPos", &Cameras::AlignmentTweenCameraPerspectiveDestPos},
    {"AlignmentTweenCameraFlippedPerspectiveDestPos",
     &Cameras::AlignmentTweenCameraFlippedPerspectiveDestPos},
    {"AlignmentTweenCameraTopDownPerspectiveDestPos",
     &Cameras::AlignmentTweenCameraTopDownPerspectiveDestPos},
    {"AlignmentTweenCameraTopDownFlippedPerspectiveDestPos",
     &Cameras::AlignmentTweenCameraTopDownFlippedPerspectiveDestPos},
    {"AlignmentCamSidePerspective", &Cameras::AlignmentCamSidePerspective},
    {"AlignmentCamTopPerspective", &Cameras::AlignmentCamTopPerspective},
    {"DualViewSidePerspectiveDestPos", &Cameras::DualViewSidePerspectiveDestPos},
    {"DualViewSidePerspectiveDestPosFlipped", &Cameras::DualViewSidePerspectiveDestPosFlipped},
    {"DualViewTopPerspectiveDestPos", &Cameras::DualViewTopPerspectiveDestPos},
    {"DualViewTopPerspectiveDestPosFlipped", &Cameras::DualViewTopPerspectiveDestPosFlipped},
    {"BgVoidCamera", &Cameras::BgVoidCamera},
    {"AlignementEnginePointLights", &Cameras::AlignementEnginePointLights},
    {"Floor", &Cameras::Floor},
};

// Numbers are optional in the scene data: a missing key keeps the value the rig already has.
const std::pair<const char*, FloatField> kFloats[] = {
    {"AlignmentCamSide_Zpos", &Cameras::AlignmentCamSide_Zpos},
    {"AlignmentCamSide_YrotFlipped", &Cameras::AlignmentCamSide_YrotFlipped},
    {"AlignmentCamTop_Zpos", &Cameras::AlignmentCamTop_Zpos},
    {"AlignmentCamTop_ZposFlipped", &Cameras::AlignmentCamTop_ZposFlipped},
    {"AlignmentCamTop_YrotFlipped", &Cameras::AlignmentCamTop_YrotFlipped},
    {"offAxisPanDuration", &Cameras::offAxisPanDuration},
};

const std::pair<const char*, VectorField> kVectors[] = {
    {"sweepGuideCameraNormalPos", &Cameras::sweepGuideCameraNormalPos},
    {"sweepGuideCameraFlippedPos", &Cameras::sweepGuideCameraFlippedPos},
    {"sweepGuideCameraNormalRot", &Cameras::sweepGuideCameraNormalRot},
    {"sweepGuideCameraFlippedRot", &Cameras::sweepGuideCameraFlippedRot},
};

// Each alignment camera renders into its full texture until the device check says
// otherwise.
const std::tuple<const char*, TextureField, NodeField> kTextures[] = {
    {"TopAlignmentTexture", &Cameras::TopAlignmentTexture, &Cameras::TopAlignmentCamera},
    {"SideAlignmentTexture", &Cameras::SideAlignmentTexture, &Cameras::SideAlignmentCamera},
    {"TopAlignmentTextureFlipped", &Cameras::TopAlignmentTextureFlipped,
     &Cameras::TopAlignmentCameraFlipped},
    {"SideAlignmentTextureFlipped", &Cameras::SideAlignmentTextureFlipped,
     &Cameras::SideAlignmentCameraFlipped},
    {"TopAlignmentTextureLowRes", &Cameras::TopAlignmentTextureLowRes, nullptr},
    {"SideAlignmentTextureLowRes", &Cameras::SideAlignmentTextureLowRes, nullptr},
    {"TopAlignmentTextureFlippedLowRes", &Cameras::TopAlignmentTextureFlippedLowRes, nullptr},
    {"SideAlignmentTextureFlippedLowRes", &Cameras::SideAlignmentTextureFlippedLowRes, nullptr},
};

}  // namespace

ViewComposition::ViewComposition() = default;

void ViewComposition::AttachWindow(QQuickWindow* window) {
    // Touches are followed even when there is no rig yet; the rest of the method needs Compose to
    // have run.
    touches_.Attach(window);
    if (!cameras_ || !mirror_)
        return;
    // The pictures are drawn apart from the window, by the window's QML engine.
    stage_ = std::make_unique<OffscreenStage>(qmlEngine(window));
    // The renderer takes a plain pointer to the stage, so the stage has to exist first.
    renderer_ = std::make_unique<QuickCameraRenderer>(mirror_, stage_.get());
    cameras_->SetRenderer(renderer_.get());
}

void ViewComposition::DetachWindow() {
    // The rig lets go of the renderer before it is destroyed, so it is not left with a dangling
    // pointer. The touch input stays attached to the window.
    if (cameras_)
        cameras_->SetRenderer(nullptr);
    stage_.reset();
    renderer_.reset();
}

ViewComposition::~ViewComposition() {
    // The scene root is shared state outside this object. Only an instance that has composed
    // clears it, so destroying an unused one leaves another's root in place.
    if (SceneObjects::Root() && cameras_)
        SceneObjects::SetRoot(nullptr);
}

void ViewComposition::BindCameras(Cameras& cameras, platform::Node* sceneRoot) {
    platform::Node* rig = sceneRoot ? sceneRoot->find(u"CameraRig") : nullptr;
    // Without a scene root or a "CameraRig" node nothing is bound, not even the other cameras'
    // pictures, and the rig keeps its defaults.
    if (!rig)
        return;
    const QVariantMap& p = rig->properties();
    // Unlike the numbers below, node members are assigned for every key, whether or not the scene
    // data has it.
    for (const auto& [key, field] : kNodes)
        cameras.*field = SceneObjects::Resolve(sceneRoot, p.value(QLatin1String(key)).toString());
    for (const auto& [key, field] : kFloats)
        cameras.*field = p.value(QLatin1String(key), double(cameras.*field)).toFloat();
    for (const auto& [key, field] : kVectors)
        cameras.*field = SceneObjects::VectorFrom(p.value(QLatin1String(key)), cameras.*field);
    for (const auto& [key, field, camera] : kTextures) {
        const QVariantList size = p.value(QLatin1String(key)).toList();
        // A picture size is a list of two numbers, so [512, 256] makes a texture 512 wide and 256
        // high. Anything else leaves the member as it was.
        if (size.size() != 2)
            continue;
        cameras.*field = std::make_shared<RenderTexture>(QSize(size[0].toInt(), size[1].toInt()));
        // The low-resolution rows carry a null member pointer: their textures are made but given
        // to no camera here. It has to be tested first, since applying a null member pointer is
        // undefined; the second test covers a camera that was not resolved.
        if (camera && cameras.*camera)
            cameras.SetTargetTexture(cameras.*camera, cameras.*field);
    }
    // Other cameras name their picture's size themselves.
    for (platform::Node* node : sceneRoot->findChildren<platform::Node*>()) {
        const QVariantList size =
            node->properties().value(QStringLiteral("renderTexture")).toList();
        // This pass runs after the table so that a texture already given to an alignment camera is
        // kept. Nodes without a camera, or without a two-number size, are passed over.
        if (node->camera() && size.size() == 2 && !cameras.TargetTexture(node))
            cameras.SetTargetTexture(
                node, std::make_shared<RenderTexture>(QSize(size[0].toInt(), size[1].toInt())));
    }
    cameras.TransitionSpline =
        SceneObjects::SplineFrom(sceneRoot, p.value(QStringLiteral("TransitionSpline")));
}

void ViewComposition::Compose(AppScene& scene, platform::Node* sceneRoot, SceneMirror& mirror,
                              Cameras::MachineModel* machineModel) {
    // Kept for AttachWindow, which hands it to the renderer; the mirror is not owned and has to
    // outlive that use.
    mirror_ = &mirror;
    SceneObjects::SetRoot(sceneRoot);
    cameras_ = std::make_unique<Cameras>(nullptr, machineModel);
    BindCameras(*cameras_, sceneRoot);
    // The 3D view reports its size for the rig's projections and the screens' layout.
    ScreenGeometry::SetSize(mirror.viewSize());
    // The signal only reports later changes, hence the direct call before it. With the rig as
    // context object, the connection ends when the rig is destroyed.
    QObject::connect(&mirror, &SceneMirror::viewSizeChanged, cameras_.get(),
                     [&mirror] { ScreenGeometry::SetSize(mirror.viewSize()); });
    // The main camera is null when the scene data has no rig or does not name one; the mirror's
    // camera node is then left alone.
    if (cameras_->MainCamera)
        mirror.setCameraNode(cameras_->MainCamera);
    // The context gets a plain pointer while this object keeps ownership, so the scene must not
    // use the rig after this object is gone.
    scene.context.SetCameras(cameras_.get());
    // After the rig: the labels take the camera where this frame's turn leaves it.
    labels_ = std::make_unique<SceneLabels>(&mirror);
    // Has to follow BindCameras, which fills the MainCamera passed here. As a later member it is
    // also destroyed before the rig.
    utilities_ = std::make_unique<SceneUtilities>(sceneRoot, cameras_->MainCamera);
}
