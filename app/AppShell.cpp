/*
 * Runs the app's heartbeat: a driver calls frame(dt), which ticks the frame loop and then syncs
 * the mirror with the node graph. The attached window is asked for a repaint through the mirror's
 * frameNeeded signal, and its input events are watched so that they wake the driver. Before
 * startFrames() there is no driver, and input has no effect here.
 */
#include "app/AppShell.h"

#include <QEvent>
#include <QQuickWindow>

#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"
#include "platform/ScreenSettings.h"

AppShell::AppShell(QString sceneName, QString productName, QObject* parent)
    : QObject(parent), sceneName_(std::move(sceneName)), productName_(std::move(productName)) {}

AppShell::~AppShell() {
    // The driver's callback captures this, so the driver goes first, while mirror_ still stands.
    driver_.reset();
}

bool AppShell::frame(double dt) {
    platform::FrameLoop::instance().tick(dt);
    return mirror_.sync();
}

void AppShell::attachWindow(QQuickWindow* window) {
    // window_ is a QPointer, so a window already destroyed reads as null and is not touched.
    if (window_) {
        disconnect(&mirror_, &SceneMirror::frameNeeded, window_, nullptr);
        window_->removeEventFilter(this);
    }
    window_ = window;
    if (!window)
        return;
    // The 2D items ask for their own frames; the 3D view only when the mirror moved it.
    connect(&mirror_, &SceneMirror::frameNeeded, window, &QQuickWindow::requestUpdate);
    window->installEventFilter(this);
}

void AppShell::startFrames() {
    driver_ = std::make_unique<platform::FrameDriver>(platform::FrameLoop::instance(),
                                                      [this](double dt) { return frame(dt); });
    driver_->setFrameRate(ScreenSettings::TargetFrameRate());
    driver_->start();
}

bool AppShell::eventFilter(QObject* watched, QEvent* event) {
    // What a touch or a key starts should move at once, not at the next idle tick.
    if (driver_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
                driver_->wake();
                break;
            default:
                break;
        }
    }
    // The base returns false, so the event still reaches the window.
    return QObject::eventFilter(watched, event);
}
