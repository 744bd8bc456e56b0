#include "view/Cameras.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/ports/IViewController.h"
#include "platform/Log.h"
#include "view/AppScreen.h"
#include "view/CameraTarget.h"
#include "view/MatrixBlender.h"
#include "view/OffAxisProjection.h"
#include "view/SceneObjects.h"

namespace {

// A desktop does not tell its graphics memory; it counts as ample.
constexpr int kDesktopGraphicsMB = 1024;
constexpr int kMinGraphicsMB = 300;
constexpr int kMinSystemMB = 1200;

// The desktop this app runs on as a stand-in for a device.
class Desktop : public Cameras::Device {
public:
    Cameras::DeviceMemory Memory() const override {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGE_SIZE);
        const long long bytes = pages > 0 && pageSize > 0 ? (long long)pages * pageSize : 0;
        return {kDesktopGraphicsMB, int(bytes / (1024 * 1024))};
    }
    QString ProductName() const override {
        return ResourceManager().GetOrLoadBuildConfiguration()->ProductName();
    }
};

const Desktop kDesktop;

void setActive(const std::vector<platform::Node*>& nodes, bool active) {
    for (platform::Node* n : nodes) {
        if (n)
            n->setActive(active);
    }
}

void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

// The light among the object's children.
platform::Light* childLight(platform::Node* node) {
    for (platform::Node* c : node->childNodes()) {
        if (c->light())
            return c->light();
    }
    return nullptr;
}

QVector3D between(const platform::Node* from, const platform::Node* to, float fraction) {
    const QVector3D a = from ? from->position() : QVector3D();
    const QVector3D b = to ? to->position() : QVector3D();
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    return a + (b - a) * f;
}

bool parallel(const QVector3D& a, const QVector3D& b) {
    return QVector3D::crossProduct(a.normalized(), b.normalized()).lengthSquared() < 1e-10f;
}

bool isEntryScreen(const IAppScreen* screen) {
    return dynamic_cast<const DistanceInputScreen*>(screen) ||
           dynamic_cast<const BoltInputScreen*>(screen);
}

}  // namespace

Cameras::Cameras(const Device* device, MachineModel* machineModel, QObject* parent)
    : QObject(parent), device_(device ? device : &kDesktop), machineModel_(machineModel) {
    // Polling: a turn moves the camera, and the mirror keeps the frames coming while it does.
    lateUpdate_ = platform::FrameLoop::instance().onLateUpdate([this] { LateUpdate(); }, this,
                                                               platform::FrameLoop::Pace::Polling);
}

Cameras::~Cameras() = default;

void Cameras::Start() {
    started_ = true;
    if (TopAlignmentCamera) {
        const DeviceMemory memory = device_->Memory();
        platform::Log::info(lcView(), QStringLiteral("graphics: %1 MB").arg(memory.graphicsMB));
        platform::Log::info(lcView(), QStringLiteral("system memory: %1 MB").arg(memory.systemMB));
        const bool vertical = device_->ProductName().contains(u"ertical");
        if (!vertical && !(memory.graphicsMB >= kMinGraphicsMB && memory.systemMB >= kMinSystemMB))
            useLowResolutionTextures();
    }
    _mainCameraBlender = SceneObjects::BlenderOf(MainCamera);
    if (const platform::Camera* cam = mainCam())
        _standardProjectionMatrix = cam->customProjection;
    _offAxisProjection = SceneObjects::OffAxisProjectionOf(MainCamera);
    CurrentCameraAnchor = MainCameraAnchor;
    // Without a screen target (no registry yet) the transitions' target stays.
    IViewController* views = Context::GetViews();
    const IAppScreen* screen = views ? views->GetActive() : nullptr;
    if (platform::Node* target = screen ? screen->Target() : nullptr)
        CurrentCameraTarget = target;
}

