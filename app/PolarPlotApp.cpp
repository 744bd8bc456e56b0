/*
 * Shows the polar plot scene in a window of its own and returns an exit code: 3 when the scene or
 * the window cannot be made, otherwise the result of the walk or of the event loop.
 */
#include "app/PolarPlotApp.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

#include "app/AppShell.h"
#include "platform/SceneLoader.h"
#include "view/TouchInput.h"
#include "view/polar/PolarPlotView.h"

int RunPolarPlot(AppShell& shell, const walk::WalkRunner::Options& walk) {
    std::unique_ptr<platform::Node> scene =
        platform::SceneLoader::load(QStringLiteral("polar_plot"));
    if (!scene) {
        std::fputs("scene \"polar_plot\" could not be loaded\n", stderr);
        return 3;
    }
    shell.mirror()->setRoot(scene.get());
    WindowTouchInput touches;
    PolarPlotView plot(*scene, *shell.mirror(), touches);
    // The window goes before the plot it shows and the touches it sends.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Initial properties must be set before load(), which creates the root object with them.
    engine.setInitialProperties({{QStringLiteral("plot"), QVariant::fromValue(&plot)}});
    engine.load(QUrl(QStringLiteral("qrc:/ShaftAlign/View/PolarPlotWindow.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 3;
    touches.Attach(window);
    plot.Start();
    shell.attachWindow(window);
    // A walk calls frame() itself, so the driver is not started and the app moves only as the
    // runner ticks it.
    if (!walk.file.isEmpty()) {
        walk::WalkRunner runner(window, walk, [&shell](double dt) { shell.frame(dt); });
        return runner.run();
    }
    shell.startFrames();
    return QCoreApplication::exec();
}
