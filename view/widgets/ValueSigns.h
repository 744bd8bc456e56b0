#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <array>

#include "core/model/AppModel.h"
#include "view/widgets/UnitReadings.h"

// The measuring units' live readings laid over the 3D view. They only follow model
// and unit-registry events and never dispatch commands. Which unit a box shows on a
// turned screen follows AppModel::ScreenFlipped at every read, so the two can never
// drift apart.
namespace ViewControllers::Widgets {

// The readout boxes: detector Y and X and rotation angle of both units, with their
// labels. A box shows "---" without a reading.
class ValueSigns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workflow's composition")
    Q_PROPERTY(bool boxesVisible READ boxesVisible NOTIFY changed)
    Q_PROPERTY(bool withX READ withX CONSTANT)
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
    // Whether the units read X as well (the vertical ones do not: no X boxes).
    bool withX() const { return withX_; }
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

}  // namespace ViewControllers::Widgets
