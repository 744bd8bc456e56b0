#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "view/QmlSingleton.h"
#include "view/components/TamrikRotator.h"

class FirmwareUpgrade;

// The firmware-upgrade panel over the settings drawer: the unit's name, the status
// with the progress and done marks, the transfer rate, the time-out count, why a
// transfer stalled, and Cancel and Confirm. It shows what the upgrade (units) says and
// hands the buttons to it. QML reaches it as the singleton FirmwareUpgradeView.
class FirmwareUpgradeController : public QObject, public QmlSingleton<FirmwareUpgradeController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(FirmwareUpgradeView)
    QML_SINGLETON
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY changed)
    Q_PROPERTY(QString sensorName READ sensorName NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY changed)
    Q_PROPERTY(bool doneVisible READ doneVisible NOTIFY changed)
    Q_PROPERTY(bool confirmVisible READ confirmVisible NOTIFY changed)
    // Cancel shows while there is nothing to confirm.
    Q_PROPERTY(bool cancelVisible READ cancelVisible NOTIFY changed)
    Q_PROPERTY(QString transferRateText READ transferRateText NOTIFY changed)
    Q_PROPERTY(QString timeoutCounterText READ timeoutCounterText NOTIFY changed)
    Q_PROPERTY(QString stallText READ stallText NOTIFY changed)
    Q_PROPERTY(TamrikRotator* progressSpinner READ progressSpinner CONSTANT)

public:
    explicit FirmwareUpgradeController(FirmwareUpgrade& upgrade, QObject* parent = nullptr);

    bool panelVisible() const;
    QString sensorName() const;
    QString statusText() const;
    bool progressVisible() const;
    bool doneVisible() const;
    bool confirmVisible() const;
    bool cancelVisible() const { return !confirmVisible(); }
    QString transferRateText() const;
    QString timeoutCounterText() const;
    QString stallText() const;
    TamrikRotator* progressSpinner() { return &progressSpinner_; }

    // The drawer's upgrade buttons: true for the M unit.
    Q_INVOKABLE void OnFwUpgradeButtonClicked(bool isM);
    Q_INVOKABLE void OnCancelButtonClicked();
    Q_INVOKABLE void OnConfirmButtonClicked();

Q_SIGNALS:
    void changed();

private:
    FirmwareUpgrade& upgrade_;
    TamrikRotator progressSpinner_;
};
