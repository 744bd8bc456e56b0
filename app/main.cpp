// The shaft-alignment app: one window with the 3D machine train and the
// workflow screens over it.
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSize>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/AppShell.h"
#include "app/DizComposition.h"
#include "app/ZevComposition.h"
#include "core/dispatch/ContextConfiguration.h"
#include "platform/Assets.h"
#include "platform/Preferences.h"
#include "platform/SceneLoader.h"
#include "units/FirmwareUpgrade.h"
#include "walk/GuideSteps.h"
#include "walk/ReportSteps.h"
#include "walk/SaveSteps.h"
#include "walk/WalkRunner.h"
#include "walk/WalkSteps.h"

// Reads the command line, prepares the data folder and preferences, loads the chosen scene and
// builds the composition that drives it, then hands control to one of two loops. A walk script
// runs to its end inside main and its result is the exit code; otherwise the shell's frames run
// under Qt's event loop. Setup order matters: the data folder is fixed before the preferences open
// in it, and the scene becomes the mirror's root before a composition gets both. Before either
// loop starts, exit code 2 means a bad scene name or window size, 3 a failed scene load or
// composition start.
Q_IMPORT_QML_PLUGIN(ShaftAlign_ViewPlugin)
Q_IMPORT_QML_PLUGIN(ShaftAlign_StoragePlugin)
Q_IMPORT_QML_PLUGIN(ShaftAlign_ZevPlugin)
Q_IMPORT_QML_PLUGIN(ShaftAlign_DizPlugin)

