#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace testsupport {

// Runs the event loop until the cloud task completes, at most ms; true when it did.
// (A loop that sleeps between event rounds would pace a streamed upload.)
template <class TaskT>
bool WaitForTask(const TaskT& task, int ms = 10000) {
    if (task.IsCompleted())
        return true;
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    task.ContinueWith([guard] {
        if (guard)
            guard->quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return task.IsCompleted();
}

}  // namespace testsupport
