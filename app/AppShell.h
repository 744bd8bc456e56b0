#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include "view/SceneMirror.h"

class QQmlEngine;
class QJSEngine;

// What the top-level QML needs of the composition: which workflow scene runs and
// the per-frame heartbeat. One instance, made by main().
class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sceneName READ sceneName CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(SceneMirror* mirror READ mirror CONSTANT)
public:
    AppShell(QString sceneName, QString productName, QObject* parent = nullptr);
    ~AppShell() override;

    static AppShell* create(QQmlEngine*, QJSEngine*);
    static AppShell* instance();

    QString sceneName() const { return sceneName_; }
    QString productName() const { return productName_; }
    SceneMirror* mirror() { return &mirror_; }

    // One frame of the app: the frame loop runs, then the 3D view follows the
    // node graph.
    void frame(double dt);

private:
    QString sceneName_;
    QString productName_;
    SceneMirror mirror_;
};
