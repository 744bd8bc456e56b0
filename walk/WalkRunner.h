#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "walk/WalkScript.h"

class QQuickItem;
class QQuickWindow;

namespace walk {

// Runs a walk script against the running app: one step per line, the app's own
// clock advanced by the runner. Steps are extensible so each subsystem can add
// its own verbs (dispatch a command, print a model property, ...).
class WalkRunner : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString file;
        bool fast = false;  // tick 1/60 s per step as fast as possible
        QString screenshotDir;
    };

    // A step returns an empty string on success, otherwise why it failed.
    using Step = std::function<QString(const WalkLine&)>;
    // A condition for `until KIND ARGS... SECONDS`: true when it holds; sets
    // *error when its arguments are wrong.
    using Condition = std::function<bool(const QStringList& args, QString* error)>;
    // Called once per frame with the frame time; the app's frame work.
    using Frame = std::function<void(double dt)>;

    WalkRunner(QQuickWindow* window, Options options, Frame frame);

    void addStep(const QString& verb, Step step);
    void addCondition(const QString& kind, Condition condition);

    // Runs the whole script; 0 when every step passed, 1 otherwise.
    int run();

    // Runs the app for the given seconds of its own clock.
    void advance(double seconds);
    // Finds the visible item with this objectName, or a '/'-separated path of
    // them, each below the previous one, once the window has caught up with the app.
    QQuickItem* findItem(const QString& path, QString* error);
    // Lets the window catch up with what the app did since it last did: the items
    // polish (a list makes its new rows, a layout places its children) and the window
    // draws. The window does so by itself only on the platform's wall-clock schedule,
    // which a fast walk outruns; a step looks only at a window that has caught up.
    void settle();
    static QString shownText(const QObject* item);
    // Writes one line of the walk's output.
    static void print(const QString& line);

private:
    QString runLine(const WalkLine& line);
    QString runUntil(const WalkLine& line);
    void frame();
    void addBuiltIns();

    QPointer<QQuickWindow> window_;
    Options options_;
    Frame frameFn_;
    QHash<QString, Step> steps_;
    QHash<QString, Condition> conditions_;
    bool quit_ = false;
    // What the app did (frames and steps) and how much of it the window has caught up
    // with.
    quint64 changes_ = 0;
    quint64 settled_ = 0;
    bool settled() const { return settled_ == changes_; }
    // An `until` is waiting; a condition looked for an item.
    bool waiting_ = false;
    bool looked_ = false;
    // Wall time between the starts of the frames since the last `frames` step.
    QElapsedTimer wallClock_;
    qint64 frameStarted_ = -1;
    qint64 longestFrame_ = 0;
    int frames_ = 0;
};

}  // namespace walk
