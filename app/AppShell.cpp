#include "app/AppShell.h"

#include <QQmlEngine>

#include "platform/FrameLoop.h"

namespace {
AppShell* gShell = nullptr;
}

AppShell::AppShell(QString sceneName, QString productName, QObject* parent)
    : QObject(parent), sceneName_(std::move(sceneName)), productName_(std::move(productName)) {
    gShell = this;
}

AppShell::~AppShell() {
    if (gShell == this)
        gShell = nullptr;
}

AppShell* AppShell::instance() {
    return gShell;
}

AppShell* AppShell::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(gShell, QQmlEngine::CppOwnership);
    return gShell;
}

void AppShell::frame(double dt) {
    platform::FrameLoop::instance().tick(dt);
    mirror_.sync();
}
