#include "walk/WalkRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Assets.h"

namespace walk {

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool parseSeconds(const QString& text, double* seconds) {
    bool ok = false;
    *seconds = text.toDouble(&ok);
    return ok && std::isfinite(*seconds) && *seconds >= 0;
}

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>* found) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found->append(child);
        collect(child, name, found);
    }
}

}  // namespace

WalkRunner::WalkRunner(QQuickWindow* window, Options options, Frame frame)
    : window_(window), options_(std::move(options)), frameFn_(std::move(frame)) {
    wallClock_.start();
    addBuiltIns();
}

void WalkRunner::addStep(const QString& verb, Step step) {
    steps_.insert(verb, std::move(step));
}

void WalkRunner::addCondition(const QString& kind, Condition condition) {
    conditions_.insert(kind, std::move(condition));
}

int WalkRunner::run() {
    QString error;
    const auto script = WalkScript::load(options_.file, &error);
    if (!script) {
        print(QStringLiteral("walk: %1").arg(error));
        return 1;
    }
    // Let the window come up before the first step.
    frame();
    int count = 0;
    for (const WalkLine& line : script->lines) {
        const QString failure = runLine(line);
        if (!failure.isEmpty()) {
            print(QStringLiteral("walk: line %1: %2").arg(line.number).arg(failure));
            return 1;
        }
        ++count;
        if (quit_)
            break;
    }
    print(QStringLiteral("walk: ok (%1 steps)").arg(count));
    return 0;
}

