#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <memory>

#include "platform/Node.h"
#include "view/QuickCameraRenderer.h"
#include "view/SceneMirror.h"

namespace {

TEST(QuickCameraRenderer, PicturesShowOnlyThe3DViewThroughTheAskedCamera) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            width: 400; height: 200; visible: true; color: "black"
            Rectangle { objectName: "view3d"; width: 400; height: 200; color: "#ff0000" }
            Rectangle { objectName: "panel"; x: 150; y: 50; width: 100; height: 100; color: "#0000ff" }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window) << component.errorString().toStdString();

    platform::Node root(QStringLiteral("scene"));
    platform::Node* main = root.addChild(QStringLiteral("Main"));
    main->addCamera();
    platform::Node* side = root.addChild(QStringLiteral("Side"));
    side->addCamera().enabled = false;
    SceneMirror mirror;
    mirror.setRoot(&root);
    mirror.setCameraNode(main);

    QuickCameraRenderer renderer(window, &mirror);
    const QImage picture = renderer.Render(side, {100, 100});
    ASSERT_EQ(picture.size(), QSize(100, 100));
    // The panel in the middle was hidden for the picture and is back.
    EXPECT_EQ(QColor(picture.pixel(50, 50)), QColor(255, 0, 0));
    EXPECT_TRUE(window->contentItem()->childItems().at(1)->isVisible());
    EXPECT_EQ(mirror.cameraNode(), main);
    EXPECT_FALSE(side->camera()->enabled);
    EXPECT_TRUE(renderer.Render(nullptr, {100, 100}).isNull());
}

}  // namespace
