// The rig's rendered pictures as QML gets them by camera name: shared rather than copied, a
// clear picture before the first render, none for a name that is unknown or not unique; and
// an Image whose address carries a new revision shows the new render.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <memory>

#include "platform/Node.h"
#include "platform/SceneLoader.h"
#include "view/CameraPictureProvider.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/ViewComposition.h"

namespace {

// Paints every picture in one colour.
struct PaintingRenderer : CameraRenderer {
    QImage Render(platform::Node*, QSize size) override {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(colour);
        return picture;
    }
    QColor colour = Qt::red;
};

// The rig bound to the packaged horizontal scene.
struct Pictures : ::testing::Test {
    Pictures() {
        SceneObjects::SetRoot(root.get());
        ViewComposition::BindCameras(rig, root.get());
        rig.SetRenderer(&renderer);
    }
    ~Pictures() override { SceneObjects::SetRoot(nullptr); }
    QImage request(const QString& id) {
        QSize size;
        const QImage picture = provider.requestImage(id, &size, {});
        if (!picture.isNull()) {
            EXPECT_EQ(size, picture.size()) << id.toStdString();
        }
        return picture;
    }

    std::unique_ptr<platform::Node> root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
    Cameras rig;
    PaintingRenderer renderer;
    CameraPictureProvider provider{&rig};
};

TEST_F(Pictures, AreHandedOverByCameraNameAsRendered) {
    const QImage before = request(QStringLiteral("SideAlignmentCamera?0"));
    EXPECT_EQ(before.size(), rig.SideAlignmentTexture->size) << "a clear picture keeps the layout";
    EXPECT_EQ(before.pixelColor(0, 0).alpha(), 0);

    rig.RenderCameraToTexture(rig.SideAlignmentCamera);
    const QImage side = request(QStringLiteral("SideAlignmentCamera?1"));
    EXPECT_EQ(side.cacheKey(), rig.SideAlignmentTexture->image.cacheKey()) << "shared, not copied";
    EXPECT_EQ(side.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(request(QStringLiteral("SideAlignmentCamera")).cacheKey(), side.cacheKey());
    // The turned screen's twin is a picture of its own.
    EXPECT_EQ(request(QStringLiteral("SideAlignmentCameraFlipped?1")).pixelColor(10, 10).alpha(),
              0);

    // Two cameras carry "3DArrows": neither is handed out for the other.
    EXPECT_TRUE(request(QStringLiteral("3DArrows?1")).isNull());
    EXPECT_TRUE(request(QStringLiteral("NoSuchCamera?1")).isNull());
    EXPECT_TRUE(request(QString()).isNull());

    // An Image that asks for a size gets it.
    EXPECT_EQ(
        provider.requestImage(QStringLiteral("SideAlignmentCamera?1"), nullptr, {256, 128}).size(),
        QSize(256, 128));
}

TEST_F(Pictures, AnImageShowsEachNewRenderUnderItsNewRevision) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    engine.addImageProvider(CameraPictureProvider::providerId, new CameraPictureProvider(&rig));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            property int revision: 0
            width: 128; height: 64; visible: true; color: "black"
            Image {
                objectName: "picture"
                width: 128; height: 64
                cache: false
                source: revision > 0 ? "image://rig/TopAlignmentCamera?" + revision : ""
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    const auto shown = [window] { return window->grabWindow().pixelColor(64, 32); };

    rig.RenderCameraToTexture(rig.TopAlignmentCamera);
    window->setProperty("revision", 1);
    QObject* picture = window->findChild<QObject*>(QStringLiteral("picture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->property("sourceSize").toSize(), rig.TopAlignmentTexture->size);
    EXPECT_EQ(shown(), QColor(Qt::red));

    renderer.colour = Qt::blue;
    rig.RenderCameraToTexture(rig.TopAlignmentCamera);
    EXPECT_EQ(shown(), QColor(Qt::red)) << "the same address keeps the picture it loaded";
    window->setProperty("revision", 2);
    EXPECT_EQ(shown(), QColor(Qt::blue));

    // The window frees an Image's texture at its next frame, which a closing window never has.
    delete picture;
    window->grabWindow();
    object.reset();
}

}  // namespace
