#include "walk/WalkRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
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
// While an `until` waits on what the window shows, the window catches up every this
// many frames of the app's clock (0.1 s): drawing on every frame would make a fast walk
// as slow as the drawing.
constexpr int kSettleFrames = 6;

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

// What an item draws, in the window's pixels: the boxes of it and its shown children that
// have contents of their own (a text's overflow included; a bare row or column draws
// nothing between its children), each cut to the items that clip it.
void drawnPieces(const QQuickItem* item, const QRectF& clip, QList<QRectF>* pieces) {
    const QRectF own = item->mapRectToScene(item->boundingRect());
    if (item->flags() & QQuickItem::ItemHasContents) {
        const QRectF piece = own.intersected(clip);
        if (!piece.isEmpty())
            pieces->append(piece);
    }
    const QRectF inner = item->clip() ? own.intersected(clip) : clip;
    for (const QQuickItem* child : item->childItems()) {
        if (child->isVisible() && child->opacity() > 0)
            drawnPieces(child, inner, pieces);
    }
}

QString describe(const QRectF& rect) {
    const QRect r = rect.toAlignedRect();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right() + 1)
        .arg(r.bottom() + 1);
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
    ++changes_;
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

void WalkRunner::settle() {
    if (!window_ || settled())
        return;
    settled_ = changes_;
    // What the platform sends when its time to draw has come: the window polishes, syncs
    // and draws at once.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &update);
}

QQuickItem* WalkRunner::findItem(const QString& path, QString* error) {
    if (!window_) {
        *error = QStringLiteral("no window");
        return nullptr;
    }
    looked_ = true;
    // An `until` lets the window catch up on its own schedule.
    if (!waiting_)
        settle();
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
    // Any step may change what the window shows.
    ++changes_;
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
    const QScopedValueRollback<bool> waiting(waiting_, true);
    for (int i = 0;; ++i) {
        const bool last = i >= frames;
        error.clear();
        looked_ = false;
        bool holds = (*condition)(args, &error);
        if (looked_ && !settled() && (i % kSettleFrames == 0 || last)) {
            settle();
            error.clear();
            holds = (*condition)(args, &error);
        }
        // What the window shows counts once the window has caught up, so the step ends
        // on the same frame however fast the machine draws.
        if (holds && (!looked_ || settled()))
            return {};
        if (last)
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
    // A finger drawn from one point of the window to another over a time, as the touch
    // screen sends it: a press, a move every frame, a release.
    addStep(QStringLiteral("swipe"), [this](const WalkLine& line) {
        double v[5];
        bool ok = line.words.size() == 5;
        for (int i = 0; ok && i < 5; ++i)
            v[i] = line.words[i].toDouble(&ok);
        if (!ok || !std::isfinite(v[4]) || v[4] < 0)
            return QStringLiteral("usage: swipe X1 Y1 X2 Y2 SECONDS");
        if (!window_)
            return QStringLiteral("no window");
        static QPointingDevice* const screen = QTest::createTouchDevice();
        settle();
        const QPointF from(v[0], v[1]);
        const QPointF to(v[2], v[3]);
        QTest::touchEvent(window_, screen).press(0, from.toPoint(), window_);
        frame();
        const int frames = std::max(1, int(std::ceil(v[4] / kFrame - 1e-9)));
        for (int i = 1; i <= frames; ++i) {
            const QPointF at = from + (to - from) * (double(i) / frames);
            QTest::touchEvent(window_, screen).move(0, at.toPoint(), window_);
            frame();
        }
        QTest::touchEvent(window_, screen).release(0, to.toPoint(), window_);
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
    // Where an item stands: its middle in the window, and with a box, whether it lies in it.
    addStep(QStringLiteral("where"), [this](const WalkLine& line) {
        const qsizetype n = line.words.size();
        if (n != 1 && n != 5)
            return QStringLiteral("usage: where OBJECT [LEFT TOP RIGHT BOTTOM]");
        QString error;
        QQuickItem* item = findItem(line.words.first(), &error);
        if (!item)
            return error;
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPoint at = middle.toPoint();
        print(QStringLiteral("%1 at %2 %3").arg(line.words.first()).arg(at.x()).arg(at.y()));
        if (n == 1)
            return QString();
        double box[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            box[i] = line.words[i + 1].toDouble(&ok);
            if (!ok)
                return QStringLiteral("bad number \"%1\"").arg(line.words[i + 1]);
        }
        if (middle.x() < box[0] || middle.y() < box[1] || middle.x() > box[2] ||
            middle.y() > box[3])
            return QStringLiteral("\"%1\" stands at %2 %3, outside %4 %5 %6 %7")
                .arg(line.words.first())
                .arg(at.x())
                .arg(at.y())
                .arg(box[0])
                .arg(box[1])
                .arg(box[2])
                .arg(box[3]);
        return QString();
    });
    // Laid out for the window: each item whole inside it, no two drawn over each other.
    addStep(QStringLiteral("fits"), [this](const WalkLine& line) {
        if (line.words.isEmpty())
            return QStringLiteral("usage: fits OBJECT...");
        // Half a pixel of slack for the rounding of scaled layouts.
        const QRectF window =
            QRectF(0, 0, window_->width(), window_->height()).adjusted(-0.5, -0.5, 0.5, 0.5);
        const QRectF everywhere(-1e9, -1e9, 2e9, 2e9);
        QList<QList<QRectF>> drawn;
        for (const QString& name : line.words) {
            QString error;
            QQuickItem* item = findItem(name, &error);
            if (!item)
                return error;
            QList<QRectF> pieces;
            drawnPieces(item, everywhere, &pieces);
            if (pieces.isEmpty())
                return QStringLiteral("\"%1\" draws nothing").arg(name);
            QRectF all;
            for (const QRectF& piece : pieces)
                all |= piece;
            if (!window.contains(all))
                return QStringLiteral("\"%1\" covers %2, outside the window of %3 x %4")
                    .arg(name, describe(all))
                    .arg(window_->width())
                    .arg(window_->height());
            for (qsizetype i = 0; i < drawn.size(); ++i) {
                for (const QRectF& mine : pieces) {
                    for (const QRectF& theirs : drawn[i]) {
                        const QRectF both = mine.intersected(theirs);
                        if (both.width() > 0.5 && both.height() > 0.5)
                            return QStringLiteral("\"%1\" (%2) and \"%3\" (%4) overlap")
                                .arg(line.words[i], describe(theirs), name, describe(mine));
                    }
                }
            }
            drawn.append(pieces);
        }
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