namespace {

// Empty strings and an empty size mean the option was left out; main tests for that instead of
// keeping separate flags.
struct Options {
    QString scene = QStringLiteral("vy_zev");
    QString dataDir;
    QString walk;
    bool fast = false;
    QString screenshots;
    bool firstFrame = false;
    bool simPanels = false;
    QString firmware;
    bool developer = false;
    QSize windowSize;  // empty: the window's own size
};

// "WxH", both at least 1; an empty size otherwise.
QSize parseSize(const QString& text) {
    // "1280x800" gives the two parts 1280 and 800. The split is case-sensitive, so "1280X800"
    // stays one part and is refused, as are the three parts of "1280x800x2".
    const QStringList parts = text.split(u'x');
    if (parts.size() != 2)
        return {};
    bool okW = false;
    bool okH = false;
    const int w = parts[0].toInt(&okW);
    const int h = parts[1].toInt(&okH);
    // toInt reports failure through its flag, so "1280x" fails on okH and "0x800" on w > 0. The
    // QSize() returned then is -1 by -1, which isEmpty() counts as empty.
    return okW && okH && w > 0 && h > 0 ? QSize(w, h) : QSize();
}

Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Laser shaft alignment"));
    parser.addHelpOption();
    const QCommandLineOption scene(QStringLiteral("scene"),
                                   QStringLiteral("Workflow scene: vy_zev (horizontal) or vy_diz "
                                                  "(vertical)."),
                                   QStringLiteral("name"), QStringLiteral("vy_zev"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder for preferences and records."),
                                     QStringLiteral("dir"));
    const QCommandLineOption walk(QStringLiteral("walk"),
                                  QStringLiteral("Run a walk script and exit with its result."),
                                  QStringLiteral("file"));
    const QCommandLineOption fast(
        QStringLiteral("fast"), QStringLiteral("With --walk: advance the clock without waiting."));
    const QCommandLineOption shots(
        QStringLiteral("screenshots"),
        QStringLiteral(
            "With --walk: folder for screenshots (default: walk-shots in the data folder)."),
        QStringLiteral("dir"));
    const QCommandLineOption firstFrame(
        QStringLiteral("first-frame"),
        QStringLiteral(
            "Print \"first frame\" once the window has shown its first frame, then exit."));
    const QCommandLineOption simPanels(
        QStringLiteral("sim-panels"),
        QStringLiteral("Show the simulated units' control panels (for development)."));
    const QCommandLineOption firmware(
        QStringLiteral("firmware"),
        QStringLiteral("Offer this firmware file as the units' upgrade (for development)."),
        QStringLiteral("file"));
    const QCommandLineOption developer(
        QStringLiteral("developer"),
        QStringLiteral("Developer tools: a free camera on the keys and mouse (left Control holds "
                       "it) and the shadow switch."));
    const QCommandLineOption windowSize(
        QStringLiteral("window-size"),
        QStringLiteral("Size of the window in pixels (default 1920x1080)."), QStringLiteral("WxH"));
    parser.addOptions({scene, dataDir, walk, fast, shots, firstFrame, simPanels, firmware,
                       developer, windowSize});
    // Ends the process itself for --help and for unknown options, so the lines below only see a
    // command line that parsed.
    parser.process(app);
    Options o;
    o.scene = parser.value(scene);
    o.dataDir = parser.value(dataDir);
    o.walk = parser.value(walk);
    o.fast = parser.isSet(fast);
    o.screenshots = parser.value(shots);
    o.firstFrame = parser.isSet(firstFrame);
    o.simPanels = parser.isSet(simPanels);
    o.firmware = parser.value(firmware);
    o.developer = parser.isSet(developer);
    // Tested with isSet because an empty size is valid when the option is absent, but an error
    // when a given text parsed to it.
    if (parser.isSet(windowSize)) {
        o.windowSize = parseSize(parser.value(windowSize));
        if (o.windowSize.isEmpty()) {
            std::fprintf(stderr, "bad window size \"%s\" (WxH, e.g. 1280x800)\n",
                         qPrintable(parser.value(windowSize)));
            std::exit(2);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // Qt derives its per-application standard folders from these names, so they are set before any
    // path is asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("ShaftAlign"));
    QCoreApplication::setApplicationName(QStringLiteral("shaftalign"));
    const Options options = parseOptions(app);
    // Only two names get past this check, so the choice of composition below needs no third
    // branch.
    if (options.scene != u"vy_zev" && options.scene != u"vy_diz") {
        std::fprintf(stderr, "unknown scene \"%s\" (vy_zev or vy_diz)\n",
                     qPrintable(options.scene));
        return 2;
    }
    if (!options.firmware.isEmpty()) {
        // The file's name is the version it brings, as a packaged one's is.
        const QFileInfo file(options.firmware);
        // Set before the composition exists. For example, "fw/2.1.bin" gives the absolute path of
        // fw as the folder and "2.1.bin" as the file name.
        FirmwareUpgrade::UpgradeFolder = file.absolutePath();
        FirmwareUpgrade::UpgradeFileName = file.fileName();
    }
    if (!options.dataDir.isEmpty())
        platform::Paths::setDataDir(QDir(options.dataDir).absolutePath());
    // Creates missing parents too, and leaves an existing folder as it is; it must follow
    // setDataDir, or the wrong folder would be made.
    QDir().mkpath(platform::Paths::dataDir());
    platform::Preferences::setInstance(std::make_unique<platform::SettingsPreferences>(
        platform::Paths::dataFile(QStringLiteral("preferences.ini"))));

    // Qt Quick Controls takes its style when the first QML importing it loads, so this must come
    // before any QML does.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    AppShell shell(options.scene, QStringLiteral("ShaftAlign"));
    // Owned here, while the mirror and composition get only a pointer and a reference. The
    // composition is declared later and so destroyed first, while the scene is still alive.
    std::unique_ptr<platform::Node> scene = platform::SceneLoader::load(options.scene);
    if (!scene) {
        std::fprintf(stderr, "scene \"%s\" could not be loaded\n", qPrintable(options.scene));
        return 3;
    }
    shell.mirror()->setRoot(scene.get());
    std::unique_ptr<Composition> composition;
    if (options.scene == QLatin1String(ContextConfiguration::DIZ_SCENE_NAME))
        composition = std::make_unique<DizComposition>(*scene, *shell.mirror(), options.simPanels);
    else
        composition = std::make_unique<ZevComposition>(*scene, *shell.mirror(), options.simPanels);
    // Comes before Start(), so the composition knows about the tools when it starts.
    if (options.developer)
        composition->EnableDeveloperTools();
    if (!composition->Start())
        return 3;
    QQuickWindow* window = composition->window();
    if (!options.windowSize.isEmpty())
        window->resize(options.windowSize);
    shell.attachWindow(window);

    // Takes precedence over --first-frame and never reaches startFrames(): the runner gets
    // shell.frame as a callback and passes the time step itself.
    if (!options.walk.isEmpty()) {
        walk::WalkRunner runner(window, {options.walk, options.fast, options.screenshots},
                                [&shell](double dt) { shell.frame(dt); });
        // The steps are registered before run(), which needs them to carry out the script.
        walk::AddAppSteps(runner, composition->zevDimensions());
        walk::AddSaveSteps(runner, composition->saveManager());
        walk::AddReportSteps(runner, composition->pdfReport());
        walk::AddGuideSteps(runner);
        return runner.run();
    }

    if (options.firstFrame) {
        // For the start-up benchmark: the time to a picture on screen. The render thread
        // may swap again before the queued call runs; the connection ends at the first
        // emission, so the line is printed once.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                // stdout is block-buffered when piped, so without the flush a benchmark reading it
                // would get the line only at exit and measure too long a time.
                std::fputs("first frame\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    shell.startFrames();
    return app.exec();
}
