#pragma once

#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector3D>
#include <optional>
#include <vector>

#include "core/ports/ICameraRig.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "platform/Spline.h"
#include "view/CameraRenderer.h"

class MatrixBlender;
class OffAxisProjection;

// The camera rig of the single 3D view. Transitions move its anchor along their paths and
// give it a new target; after every other update of a frame the rig turns the anchor to
// the target, blending the up direction from the anchor's own to the target's over the
// transition's time. On the distance (and bolt) entry screens the main camera takes an
// off-axis projection, which shifts the picture to leave room for the keypad. The rig
// also holds the live-alignment screen's cameras and renders cameras into pictures for
// results, guides and reports.
class Cameras : public QObject, public ICameraRig {
    Q_OBJECT

public:
    struct DeviceMemory {
        int graphicsMB = 0;
        int systemMB = 0;
    };

    // What the rig asks of the device it runs on.
    class Device {
    public:
        virtual ~Device() = default;
        // The device's memory in MB.
        virtual DeviceMemory Memory() const = 0;
        // The app's product name; the vertical product keeps the full-size textures.
        virtual QString ProductName() const = 0;
    };
    // The machine model, which hides its ghost units after a multipoint picture.
    class MachineModel {
    public:
        virtual ~MachineModel() = default;
        virtual void HideGhostUnits() = 0;
    };

    // Without a device the rig runs on the desktop: its graphics memory is not known and
    // counts as ample, and the product is the build's. Both must outlive the rig.
    explicit Cameras(const Device* device = nullptr, MachineModel* machineModel = nullptr,
                     QObject* parent = nullptr);
    ~Cameras() override;

    // --- Scene data ---
    QPointer<platform::Node> MainCameraAnchor;
    QPointer<platform::Node> MainCamera;
    platform::Camera* mainCam() const { return MainCamera ? MainCamera->camera() : nullptr; }

    QPointer<platform::Node> sweepGuideCamera;
    QVector3D sweepGuideCameraNormalPos, sweepGuideCameraFlippedPos;
    QVector3D sweepGuideCameraNormalRot, sweepGuideCameraFlippedRot;

    QPointer<platform::Node> TopAlignmentCamera, SideAlignmentCamera;
    QPointer<platform::Node> TopAlignmentCameraFlipped, SideAlignmentCameraFlipped;
    RenderTexturePtr TopAlignmentTexture, SideAlignmentTexture;
    RenderTexturePtr TopAlignmentTextureFlipped, SideAlignmentTextureFlipped;
    RenderTexturePtr TopAlignmentTextureLowRes, SideAlignmentTextureLowRes;
    RenderTexturePtr TopAlignmentTextureFlippedLowRes, SideAlignmentTextureFlippedLowRes;
    std::vector<RawImagePtr> renderImages;

    QPointer<platform::Node> AlignmentTweenCamera, AlignmentTweenCameraPerspective;
    QPointer<platform::Node> AlignmentTweenCameraLight;
    QPointer<platform::Node> AlignmentTweenCameraPerspectiveDestPos;
    QPointer<platform::Node> AlignmentTweenCameraFlippedPerspectiveDestPos;
    QPointer<platform::Node> AlignmentTweenCameraTopDownPerspectiveDestPos;
    QPointer<platform::Node> AlignmentTweenCameraTopDownFlippedPerspectiveDestPos;

    QPointer<platform::Node> AlignmentCamSidePerspective, AlignmentCamTopPerspective;
    float AlignmentCamSide_Zpos = 0, AlignmentCamSide_YrotFlipped = 0;
    float AlignmentCamTop_Zpos = 0, AlignmentCamTop_ZposFlipped = 0;
    float AlignmentCamTop_YrotFlipped = 0;
    QPointer<platform::Node> DualViewSidePerspectiveDestPos, DualViewSidePerspectiveDestPosFlipped;
    QPointer<platform::Node> DualViewTopPerspectiveDestPos, DualViewTopPerspectiveDestPosFlipped;
    QPointer<platform::Node> BgVoidCamera;

    QPointer<platform::Node> AlignementEnginePointLights;
    QPointer<platform::Node> Floor;
    std::optional<platform::Spline> TransitionSpline;

    // --- Run-time state ---
    QPointer<platform::Node> CurrentCameraAnchor;
    QPointer<platform::Node> CurrentCameraTarget;
    double currentRotationTime = 0.0;
    double totalRotationTime = 0.0;
    // The main camera's projection at start; none is its own perspective.
    std::optional<QMatrix4x4> _standardProjectionMatrix;
    MatrixBlender* _mainCameraBlender = nullptr;
    OffAxisProjection* _offAxisProjection = nullptr;
    bool OffaxisApplied = false;
    float offAxisPanDuration = 0.0f;

