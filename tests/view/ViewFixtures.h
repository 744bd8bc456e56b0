#pragma once

// Small scene graphs for the tests of scenes, transitions and the camera rig.

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector3D>
#include <vector>

#include "core/dispatch/IScene.h"
#include "core/dispatch/Transition.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "view/SceneObjects.h"

namespace viewtest {

inline QVariantList points(std::initializer_list<QVector3D> ps) {
    QVariantList list;
    for (const QVector3D& p : ps)
        list.append(QVariant(QVariantList{p.x(), p.y(), p.z()}));
    return list;
}

// A scene root with helpers that describe perspectives and transitions as scene data.
struct SceneGraph {
    platform::Node root{QStringLiteral("scene")};

    SceneGraph() { SceneObjects::SetRoot(&root); }
    ~SceneGraph() { SceneObjects::SetRoot(nullptr); }

    // A perspective object at path whose look-at target stands at target.
    PerspectivePtr perspective(const QString& path, const QVector3D& target = {}) {
        platform::Node* node = make(path);
        node->properties().insert(
            QStringLiteral("perspective"),
            QVariantMap{{QStringLiteral("cameraTarget"), QStringLiteral("Target")}});
        node->addChild(QStringLiteral("Target"))->setPosition(target);
        return SceneObjects::PerspectiveOf(node);
    }

    // A transition object at path; an empty path list makes it a jump.
    TransitionPtr transition(const QString& path, const QString& from, const QString& to,
                             QVariantList spline = {}, double duration = 1.0,
                             QVariantMap extra = {}) {
        QVariantMap m{{QStringLiteral("from"), from},
                      {QStringLiteral("to"), to},
                      {QStringLiteral("duration"), duration}};
        if (!spline.isEmpty())
            m.insert(QStringLiteral("path"), spline);
        m.insert(extra);
        platform::Node* node = make(path);
        node->properties().insert(QStringLiteral("transition"), m);
        return SceneObjects::TransitionOf(node);
    }

    platform::Node* make(const QString& path) {
        platform::Node* parent = &root;
        const QStringList parts = path.split(u'/');
        for (int i = 0; i < parts.size(); ++i) {
            platform::Node* next = parent->find(parts[i]);
            parent = next ? next : parent->addChild(parts[i]);
        }
        return parent;
    }
};

// Advances the app's clock in frames of dt until seconds have passed.
inline void run(double seconds, double dt = 0.02) {
    for (double t = 0; t < seconds - 1e-9; t += dt)
        platform::FrameLoop::instance().tick(dt);
}

}  // namespace viewtest