void Cameras::useLowResolutionTextures() {
    const std::pair<QPointer<platform::Node>*, std::pair<RenderTexturePtr*, RenderTexturePtr*>>
        pairs[] = {
            {&TopAlignmentCamera, {&TopAlignmentTexture, &TopAlignmentTextureLowRes}},
            {&SideAlignmentCamera, {&SideAlignmentTexture, &SideAlignmentTextureLowRes}},
            {&TopAlignmentCameraFlipped,
             {&TopAlignmentTextureFlipped, &TopAlignmentTextureFlippedLowRes}},
            {&SideAlignmentCameraFlipped,
             {&SideAlignmentTextureFlipped, &SideAlignmentTextureFlippedLowRes}},
        };
    for (const auto& [camera, textures] : pairs) {
        RenderTexturePtr& full = *textures.first;
        const RenderTexturePtr& low = *textures.second;
        if (*camera)
            SetTargetTexture(*camera, low);
        for (const RawImagePtr& image : renderImages) {
            if (image && full && image->texture == full)
                image->texture = low;
        }
        if (full) {
            full->released = true;
            full->image = QImage();
        }
    }
}

void Cameras::LateUpdate() {
    if (!started_)
        Start();
    IViewController* views = Context::GetViews();
    const IAppScreen* active = views ? views->GetActive() : nullptr;

    std::optional<QQuaternion> rotation;
    const float weight =
        totalRotationTime > 0.0
            ? std::clamp(float(currentRotationTime / totalRotationTime), 0.0f, 1.0f)
            : 1.0f;
    if (currentRotationTime <= totalRotationTime)
        currentRotationTime += platform::FrameLoop::instance().deltaTime();
    if (CurrentCameraTarget && CurrentCameraAnchor) {
        const QVector3D anchorUp = MainCameraAnchor ? MainCameraAnchor->up() : QVector3D(0, 1, 0);
        QVector3D up = anchorUp * (1.0f - weight) + CurrentCameraTarget->up() * weight;
        const QVector3D direction =
            CurrentCameraTarget->position() - CurrentCameraAnchor->position();
        // No turn for a target on the anchor; an up along the direction (or none at all,
        // between opposite ups) gives way to the anchor's own, then the world's.
        if (direction.lengthSquared() > 1e-12f) {
            for (const QVector3D& candidate :
                 {up, anchorUp, QVector3D(0, 1, 0), QVector3D(0, 0, 1)}) {
                if (candidate.lengthSquared() > 1e-12f && !parallel(direction, candidate)) {
                    up = candidate;
                    rotation = platform::lookRotation(direction, up);
                    break;
                }
            }
        }
    }

    if (!OffaxisApplied && isEntryScreen(active)) {
        SetOffAxis();
        OffaxisApplied = true;
    } else if (OffaxisApplied && !isEntryScreen(active)) {
        const AppModel* model = Context::GetModel();
        if (!model || model->activeView() != AppModel::ViewId::RESULT) {
            ResetOffAxisProjection();
            OffaxisApplied = false;
        }
    }

    if (rotation && CurrentCameraAnchor)
        CurrentCameraAnchor->setRotation(*rotation);
}

void Cameras::SetTransitionTime(double duration) {
    currentRotationTime = 0.0;
    totalRotationTime = duration;
}

QVector3D Cameras::CalculateUpVector(double time, double duration, const QVector3D& cameraUp,
                                     const QVector3D& targetUp) {
    const float weight = duration > 0.0 ? std::clamp(float(time / duration), 0.0f, 1.0f) : 1.0f;
    return cameraUp * (1.0f - weight) + targetUp * weight;
}

void Cameras::SetOffAxis() {
    SetOffAxis(kOffAxisEye);
}

void Cameras::SetOffAxis(const QVector3D& eye) {
    if (!_offAxisProjection || !_mainCameraBlender)
        return;
    const QMatrix4x4 m = _offAxisProjection->GetCameraProjectionMatrix(eye);
    // Without a frustum the camera keeps the projection it has rather than show nothing.
    if (!OffAxisProjection::IsZero(m))
        _mainCameraBlender->BlendToMatrix(m, 0.0);
}

