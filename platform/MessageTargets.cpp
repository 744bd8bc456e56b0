/*
 * Delivers texts to objects registered by name. post() queues a call on the application object,
 * and the name is looked up only when that call runs, so a receiver may be added or replaced in
 * between. The target list and a generation counter share one registry; a statics reset empties
 * the list and raises the counter, which drops texts queued before it.
 */
#include "platform/MessageTargets.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace platform::MessageTargets {

namespace {

struct Registry {
    std::vector<QPointer<QObject>> targets;
    // Texts posted before a reset are not delivered after it.
    quint64 generation = 0;
};

Registry& registry() {
    static Registry r;
    // Runs once, on first use, so the reset hook is not registered again by later calls.
    static const bool registered = [] {
        registerStaticReset([] {
            registry().targets.clear();
            ++registry().generation;
        });
        return true;
    }();
    (void)registered;
    return r;
}

std::vector<QPointer<QObject>>& targets() {
    return registry().targets;
}

QObject* find(const QString& name) {
    auto& list = targets();
    // Searched from the newest, so the latest of two objects sharing a name wins. Names are read
    // at lookup, so a renamed object is found under its current name.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it && (*it)->objectName() == name)
            return *it;
    }
    return nullptr;
}

}  // namespace

void add(QObject* target) {
    // Adding a target again moves it to the end, where find() looks first, instead of listing it
    // twice.
    remove(target);
    targets().push_back(target);
}

void remove(QObject* target) {
    // Also sweeps out entries whose object has been destroyed.
    std::erase_if(targets(), [target](const QPointer<QObject>& p) { return !p || p == target; });
}

void post(const QString& targetName, const QString& method, const QString& text) {
    const QByteArray member = method.toLatin1();
    const quint64 generation = registry().generation;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [targetName, member, text, generation] {
            // A text posted at generation 3 and delivered at 4 is dropped without a warning.
            if (generation != registry().generation)
                return;
            QObject* target = find(targetName);
            if (!target) {
                Log::warning(lcPlatform(),
                             QStringLiteral("No receiver %1 for: %2").arg(targetName, text));
                return;
            }
            // The direct call returns after the receiver has handled the text, so wake() below
            // follows the change.
            if (!QMetaObject::invokeMethod(target, member.constData(), Qt::DirectConnection,
                                           Q_ARG(QString, text)))
                Log::warning(lcPlatform(), QStringLiteral("Receiver %1 has no method %2")
                                               .arg(targetName, QString::fromLatin1(member)));
            // What the text changed (a unit's reading) is followed by polling
            // subscribers, which a sleeping loop would not run.
            FrameLoop::instance().wake();
        },
        Qt::QueuedConnection);
}

}  // namespace platform::MessageTargets
