#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <memory>

namespace platform {
class Node;
}

// A picture target a camera renders into.
struct RenderTexture {
    explicit RenderTexture(QSize size = {}) : size(size) {}
    QSize size;
    QImage image;
    bool released = false;
};
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// A picture read back from a render texture.
using Texture2D = QImage;

// A picture as the screens show it.
struct Sprite {
    QImage image;
    QPointF pivot{0.5, 0.5};
    float pixelsPerUnit = 1.0f;
};

// A screen element that shows a render texture.
struct RawImage {
    RenderTexturePtr texture;
};
using RawImagePtr = std::shared_ptr<RawImage>;

// Renders the 3D scene once through a camera object. The app renders with Qt Quick 3D;
// tests use a double.
class CameraRenderer {
public:
    virtual ~CameraRenderer() = default;
    // The picture the camera sees, of the given size.
    virtual QImage Render(platform::Node* camera, QSize size) = 0;
};
