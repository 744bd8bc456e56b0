#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <array>

#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"
#include "view/widgets/UnitReadings.h"

namespace ZEV {

// The detector-hit panel: both units' readings as numbers and as a laser dot on a
// picture of each detector.
class SensorHitDisplayController : public QObject, public QmlSingleton<SensorHitDisplayController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SensorHit)
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE SetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString myText READ myText NOTIFY changed)
    Q_PROPERTY(QString mxText READ mxText NOTIFY changed)
    Q_PROPERTY(QString mrText READ mrText NOTIFY changed)
    Q_PROPERTY(QString syText READ syText NOTIFY changed)
    Q_PROPERTY(QString sxText READ sxText NOTIFY changed)
    Q_PROPERTY(QString srText READ srText NOTIFY changed)
    // Where the dot lies in its hit area as a fraction of its size from the centre
    // (x right, y down); hidden off the detector.
    Q_PROPERTY(bool dotMVisible READ dotMVisible NOTIFY changed)
    Q_PROPERTY(QPointF dotM READ dotM NOTIFY changed)
    Q_PROPERTY(bool dotSVisible READ dotSVisible NOTIFY changed)
    Q_PROPERTY(QPointF dotS READ dotS NOTIFY changed)
    // The M unit's picture stands on the right on a turned screen.
    Q_PROPERTY(bool deviceMOnRight READ deviceMOnRight NOTIFY changed)

public:
    static inline const QString kNoAngle = QStringLiteral("---°");

    explicit SensorHitDisplayController(AppModel* model, QObject* parent = nullptr);
    ~SensorHitDisplayController() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    QString myText() const { return texts_[0]; }
    QString mxText() const { return texts_[1]; }
    QString mrText() const { return texts_[2]; }
    QString syText() const { return texts_[3]; }
    QString sxText() const { return texts_[4]; }
    QString srText() const { return texts_[5]; }
    bool dotMVisible() const { return dotVisible_[0]; }
    QPointF dotM() const { return dot_[0]; }
    bool dotSVisible() const { return dotVisible_[1]; }
    QPointF dotS() const { return dot_[1]; }
    bool deviceMOnRight() const { return deviceMOnRight_; }

    // The panel's close button: the panel hides and the button that opens it shows again.
    Q_INVOKABLE void OnCloseButtonPress();
    void OnScreenFlip();
    void OnXChanged(ViewControllers::Widgets::Unit unit);
    void OnSensorDisconnected();

signals:
    void changed();
    void enabledChanged();
    // The button that opens the panel is to be shown (it lives on the screen that offers
    // the panel).
    void openSensorDisplayButtonShown();

private:
    void unsubscribe();

    AppModel* model_;
    bool enabled_ = false;
    std::array<QString, 6> texts_;  // MY MX MR SY SX SR
    std::array<bool, 2> dotVisible_{false, false};
    std::array<QPointF, 2> dot_{};
    bool deviceMOnRight_ = false;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace ZEV