void Cameras::ResetOffAxisProjection() {
    if (_mainCameraBlender)
        _mainCameraBlender->SetProjection(_standardProjectionMatrix);
}

// --- Pictures ---------------------------------------------------------------------------

RenderTexturePtr Cameras::TargetTexture(platform::Node* camera) const {
    for (const auto& [node, texture] : targetTextures_) {
        if (node == camera)
            return texture;
    }
    return nullptr;
}

RenderTexturePtr Cameras::TargetTextureNamed(QStringView cameraName) const {
    RenderTexturePtr found;
    int matches = 0;
    for (const auto& [node, texture] : targetTextures_) {
        if (node && node->name() == cameraName) {
            found = texture;
            ++matches;
        }
    }
    return matches == 1 ? found : nullptr;
}

void Cameras::SetTargetTexture(platform::Node* camera, RenderTexturePtr texture) {
    for (auto& entry : targetTextures_) {
        if (entry.first == camera) {
            entry.second = std::move(texture);
            return;
        }
    }
    targetTextures_.emplace_back(camera, std::move(texture));
}

QImage Cameras::render(platform::Node* camera, QSize size) const {
    if (renderer_)
        return renderer_->Render(camera, size);
    QImage blank(size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

void Cameras::RenderCameraToTexture(platform::Node* camera) {
    if (!camera)
        return;
    camera->setActive(true);
    if (const RenderTexturePtr texture = TargetTexture(camera))
        texture->image = render(camera, texture->size);
    camera->setActive(false);
}

void Cameras::GenerateRenderImages(const std::vector<platform::Node*>& cameras) {
    if (cameras.empty())
        return;
    setActive(MainCamera, false);
    setActive(Floor, false);
    for (platform::Node* camera : cameras)
        RenderCameraToTexture(camera);
    setActive(MainCamera, true);
    setActive(Floor, true);
}

namespace {

bool onView(std::initializer_list<AppModel::ViewId> views) {
    const AppModel* model = Context::GetModel();
    return model && std::find(views.begin(), views.end(), model->activeView()) != views.end();
}

}  // namespace

void Cameras::GenerateDefaultRenderImages() {
    if (onView({AppModel::ViewId::TV_FEET}))
        return;
    GenerateRenderImages({TopAlignmentCamera, SideAlignmentCamera, TopAlignmentCameraFlipped,
                          SideAlignmentCameraFlipped});
}

void Cameras::GenerateDefaultRenderImages(bool flipped) {
    if (onView({AppModel::ViewId::TV_FEET}))
        return;
    if (flipped)
        GenerateRenderImages({TopAlignmentCameraFlipped, SideAlignmentCameraFlipped});
    else
        GenerateRenderImages({TopAlignmentCamera, SideAlignmentCamera});
}

void Cameras::GenerateTopAlignmentImages() {
    if (onView({AppModel::ViewId::TV_FEET, AppModel::ViewId::FS2_FS, AppModel::ViewId::FS2_F}))
        return;
    GenerateRenderImages({TopAlignmentCamera, TopAlignmentCameraFlipped});
}

void Cameras::GenerateTopAlignmentImages(bool flipped) {
    if (onView({AppModel::ViewId::TV_FEET, AppModel::ViewId::FS2_FS, AppModel::ViewId::FS2_F}))
        return;
    GenerateRenderImages({flipped ? TopAlignmentCameraFlipped : TopAlignmentCamera});
}

void Cameras::GenerateSideAlignmentImages() {
    GenerateRenderImages({SideAlignmentCamera, SideAlignmentCameraFlipped});
}

void Cameras::GenerateSideAlignmentImages(bool flipped) {
    GenerateRenderImages({flipped ? SideAlignmentCameraFlipped : SideAlignmentCamera});
}

void Cameras::GenerateTargetValuesRenderImages(
    const std::vector<platform::Node*>& objectsToEnableForImage) {
    const AppModel* model = Context::GetModel();
    const bool flipped = model && model->ScreenFlipped;
    setActive(objectsToEnableForImage, true);
    if (flipped)
        GenerateRenderImages({TopAlignmentCameraFlipped, SideAlignmentCameraFlipped});
    else
        GenerateRenderImages({TopAlignmentCamera, SideAlignmentCamera});
    setActive(objectsToEnableForImage, false);
}

void Cameras::GenerateSaveRenderImages(
    const std::vector<platform::Node*>& objectsToEnableForImage) {
    const AppModel* model = Context::GetModel();
    platform::Node* side =
        model && model->ScreenFlipped ? SideAlignmentCameraFlipped : SideAlignmentCamera;
    setActive(objectsToEnableForImage, true);
    if (side)
        GenerateRenderImages({side, side->find(u"3DArrows")});
    setActive(objectsToEnableForImage, false);
}

Texture2D Cameras::RenderTextureToTexture2D(const RenderTexturePtr& texture) const {
    if (!texture)
        return {};
    if (texture->image.size() == texture->size)
        return texture->image.copy();
    QImage blank(texture->size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

Sprite Cameras::Texture2DToSprite(const Texture2D& texture) {
    return Sprite{texture};
}

Sprite Cameras::RenderTextureToSprite(const RenderTexturePtr& texture) const {
    return Texture2DToSprite(RenderTextureToTexture2D(texture));
}

std::optional<Sprite> Cameras::GenerateSpriteFromCamera(platform::Node* camera, QSize size) {
    if (!camera)
        return std::nullopt;
    RenderTexturePtr texture = TargetTexture(camera);
    if (!texture) {
        texture = std::make_shared<RenderTexture>(size);
        SetTargetTexture(camera, texture);
    }
    texture->image = render(camera, texture->size);
    return RenderTextureToSprite(texture);
}

std::optional<Sprite> Cameras::GenerateSpriteFromCamera(
    platform::Node* camera, QSize size, const std::vector<platform::Node*>& gameObjectsToDisable,
    const std::vector<platform::Node*>& gameObjectsToEnable) {
    setActive(gameObjectsToDisable, false);
    setActive(gameObjectsToEnable, true);
    std::optional<Sprite> sprite = GenerateSpriteFromCamera(camera, size);
    setActive(gameObjectsToDisable, true);
    setActive(gameObjectsToEnable, false);
    const AppModel* model = Context::GetModel();
    const auto method = model ? model->MeasurementMethod() : nullptr;
    if (method &&
        (method->Type == MeasurementMethod::MULTIPOINT ||
         method->Type == MeasurementMethod::MULTIPOINTXPRESS) &&
        machineModel_)
        machineModel_->HideGhostUnits();
    return sprite;
}

// --- Live alignment -----------------------------------------------------------------------

void Cameras::ActivationAlignmentCamera(bool active, bool useDualView) {
    if (platform::Camera* cam = mainCam()) {
        cam->enabled = !active;
        if (platform::Light* light = childLight(MainCamera))
            light->enabled = !active;
    }
    setActive(AlignmentTweenCamera, active && !useDualView);
    setActive(AlignmentCamSidePerspective, active && useDualView);
    setActive(AlignmentCamTopPerspective, active && useDualView);
    if (BgVoidCamera && BgVoidCamera->camera())
        BgVoidCamera->camera()->enabled = active && useDualView;
    setActive(AlignementEnginePointLights, active);
}

void Cameras::SetDualViewCameraPositions(bool isFlipped) {
    auto place = [](platform::Node* camera, float z, float yRotation) {
        if (!camera)
            return;
        QVector3D p = camera->localPosition();
        p.setZ(z);
        camera->setLocalPosition(p);
        QVector3D e = camera->localEulerAngles();
        e.setY(yRotation);
        camera->setLocalEulerAngles(e);
    };
    place(AlignmentCamSidePerspective, isFlipped ? -AlignmentCamSide_Zpos : AlignmentCamSide_Zpos,
          isFlipped ? AlignmentCamSide_YrotFlipped : 0.0f);
    place(AlignmentCamTopPerspective,
          isFlipped ? AlignmentCamTop_ZposFlipped : AlignmentCamTop_Zpos,
          isFlipped ? AlignmentCamTop_YrotFlipped : 0.0f);
}

void Cameras::applyOffAxis(platform::Node* camera, const QVector3D& eye, double blendTime) {
    OffAxisProjection* projection = SceneObjects::OffAxisProjectionOf(camera);
    MatrixBlender* blender = SceneObjects::BlenderOf(camera);
    if (!projection || !blender)
        return;
    const QMatrix4x4 m = projection->GetCameraProjectionMatrix(eye);
    if (!OffAxisProjection::IsZero(m))
        blender->BlendToMatrix(m, blendTime);
}

void Cameras::refreshAlignementCameraMatrix() {
    if (AlignmentTweenCameraPerspectiveDestPos)
        applyOffAxis(AlignmentTweenCameraPerspective,
                     AlignmentTweenCameraPerspectiveDestPos->position(), 0.0);
}

void Cameras::refreshAlignementCameraMatrixWithFlipped(float flippedProgress) {
    applyOffAxis(AlignmentTweenCameraPerspective,
                 between(AlignmentTweenCameraPerspectiveDestPos,
                         AlignmentTweenCameraFlippedPerspectiveDestPos, flippedProgress),
                 0.0);
}

void Cameras::refreshAlignmentSideToTopCameraMatrix(float topDownprogress, bool flipped,
                                                    float flippedProgress) {
    const bool topDown = topDownprogress == 1.0f;
    platform::Node* normal = topDown ? AlignmentTweenCameraTopDownPerspectiveDestPos
                                     : AlignmentTweenCameraPerspectiveDestPos;
    platform::Node* turned = topDown ? AlignmentTweenCameraTopDownFlippedPerspectiveDestPos
                                     : AlignmentTweenCameraFlippedPerspectiveDestPos;
    const QVector3D eye = flipped ? between(normal, turned, flippedProgress)
                                  : between(turned, normal, flippedProgress);
    applyOffAxis(AlignmentTweenCameraPerspective, eye, 0.0);
}

void Cameras::refreshAlignmentDualViewCameraMatrix(bool isSidePerspectiveCam, bool flipped) {
    platform::Node* camera =
        isSidePerspectiveCam ? AlignmentCamSidePerspective : AlignmentCamTopPerspective;
    platform::Node* eye =
        isSidePerspectiveCam
            ? (flipped ? DualViewSidePerspectiveDestPosFlipped : DualViewSidePerspectiveDestPos)
            : (flipped ? DualViewTopPerspectiveDestPosFlipped : DualViewTopPerspectiveDestPos);
    if (eye)
        applyOffAxis(camera, eye->position(), platform::FrameLoop::instance().deltaTime());
}

// --- Sweep guide ----------------------------------------------------------------------------

RenderTexturePtr Cameras::InitSweepCameras(const QRect& outputRect) {
    if (const RenderTexturePtr old = TargetTexture(sweepGuideCamera))
        old->released = true;
    auto texture = std::make_shared<RenderTexture>(outputRect.size());
    if (sweepGuideCamera)
        SetTargetTexture(sweepGuideCamera, texture);
    return texture;
}

void Cameras::SetSweepCamActive(bool active) {
    if (!sweepGuideCamera)
        return;
    sweepGuideCamera->setActive(active);
    const AppModel* model = Context::GetModel();
    const bool flipped = model && model->ScreenFlipped;
    sweepGuideCamera->setLocalPosition(flipped ? sweepGuideCameraFlippedPos
                                               : sweepGuideCameraNormalPos);
    sweepGuideCamera->setLocalEulerAngles(flipped ? sweepGuideCameraFlippedRot
                                                  : sweepGuideCameraNormalRot);
}
