#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "view/QmlSingleton.h"

class SceneMirror;

// The shadow switch of the 3D view: a tier picks the view's quality level, whose
// shadows the mirror draws. Its control is a developer's: shown only when asked for.
// QML reaches it as the singleton ShadowManager.
class ShadowManagerScript : public QObject, public QmlSingleton<ShadowManagerScript> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShadowManager)
    QML_SINGLETON
    Q_PROPERTY(int qualityLevel READ qualityLevel NOTIFY qualityLevelChanged)
    Q_PROPERTY(bool controlShown READ controlShown CONSTANT)

public:
    // mirror must outlive this.
    explicit ShadowManagerScript(SceneMirror* mirror, bool controlShown = false,
                                 QObject* parent = nullptr);

    // Tier 0 the finest shadows (quality level 10), 1 plainer ones (9), 2 none (7); any
    // other tier changes nothing.
    Q_INVOKABLE void SetShadow(int tier);
    int qualityLevel() const;
    bool controlShown() const { return controlShown_; }

Q_SIGNALS:
    void qualityLevelChanged();

private:
    QPointer<SceneMirror> mirror_;
    const bool controlShown_;
};
