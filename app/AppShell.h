#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "view/QmlSingleton.h"
#include "view/SceneMirror.h"

class QQuickWindow;
namespace platform {
class FrameDriver;
}

// What the top-level QML needs of the composition: which workflow scene runs and
// the per-frame heartbeat. One instance, made by main().
class AppShell : public QObject, public QmlSingleton<AppShell> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sceneName READ sceneName CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(SceneMirror* mirror READ mirror CONSTANT)
public:
    AppShell(QString sceneName, QString productName, QObject* parent = nullptr);
    ~AppShell() override;

    QString sceneName() const { return sceneName_; }
    QString productName() const { return productName_; }
    SceneMirror* mirror() { return &mirror_; }

    // One frame of the app: the frame loop runs, then the 3D view follows the
    // node graph. True when the 3D view changed; the window is then asked for a frame.
    bool frame(double dt);

    // The window the 3D view is drawn in: asked for a frame when the mirror changed.
    void attachWindow(QQuickWindow* window);
    // Ticks the app on its own from now on (not during a walk, which ticks by hand).
    void startFrames();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString sceneName_;
    QString productName_;
    SceneMirror mirror_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<platform::FrameDriver> driver_;
};