    static constexpr double defaultCameraSpeed = 3;
    static constexpr double defaultRotationSpeed = 9;
    static constexpr double defaultOffset = 12;
    // Where the off-axis frustum of the entry screens starts.
    static constexpr QVector3D kOffAxisEye{1.97f, 7.39f, -50.0f};

    // --- Platform ---
    // What draws the rig's cameras into pictures; the window's once it exists (none:
    // no pictures).
    void SetRenderer(CameraRenderer* renderer) { renderer_ = renderer; }

    // The start step: the device check, the main camera's projection and the first
    // anchor and target. Runs itself before the first frame's turn when not called.
    void Start();
    // The per-frame turn and projection switch (subscribed to the late update).
    void LateUpdate();

    void SetTransitionTime(double duration) override;
    void SetCameraTarget(platform::Node* target) override { CurrentCameraTarget = target; }
    void SetCameraAnchor(platform::Node* anchor) { CurrentCameraAnchor = anchor; }
    platform::Node* GetCameraAnchor() const override { return CurrentCameraAnchor; }
    // The up direction at time of duration: from the camera's own to the target's.
    static QVector3D CalculateUpVector(double time, double duration, const QVector3D& cameraUp,
                                       const QVector3D& targetUp);

    void SetOffAxis();
    // The main camera's off-axis frustum for an eye at that world position, at once.
    void SetOffAxis(const QVector3D& eye);
    void ResetOffAxisProjection();

    // --- Pictures ---
    RenderTexturePtr TargetTexture(platform::Node* camera) const;
    // The picture target of the camera of that name; none where no camera, or more than one,
    // carries the name (the two "3DArrows" cameras).
    RenderTexturePtr TargetTextureNamed(QStringView cameraName) const;
    void SetTargetTexture(platform::Node* camera, RenderTexturePtr texture);
    void RenderCameraToTexture(platform::Node* camera);
    void GenerateRenderImages(const std::vector<platform::Node*>& cameras);
    void GenerateDefaultRenderImages();
    void GenerateTopAlignmentImages();
    void GenerateSideAlignmentImages();
    // The same, of one orientation only (flipped: the turned screen's cameras).
    void GenerateDefaultRenderImages(bool flipped);
    void GenerateTopAlignmentImages(bool flipped);
    void GenerateSideAlignmentImages(bool flipped);
    void GenerateTargetValuesRenderImages(
        const std::vector<platform::Node*>& objectsToEnableForImage);
    void GenerateSaveRenderImages(const std::vector<platform::Node*>& objectsToEnableForImage);
    Texture2D RenderTextureToTexture2D(const RenderTexturePtr& texture) const;
    static Sprite Texture2DToSprite(const Texture2D& texture);
    Sprite RenderTextureToSprite(const RenderTexturePtr& texture) const;
    std::optional<Sprite> GenerateSpriteFromCamera(platform::Node* camera, QSize size);
    std::optional<Sprite> GenerateSpriteFromCamera(
        platform::Node* camera, QSize size,
        const std::vector<platform::Node*>& gameObjectsToDisable,
        const std::vector<platform::Node*>& gameObjectsToEnable);

    // --- Live alignment ---
    void ActivationAlignmentCamera(bool active, bool useDualView);
    void SetDualViewCameraPositions(bool isFlipped);
    void refreshAlignementCameraMatrix();
    void refreshAlignementCameraMatrixWithFlipped(float flippedProgress);
    void refreshAlignmentSideToTopCameraMatrix(float topDownprogress, bool flipped,
                                               float flippedProgress);
    void refreshAlignmentDualViewCameraMatrix(bool isSidePerspectiveCam, bool flipped);

    // The memory of the device the pictures are rendered on (guide pictures pick their size).
    DeviceMemory deviceMemory() const { return device_->Memory(); }

    // --- Sweep guide ---
    platform::Node* GetSweepGuideCamera() const { return sweepGuideCamera; }
    RenderTexturePtr InitSweepCameras(const QRect& outputRect);
    void SetSweepCamActive(bool active);

private:
    CameraRenderer* renderer_ = nullptr;
    void useLowResolutionTextures();
    void applyOffAxis(platform::Node* camera, const QVector3D& eye, double blendTime);
    QImage render(platform::Node* camera, QSize size) const;

    const Device* device_;
    MachineModel* machineModel_;
    bool started_ = false;
    std::vector<std::pair<QPointer<platform::Node>, RenderTexturePtr>> targetTextures_;
    platform::Connection lateUpdate_;
};
