#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <limits>

#include "core/model/AppModel.h"
#include "units/sim/IDataSimulator.h"

// One simulated reading; a reading marked nan reads as NaN (no laser hit).
class SimulatedValue {
public:
    // nan unless the validity text is "isValid"; an angle when the kind is "isAngle".
    SimulatedValue(float value, const QString& validity, const QString& kind);

    float GetValue() const { return nan ? std::numeric_limits<float>::quiet_NaN() : value; }
    void SetValue(float v) { value = v; }

    float value;
    bool nan;
    bool isAngle;
};

// The readings of two simulated units on a turning shaft, drawn from a table of
// prepared measurement sets (set, point, value; points 1 to 3 are the 9, 12 and 3
// o'clock positions). It is also the scene component that runs the simulator's
// routines.
//
// How the readings move, unless a reading is held:
// - the rotation of both units follows the active sampling view (-90, 0, 90
//   degrees): it rests a moment, turns there and holds still; with the express
//   methods it passes the new position by a little and settles back; off the
//   sampling views it stays where it was; a sweep turns both units on from where
//   they are;
// - with a data set loaded, Y and X lie on the sinusoid through the set's three
//   points, at the unit's rotation, within the detector's range.
// A reading set through the setters is held at that value until it is set again or
// a data set is loaded.
class DataSimulator : public QObject, public IDataSimulator {
    Q_OBJECT
public:
    // The readings in the order of a point's values.
    enum class Reading { MY = 0, MX = 1, MR = 2, SY = 3, SX = 4, SR = 5 };
    static constexpr float DetectorLimit = 8.0f;

    // The measurement sets both workflows' simulators are drawn from: nine sets of three
    // points, [set][point - 1][MY, MX, MR, SY, SX, SR].
    static const QList<QList<QList<float>>>& ReferenceSets();
    // The turn to a new position: rest, turn at this speed (with the express methods
    // past the position by the overshoot), settle back. The overshoot is deep enough
    // that the smoothed rotation the screens read comes back by more than 3 degrees,
    // as a user's turn does that starts the automatic first point.
    static constexpr double RampHoldSeconds = 0.5;
    static constexpr double RampDegreesPerSecond = 60.0;
    static constexpr double RampOvershootDegrees = 10.0;
    static constexpr double RampSettleSeconds = 0.5;

    explicit DataSimulator(QObject* parent = nullptr);

    SimulatedValue my, mx, mr, sy, sx, sr;
    // [set][point - 1][value].
    QList<QList<QList<float>>> measurePointArray;

    float getSy() override;
    float getSx() override;
    float getSr() override;
    float getMy() override;
    float getMx() override;
    float getMr() override;

    void setMy(float value) { SetReading(Reading::MY, value); }
    void setMx(float value) { SetReading(Reading::MX, value); }
    void setMr(float value) { SetReading(Reading::MR, value); }
    void setSy(float value) { SetReading(Reading::SY, value); }
    void setSx(float value) { SetReading(Reading::SX, value); }
    void setSr(float value) { SetReading(Reading::SR, value); }
    // Stores and holds the reading; NaN makes it read as no laser hit. A detector
    // reading beyond the detector (DetectorLimit either way) is refused: false.
    bool SetReading(Reading reading, float value);
    static bool IsDetector(Reading reading) {
        return reading != Reading::MR && reading != Reading::SR;
    }
    // The reading as stored (loaded or set), before the shaft moves it.
    float StoredReading(Reading reading) const;
    bool IsHeld(Reading reading) const { return held_[index(reading)]; }

    // Loads one point (1 to 3) of one set into the readings and releases every held
    // reading; nothing for a set or point outside the table.
    virtual void SetSimulatorValues(int tolerance, int point);
    // Loads the set at the point of the active view (the first off the sampling
    // views); false for a set outside the table.
    bool LoadDataSet(int set);
    // The set the readings move along; -1 before any is loaded.
    int ActiveDataSet() const { return activeSet_; }
    int NumberOfSets() const { return static_cast<int>(measurePointArray.size()); }

    // The detector reading at a rotation, as the shaft gives it.
    float DetectorAt(Reading reading, float angle) const;

    // A sweep: both units turn on from their rotations at the speed, by at most
    // maxDegrees. Stopping holds them where they are.
    void StartTurn(double degreesPerSecond, double maxDegrees);
    void StopTurn();
    double TurnedDegrees() const;
    bool TurnComplete() const;
    // Where the unit's turn began.
    float TurnStart(Reading rotation) const {
        return rotation == Reading::MR ? turnFromM_ : turnFromS_;
    }

signals:
    // A stored reading or the loaded set changed.
    void ReadingsChanged();

protected:
    // The column of a reading in a point's values; -1 when the table has none.
    virtual int ColumnOf(Reading reading) const;
    void SetStored(Reading reading, float value);
    // The values of one point (1 to 3) of one set; none outside the table or for a
    // point of no or more than six values.
    const QList<float>* PointValues(int tolerance, int point) const;
    void Loaded(int set);

private:
    static int index(Reading r) { return static_cast<int>(r); }
    SimulatedValue& value(Reading r);
    const SimulatedValue& value(Reading r) const;
    float Rotation(Reading rotation);
    float Detector(Reading reading, Reading rotation);
    // Starts following the view when it changed to a sampling view.
    void SyncView();
    float FollowAngle(double t) const;

    std::array<bool, 6> held_{};
    int activeSet_ = -1;

    // Following the sampling views.
    AppModel::ViewId lastView_ = AppModel::ViewId(0);
    bool following_ = false;
    bool express_ = false;
    float from_ = 0.0f;
    float to_ = 0.0f;
    double since_ = 0.0;

    // A sweep's turn.
    bool turning_ = false;
    float turnFromM_ = 0.0f;
    float turnFromS_ = 0.0f;
    double turnStart_ = 0.0;
    double turnRate_ = 0.0;
    double turnMax_ = 0.0;
    double turnStoppedAt_ = -1.0;
};
