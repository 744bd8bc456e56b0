#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "view/QmlSingleton.h"

class AppModel;

// The configuration panel's coupling pictures: the spacer shaft's or the plain coupling's,
// each with its diameter drawn only while a coupling diameter of its own is in use. QML
// reaches it as the singleton SpacerShaftHandler.
class SpacerShaftHandler : public QObject, public QmlSingleton<SpacerShaftHandler> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpacerShaftHandler)
    QML_SINGLETON
    Q_PROPERTY(bool spacerShaftImage READ spacerShaftImage NOTIFY changed)
    Q_PROPERTY(bool nonSpacerShaftObjects READ nonSpacerShaftObjects NOTIFY changed)
    Q_PROPERTY(bool spacerShaftCouplingDiameter READ spacerShaftCouplingDiameter NOTIFY changed)
    Q_PROPERTY(
        bool nonSpacerShaftCouplingDiameter READ nonSpacerShaftCouplingDiameter NOTIFY changed)

public:
    // model must outlive this.
    explicit SpacerShaftHandler(AppModel* model, QObject* parent = nullptr);

    // The first frame: the pictures follow the spacer shaft and the custom diameter.
    void Start();
    void SetStatuses();

    bool spacerShaftImage() const { return spacerShaft_; }
    bool nonSpacerShaftObjects() const { return !spacerShaft_; }
    bool spacerShaftCouplingDiameter() const { return custom_ && spacerShaft_; }
    bool nonSpacerShaftCouplingDiameter() const { return custom_ && !spacerShaft_; }

Q_SIGNALS:
    void changed();

private:
    AppModel* model_;
    bool spacerShaft_ = false;
    bool custom_ = false;
};
