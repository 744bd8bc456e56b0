#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QMatrix4x4>
#include <QPointer>
#include <QQuaternion>
#include <QSizeF>
#include <QVector3D>
#include <vector>

#include "platform/Node.h"

// Rows of one kind of 3D object, as the Quick 3D view draws them.
class MirrorRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    struct Row {
        QString source;  // built-in mesh ("#Cube", ...), empty for lights
        QVector3D position;
        QQuaternion rotation;
        QVector3D scale{1, 1, 1};
        QColor color;
        float opacity = 1;
        float metalness = 0;
        float roughness = 0.5f;
        float brightness = 1;
        bool operator==(const Row&) const = default;
    };
    enum Role {
        SourceRole = Qt::UserRole + 1,
        PositionRole,
        RotationRole,
        ScaleRole,
        ColorRole,
        OpacityRole,
        MetalnessRole,
        RoughnessRole,
        BrightnessRole
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // How far a row may move before a frame could show it: a pose recomputed every frame
    // differs from the last in its rounding, and a part eased towards its goal creeps on by
    // ever smaller steps long after it looks still. Scene units (the built-in meshes' size
    // counted as drawn) and degrees; a fraction of a pixel in the closest view.
    static constexpr float kUnseenDistance = 1e-4f;
    static constexpr double kUnseenTurn = 5e-3;
    // The same look: everything but the pose equal, the pose within the unseen limits.
    static bool looksSame(const Row& a, const Row& b);

    // Replaces the rows, telling the view only what changed; true when anything did. A row
    // that moved too little to be seen keeps its pose as last drawn, so small moves add up
    // until they show.
    bool update(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

// Mirrors the node graph into the Quick 3D view: every active node with a mesh
// becomes a model, every line segment a thin cylinder, every light a light, and
// the camera node's transform and projection drive the view's camera. The 3D
// logic stays in the node graph; this class only copies what it shows.
class SceneMirror : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(MirrorRows* models READ models CONSTANT)
    Q_PROPERTY(MirrorRows* directionalLights READ directionalLights CONSTANT)
    Q_PROPERTY(MirrorRows* pointLights READ pointLights CONSTANT)
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition NOTIFY cameraChanged)
    Q_PROPERTY(QQuaternion cameraRotation READ cameraRotation NOTIFY cameraChanged)
    Q_PROPERTY(QMatrix4x4 cameraProjection READ cameraProjection NOTIFY cameraChanged)
    Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
    // The backdrop of the camera looked through (the view's own while it names none).
    Q_PROPERTY(QColor clearColor READ clearColor NOTIFY clearColorChanged)
    // The view's quality level and the shadows it draws at that level.
    Q_PROPERTY(int qualityLevel READ qualityLevel NOTIFY qualityChanged)
    Q_PROPERTY(bool shadows READ shadows NOTIFY qualityChanged)
    // Quick 3D's shadow-map quality (0 low to 3 very high).
    Q_PROPERTY(int shadowMapQuality READ shadowMapQuality NOTIFY qualityChanged)
    // The camera whose picture a panel shows live (the sweep guide's), while it is active.
    Q_PROPERTY(
        QVector3D textureCameraPosition READ textureCameraPosition NOTIFY textureCameraChanged)
    Q_PROPERTY(
        QQuaternion textureCameraRotation READ textureCameraRotation NOTIFY textureCameraChanged)
    Q_PROPERTY(
        QMatrix4x4 textureCameraProjection READ textureCameraProjection NOTIFY textureCameraChanged)
public:
    explicit SceneMirror(QObject* parent = nullptr);

    void setRoot(platform::Node* root);
    platform::Node* root() const { return root_; }
    // The camera the view looks through; by default the first active node with
    // an enabled camera.
    void setCameraNode(platform::Node* camera);
    platform::Node* cameraNode() const;

    MirrorRows* models() { return &models_; }
    MirrorRows* directionalLights() { return &directionalLights_; }
    MirrorRows* pointLights() { return &pointLights_; }
    QVector3D cameraPosition() const { return cameraPosition_; }
    QQuaternion cameraRotation() const { return cameraRotation_; }
    QMatrix4x4 cameraProjection() const { return cameraProjection_; }
    QSizeF viewSize() const { return viewSize_; }
    void setViewSize(const QSizeF& size);

    static inline const QColor defaultClearColor = QColor(0x1b, 0x20, 0x26);
    QColor clearColor() const { return clearColor_; }

    // The quality levels as this view draws them: below 9 no shadows (the start level,
    // cheap on a software renderer), from 9 the lights cast shadows, at 10 with the
    // finest shadow map.
    static constexpr int defaultQualityLevel = 7;
    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level);
    bool shadows() const { return qualityLevel_ >= 9; }
    int shadowMapQuality() const { return qualityLevel_ >= 10 ? 3 : 1; }

    // A mirror that draws a picture rather than the screen: the camera is projected for the
    // view's shape as on the screen, and the picture is the middle of that at its own shape
    // (the whole width of a wide picture, the whole height of a tall one). Empty: the view.
    void setPictureSize(const QSize& size) { pictureSize_ = size; }
    // A camera that renders into a picture of the given size rather than the screen.
    void setTextureCamera(platform::Node* camera, QSize size);
    platform::Node* textureCamera() const { return textureCamera_; }
    QVector3D textureCameraPosition() const { return textureCameraPosition_; }
    QQuaternion textureCameraRotation() const { return textureCameraRotation_; }
    QMatrix4x4 textureCameraProjection() const { return textureCameraProjection_; }

    // Copies the graph; called once per frame after the frame loop ran. True, and
    // frameNeeded() once, when anything the view shows changed: a model's transform (by
    // more than MirrorRows::looksSame lets pass), activity, material or mesh, a light, the
    // camera's pose or projection.
    bool sync();

signals:
    void cameraChanged();
    void viewSizeChanged();
    void textureCameraChanged();
    void clearColorChanged();
    void qualityChanged();
    // The window should draw a new frame.
    void frameNeeded();

private:
    bool syncCamera(platform::Node* firstCamera);
    bool syncTextureCamera();

    QPointer<platform::Node> root_;
    QPointer<platform::Node> camera_;
    MirrorRows models_;
    MirrorRows directionalLights_;
    MirrorRows pointLights_;
    QVector3D cameraPosition_;
    QQuaternion cameraRotation_;
    QMatrix4x4 cameraProjection_;
    QSizeF viewSize_{1920, 1080};
    QColor clearColor_ = defaultClearColor;
    int qualityLevel_ = defaultQualityLevel;
    QSize pictureSize_;
    QPointer<platform::Node> textureCamera_;
    QSize textureSize_;
    QVector3D textureCameraPosition_;
    QQuaternion textureCameraRotation_;
    QMatrix4x4 textureCameraProjection_;
};
