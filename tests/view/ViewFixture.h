#pragma once

// A running horizontal scene whose every command is only noted, for the
// overlay's controllers: they talk to the model and dispatch commands, and the
// tests read both.

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <memory>

#include "core/dispatch/AppScene.h"
#include "tests/core/CoreFakes.h"
#include "view/Overlay.h"

namespace viewtest {

class RecordedScene : public ::testing::Test {
protected:
    void SetUp() override {
        ContextConfiguration::RegisterGlobalNavigator([this] {
            auto nav = std::make_shared<fakes::Navigator>(QStringLiteral("global"));
            for (int i = 1; i <= int(Actions::ID::ConfirmNumpadAndReturn); ++i) {
                const auto id = Actions::ID(i);
                nav->on(id, [this, id](const QVariant& data) {
                    const QString text = data.toString();
                    journal.append(text.isEmpty() ? Actions::NameOf(id)
                                                  : Actions::NameOf(id) + u' ' + text);
                    return ActionResult::VOID;
                });
            }
            return nav;
        });
        scene = std::make_unique<AppScene>(QStringLiteral("vy_zev"));
        scene->Start();
        journal.clear();
    }

    AppModel& model() { return scene->model; }

    fakes::Methods methods;
    QStringList journal;
    std::unique_ptr<AppScene> scene;
};

// The overlay over a recorded scene, with one of its QML layers made at the window's
// size, as the app's window shows it.
class OverlayQml : public RecordedScene {
protected:
    // type: the layer's QML type ("OverlayLayer", "PopupLayer").
    void Load(const char* type) {
        overlay = std::make_unique<Overlay>(&model(), nullptr);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport ShaftAlign.View\n") + type +
                              " { width: 1920; height: 1080 }",
                          QUrl());
        layer.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(layer) << component.errorString().toStdString();
    }

    std::unique_ptr<Overlay> overlay;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> layer;
};

}  // namespace viewtest
