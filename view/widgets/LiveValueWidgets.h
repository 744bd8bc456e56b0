#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QString>
#include <array>

#include "core/dispatch/IScene.h"
#include "core/model/AppModel.h"

class SensorData;

// The measuring units' live readings laid over the 3D view. They only follow model
// and unit-registry events and never dispatch commands. Which unit a box shows on a
// turned screen follows AppModel::ScreenFlipped at every read, so the two can never
// drift apart.
namespace ViewControllers::Widgets {

// One unit's readout slots, by role.
enum class Unit { M, S };

// The readout boxes: detector Y and X and rotation angle of both units, with their
// labels. A box shows "---" without a reading.
class ValueSigns : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool boxesVisible READ boxesVisible NOTIFY changed)
    Q_PROPERTY(QString valueMY READ valueMY NOTIFY changed)
    Q_PROPERTY(QString valueSY READ valueSY NOTIFY changed)
    Q_PROPERTY(QString valueMX READ valueMX NOTIFY changed)
    Q_PROPERTY(QString valueSX READ valueSX NOTIFY changed)
    Q_PROPERTY(QString angleM READ angleM NOTIFY changed)
    Q_PROPERTY(QString angleS READ angleS NOTIFY changed)
    Q_PROPERTY(QString labelM READ labelM NOTIFY changed)
    Q_PROPERTY(QString labelS READ labelS NOTIFY changed)

public:
    // withX: the horizontal product's X readouts and inclinometer toggle.
    ValueSigns(AppModel* model, bool withX, QObject* parent = nullptr);

    // Subscribes to the model and the unit registry; call once the model runs.
    void Start();

    bool boxesVisible() const { return boxesVisible_; }
    // The texts as the boxes show them: on a turned screen the M boxes show S.
    QString valueMY() const { return shown(Axis::Y, Unit::M); }
    QString valueSY() const { return shown(Axis::Y, Unit::S); }
    QString valueMX() const { return shown(Axis::X, Unit::M); }
    QString valueSX() const { return shown(Axis::X, Unit::S); }
    QString angleM() const { return shown(Axis::R, Unit::M); }
    QString angleS() const { return shown(Axis::R, Unit::S); }
    QString labelM() const;
    QString labelS() const;

    virtual void EvalActiveView(AppModel::ViewId viewId) = 0;
    void UpdateY(Unit unit);
    void UpdateX(Unit unit);
    void UpdateR(Unit unit);
    // The drawer's inclinometer toggle; true when it was switched off.
    void OnUseInclinometerChanged(bool inclOff);
    void OnSensorDisconnected();
    // The screen was turned: the boxes and labels swap their units.
    void OnScreenFlip();

signals:
    void changed();

protected:
    void setBoxesVisible(bool visible);
    AppModel* model() const { return model_; }

private:
    enum class Axis { Y, X, R };
    QString shown(Axis axis, Unit box) const;
    void set(Axis axis, Unit unit, const QString& text);
    void updatePosition(Axis axis, Unit unit);

    AppModel* model_;
    bool withX_;
    bool boxesVisible_ = false;
    // [axis][unit]
    std::array<std::array<QString, 2>, 3> texts_;
};

// The stop signs: a red light for a unit whose laser misses its detector.
class StopSigns : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY changed)
    // The left light (M, or S on a turned screen) and the right one are green on a hit.
    Q_PROPERTY(bool greenM READ greenM NOTIFY changed)
    Q_PROPERTY(bool greenS READ greenS NOTIFY changed)

public:
    explicit StopSigns(AppModel* model, QObject* parent = nullptr);
    void Start();

    bool panelVisible() const { return panelVisible_; }
    bool greenM() const { return shownGreen(Unit::M); }
    bool greenS() const { return shownGreen(Unit::S); }

    void UpdateStopSigns();
    void OnScreenFlip() { emit changed(); }

signals:
    void changed();

private:
    bool shownGreen(Unit light) const;
    void setLight(Unit unit, bool hit);
    void setPanel(bool visible);

    AppModel* model_;
    bool panelVisible_ = false;
    std::array<bool, 2> green_{false, false};
};

}  // namespace ViewControllers::Widgets

namespace ZEV::Widgets {

// The horizontal readouts: shown on the start, review, dial and live views.
class ValueSigns : public ViewControllers::Widgets::ValueSigns {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit ValueSigns(AppModel* model, QObject* parent = nullptr)
        : ViewControllers::Widgets::ValueSigns(model, true, parent) {}
    void EvalActiveView(AppModel::ViewId viewId) override;
};

}  // namespace ZEV::Widgets

namespace ZEV {

// The detector-hit panel: both units' readings as numbers and as a laser dot on a
// picture of each detector.
class SensorHitDisplayController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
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
    Q_PROPERTY(bool openButtonVisible READ openButtonVisible NOTIFY changed)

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
    bool openButtonVisible() const { return openButtonVisible_; }

    Q_INVOKABLE void OnCloseButtonPress();
    void OnScreenFlip();
    void OnXChanged(ViewControllers::Widgets::Unit unit);
    void OnSensorDisconnected();

signals:
    void changed();
    void enabledChanged();

private:
    void unsubscribe();

    AppModel* model_;
    bool enabled_ = false;
    std::array<QString, 6> texts_;  // MY MX MR SY SX SR
    std::array<bool, 2> dotVisible_{false, false};
    std::array<QPointF, 2> dot_{};
    bool deviceMOnRight_ = false;
    bool openButtonVisible_ = false;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace ZEV

namespace ViewControllers::Widgets {

// The product logo, shown on the scenes of its list (exact type), never for the VARO
// products.
class Logo : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool logoVisible READ logoVisible NOTIFY changed)
public:
    explicit Logo(AppModel* model, QObject* parent = nullptr);
    virtual void Start();
    bool logoVisible() const { return visible_; }

signals:
    void changed();

protected:
    virtual void evaluate();
    void setVisible(bool visible);
    AppModel* model_;

private:
    bool varo_ = false;
    bool visible_ = false;
};

}  // namespace ViewControllers::Widgets

// The horizontal product's logo: by scene type (exact) or by view.
class ZevLogo : public ViewControllers::Widgets::Logo {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using Logo::Logo;
    void Start() override;

protected:
    void evaluate() override;
};

// Whether the scene is of exactly one of the scene types of the live widgets' rules
// (a derived type does not count).
namespace LiveWidgetScenes {
bool IsSample(const IScene* scene);
bool IsReview(const IScene* scene);
bool IsMachineList(const IScene* scene);
}  // namespace LiveWidgetScenes
