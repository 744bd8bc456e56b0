#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "core/model/AppModel.h"
#include "units/sim/DataSimulator.h"

class MachineDimensionsModel;

// The developer panel over the desktop simulator of a workflow scene: default
// machine distances, a measurement set and the current point (rotation position)
// loaded into the simulated units, the units' readings set by hand, and all three
// points of a set written straight into the model's measurement points. The
// workflows' panels differ in the distances they store and in what "Set result"
// does. The overlay binds the properties and forwards its input; it is shown only
// when the app is started with the panels.
class DataSimulatorController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene composition")

    Q_PROPERTY(bool isVisible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool advanced READ advanced NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList distanceLabels READ distanceLabels NOTIFY changed)
    Q_PROPERTY(QString toleranceLabel READ toleranceLabel NOTIFY changed)
    Q_PROPERTY(QString sensorAngleLabel READ sensorAngleLabel NOTIFY changed)
    Q_PROPERTY(QString samplesLeftLabel READ samplesLeftLabel NOTIFY changed)
    Q_PROPERTY(int toleranceSet READ toleranceSet NOTIFY changed)
    Q_PROPERTY(int point READ point NOTIFY changed)
    Q_PROPERTY(
        bool customInputToggle READ customInputToggle WRITE setCustomInputToggle NOTIFY changed)
    // The simulated readings in the order MY, MX, MR, SY, SX, SR, as stored, and
    // their names and texts for the panel.
    Q_PROPERTY(QList<float> readings READ readings NOTIFY changed)
    Q_PROPERTY(QStringList readingNames READ readingNames CONSTANT)
    Q_PROPERTY(QStringList readingTexts READ readingTexts NOTIFY changed)

public:
    using Reading = DataSimulator::Reading;

    DataSimulatorController(DataSimulator* simulator, MachineDimensionsModel* dimensions,
                            AppModel* model, QObject* parent = nullptr);

    // The default distances (mm); a scene may override them.
    float _defaultS2M = 220.0f;
    float _defaultC2M = 140.0f;
    float _defaultM2F = 270.0f;
    float _defaultF2F = 320.0f;

    bool isVisible() const { return isVisible_; }
    bool advanced() const { return advanced_; }
    QString title() const { return QStringLiteral("SIMULATOR (press S to show / hide)"); }
    QStringList distanceLabels() const;
    QString toleranceLabel() const;
    QString sensorAngleLabel() const;
    QString samplesLeftLabel() const;
    int toleranceSet() const { return _toleranceSet; }
    int point() const { return _point; }
    bool customInputToggle() const { return _customInputToggle; }
    void setCustomInputToggle(bool on);
    QList<float> readings() const;
    QStringList readingNames() const;
    QStringList readingTexts() const;

    // Keys: S flips the overlay; otherwise A flips the advanced block.
    Q_INVOKABLE void keyReleased(const QString& key);
    // "Set".
    Q_INVOKABLE void SetMeasurements();
    // "0 (Green)", "1 (Yellow)", "2 (Red)".
    Q_INVOKABLE virtual void UpdateChosenTolerance(int i);
    // "Set result".
    Q_INVOKABLE virtual void SetResult() = 0;
    // " - " and " + ".
    Q_INVOKABLE void previousPoint();
    Q_INVOKABLE void nextPoint();
    // One reading by hand (index in the order of readings); it holds until it is set
    // again or a set is loaded. False for a detector reading beyond the detector.
    Q_INVOKABLE bool setReading(int index, float value);
    // The same from typed text: a number, or "nan" for no laser hit; false when the
    // text is neither or the reading is refused.
    Q_INVOKABLE bool setReadingText(int index, const QString& text);

    void UpdateSimulatorValues();
    int SetMeasurementPoint(int i);
    int NextMeasurementPoint();
    int PreviousMeasurementPoint();
    // The point of a sampling view, loaded; other views change nothing.
    void GoToNextPoint(AppModel::ViewId view);

signals:
    void changed();

protected:
    // The workflow's distances.
    virtual void StoreDistances() = 0;
    // The simulator's readings of the points 1 to 3 of the current set into the
    // model's measurement points (made where a slot is empty, assigned back).
    void WritePoints(std::initializer_list<Reading> readings);

    QPointer<DataSimulator> simulator_;
    MachineDimensionsModel* dimensions_;
    QPointer<AppModel> model_;
    int _toleranceSet = 0;
    int _point = 0;
    bool _customInputToggle = false;
    bool isVisible_ = true;
    bool advanced_ = false;
};
