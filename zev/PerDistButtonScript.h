#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "view/QmlSingleton.h"

class AppModel;
class PerDistanceController;

// The per-distance texts of the result boxes as buttons: with a coupling diameter of its
// own a tap on one opens the entry of the angle reference distance over the 3D coupling.
// Never on the live and feet-lock screens. QML reaches it as the singleton PerDistButton.
class PerDistButtonScript : public QObject, public QmlSingleton<PerDistButtonScript> {
    Q_OBJECT
    QML_NAMED_ELEMENT(PerDistButton)
    QML_SINGLETON
    // The button's picture drawn enabled and the button taking taps.
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

public:
    // model must outlive this; input may be null (a tap only logs).
    PerDistButtonScript(AppModel* model, PerDistanceController* input, QObject* parent = nullptr);

    // The first frame: the state, then again whenever the custom diameter is switched.
    void Start();
    void UpdateStatuses();
    Q_INVOKABLE void OnClick();

    bool enabled() const { return enabled_; }

Q_SIGNALS:
    void changed();

private:
    AppModel* model_;
    QPointer<PerDistanceController> input_;
    bool enabled_ = false;
};