void WalkRunner::frame() {
    QDeadlineTimer deadline(options_.fast ? 0 : qint64(kFrame * 1000));
    // What a frame took on the wall clock, from its start to the next one's: the app's work,
    // the window's drawing and whatever else held the main thread in between.
    const qint64 now = wallClock_.nsecsElapsed();
    if (frameStarted_ >= 0) {
        longestFrame_ = std::max(longestFrame_, now - frameStarted_);
        ++frames_;
    }
    frameStarted_ = now;
    // The frame asks the window for a picture when it changed something visible.
    if (frameFn_)
        frameFn_(kFrame);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

void WalkRunner::advance(double seconds) {
    const int frames = int(std::ceil(seconds / kFrame - 1e-9));
    for (int i = 0; i < frames; ++i)
        frame();
}

QQuickItem* WalkRunner::findItem(const QString& path, QString* error) const {
    if (!window_) {
        *error = QStringLiteral("no window");
        return nullptr;
    }
    QList<QQuickItem*> scope{window_->contentItem()};
    const QStringList names = path.split(u'/', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        QList<QQuickItem*> found;
        for (QQuickItem* item : scope)
            collect(item, name, &found);
        if (found.isEmpty()) {
            *error = QStringLiteral("no visible item \"%1\"").arg(path);
            return nullptr;
        }
        scope = found;
    }
    return scope.isEmpty() ? nullptr : scope.first();
}

void WalkRunner::print(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString WalkRunner::shownText(const QObject* item) {
    const QVariant text = item->property("text");
    return text.isValid() ? text.toString() : QString();
}

QString WalkRunner::runLine(const WalkLine& line) {
    if (line.verb == u"until")
        return runUntil(line);
    const auto step = steps_.constFind(line.verb);
    if (step == steps_.constEnd())
        return QStringLiteral("unknown step \"%1\"").arg(line.verb);
    return (*step)(line);
}

QString WalkRunner::runUntil(const WalkLine& line) {
    if (line.words.size() < 2)
        return QStringLiteral("usage: until KIND ... SECONDS");
    const QString kind = line.words.first();
    const auto condition = conditions_.constFind(kind);
    if (condition == conditions_.constEnd())
        return QStringLiteral("unknown condition \"%1\"").arg(kind);
    double seconds = 0;
    if (!parseSeconds(line.words.last(), &seconds))
        return QStringLiteral("bad seconds \"%1\"").arg(line.words.last());
    // The condition sees the words between the kind and the seconds; a free
    // text in the middle is kept whole.
    QStringList args = line.words.mid(1, line.words.size() - 2);
    if (kind == u"text") {
        const auto parts = splitHeadMiddleTail(line.rest.mid(kind.size()));
        if (!parts)
            return QStringLiteral("usage: until text OBJECT TEXT SECONDS");
        args = QStringList{parts->head, parts->middle};
    }
    const int frames = int(std::ceil(seconds / kFrame - 1e-9));
    QString error;
    for (int i = 0;; ++i) {
        error.clear();
        if ((*condition)(args, &error))
            return {};
        if (i >= frames)
            break;
        frame();
    }
    return error.isEmpty()
               ? QStringLiteral("\"%1\" did not hold within %2 s").arg(line.rest).arg(seconds)
               : error;
}

void WalkRunner::addBuiltIns() {
    addStep(QStringLiteral("wait"), [this](const WalkLine& line) {
        double seconds = 0;
        if (line.words.size() != 1 || !parseSeconds(line.words.first(), &seconds))
            return QStringLiteral("usage: wait SECONDS");
        advance(seconds);
        return QString();
    });
    // For the benchmarks (without --fast): how long the frames since the last `frames` step
    // took on the wall clock; counting starts anew.
    addStep(QStringLiteral("frames"), [this](const WalkLine& line) {
        if (line.words.size() != 1)
            return QStringLiteral("usage: frames NAME");
        print(QStringLiteral("frames %1: %2 frames, the longest %3 ms")
                  .arg(line.words.first())
                  .arg(frames_)
                  .arg(double(longestFrame_) / 1e6, 0, 'f', 1));
        frames_ = 0;
        longestFrame_ = 0;
        return QString();
    });
    addStep(QStringLiteral("quit"), [this](const WalkLine&) {
        quit_ = true;
        return QString();
    });
    addStep(QStringLiteral("tap"), [this](const WalkLine& line) {
        if (line.words.size() != 1)
            return QStringLiteral("usage: tap OBJECT");
        QString error;
        QQuickItem* item = findItem(line.words.first(), &error);
        if (!item)
            return error;
        if (!item->isEnabled())
            return QStringLiteral("\"%1\" is not enabled").arg(line.words.first());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        frame();
        return QString();
    });
    addStep(QStringLiteral("print"), [this](const WalkLine& line) {
        if (line.words.size() != 1)
            return QStringLiteral("usage: print OBJECT");
        QString error;
        QQuickItem* item = findItem(line.words.first(), &error);
        if (!item)
            return error;
        print(QStringLiteral("%1=%2").arg(line.words.first(), shownText(item)));
        return QString();
    });
    addStep(QStringLiteral("expect"), [this](const WalkLine& line) {
        const auto parts = splitHeadRest(line.rest);
        if (!parts)
            return QStringLiteral("usage: expect OBJECT TEXT");
        QString error;
        QQuickItem* item = findItem(parts->first, &error);
        if (!item)
            return error;
        const QString shown = shownText(item);
        if (shown != parts->second)
            return QStringLiteral("\"%1\" shows \"%2\", expected \"%3\"")
                .arg(parts->first, shown, parts->second);
        return QString();
    });
    addStep(QStringLiteral("shot"), [this](const WalkLine& line) {
        if (line.words.size() != 1 || !platform::Paths::isSafeName(line.words.first()))
            return QStringLiteral("usage: shot NAME");
        // Without a folder of their own the pictures go with the app's data, never into
        // whatever folder the app was started from.
        const QString dir =
            options_.screenshotDir.isEmpty()
                ? QDir(platform::Paths::dataDir()).filePath(QStringLiteral("walk-shots"))
                : options_.screenshotDir;
        QDir().mkpath(dir);
        frame();
        const QImage image = window_->grabWindow();
        const QString file = QDir(dir).filePath(line.words.first() + QStringLiteral(".png"));
        if (image.isNull() || !image.save(file))
            return QStringLiteral("could not save %1").arg(file);
        print(QStringLiteral("shot %1").arg(file));
        return QString();
    });
    addCondition(QStringLiteral("visible"), [this](const QStringList& args, QString* error) {
        if (args.size() != 1) {
            *error = QStringLiteral("usage: until visible OBJECT SECONDS");
            return false;
        }
        QString ignored;
        return findItem(args.first(), &ignored) != nullptr;
    });
    // Gone or not shown: what a screen takes away (a check mark, a band).
    addCondition(QStringLiteral("hidden"), [this](const QStringList& args, QString* error) {
        if (args.size() != 1) {
            *error = QStringLiteral("usage: until hidden OBJECT SECONDS");
            return false;
        }
        QString ignored;
        return findItem(args.first(), &ignored) == nullptr;
    });
    addCondition(QStringLiteral("text"), [this](const QStringList& args, QString* error) {
        QString ignored;
        QQuickItem* item = findItem(args.value(0), &ignored);
        if (item && shownText(item) == args.value(1))
            return true;
        if (item)
            *error = QStringLiteral("\"%1\" shows \"%2\", not \"%3\"")
                         .arg(args.value(0), shownText(item), args.value(1));
        return false;
    });
}

}  // namespace walk
