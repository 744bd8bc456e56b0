// The offscreen stage draws a mirrored scene with Qt Quick 3D at the asked size, the right
// way up, with the backdrop of the window's 3D view.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>

#include "platform/Node.h"
#include "view/OffscreenStage.h"
#include "view/SceneMirror.h"

Q_IMPORT_QML_PLUGIN(ShaftAlign_ViewPlugin)

namespace {

bool reddish(QRgb c) {
    return qRed(c) > 120 && qGreen(c) < 80 && qBlue(c) < 80;
}

TEST(OffscreenStage, DrawsTheMirrorThroughItsCameraTheRightWayUp) {
    platform::Node root(QStringLiteral("scene"));
    platform::Node* camera = root.addChild(QStringLiteral("Camera"));
    camera->addCamera();
    camera->setLocalPosition({0, 0, 20});
    // A red block filling the upper half of the picture, lit from the camera.
    platform::Node* block = root.addChild(QStringLiteral("Block"));
    auto& mesh = block->addMesh();
    mesh.primitive = platform::Mesh::Primitive::Cube;
    mesh.size = {60, 11, 1};
    block->setLocalPosition({0, 6, 0});
    block->addMaterial().color = QColor(220, 20, 20);
    platform::Node* light = root.addChild(QStringLiteral("Light"));
    light->addLight().kind = platform::Light::Kind::Directional;
    SceneMirror mirror;
    mirror.setViewSize(QSizeF(240, 120));
    mirror.setCameraNode(camera);
    mirror.setRoot(&root);

    OffscreenStage stage;
    ASSERT_TRUE(stage.Prepare());
    for (const QSize size : {QSize(240, 120), QSize(120, 60)}) {
        SCOPED_TRACE(size.width());
        mirror.setPictureSize(size);
        mirror.sync();
        const QImage picture = stage.Draw(mirror, size);
        ASSERT_EQ(picture.size(), size);
        const int x = size.width() / 2;
        EXPECT_TRUE(reddish(picture.pixel(x, size.height() / 4))) << "the block above";
        EXPECT_EQ(QColor(picture.pixel(x, size.height() * 7 / 8)), QColor("#1b2026"))
            << "the backdrop below";
    }
}

}  // namespace
