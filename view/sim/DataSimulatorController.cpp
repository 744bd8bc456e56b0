/*
 * Keeps a tolerance set index and a point index, loads the matching readings into the simulator
 * and copies those readings into the model. Panel actions change an index and then call
 * UpdateSimulatorValues(), which does the loading and emits changed(), the signal shared by the
 * panel's changing properties. WritePoints() drives the same path for the three points in turn, so
 * it moves the shared _point as it goes. Subclasses supply the distances and decide when the
 * points are written.
 */
#include "view/sim/DataSimulatorController.h"

#include <cmath>
#include "calc/MachineDimensionsModel.h"

#include "calc/Measurement.h"
#include "core/formats/InvariantNumber.h"

// The simulator and the model are held by QPointer and read as null once destroyed; dimensions_ is
// a plain pointer, so the dimensions model has to outlive its use here.
DataSimulatorController::DataSimulatorController(DataSimulator* simulator,
                                                 MachineDimensionsModel* dimensions,
                                                 AppModel* model, QObject* parent)
    : QObject(parent), simulator_(simulator), dimensions_(dimensions), model_(model) {
    // Both sources are optional. Their signals are chained straight to changed(), so the panel
    // also refreshes when readings or the sample count change elsewhere.
    if (simulator)
        connect(simulator, &DataSimulator::ReadingsChanged, this,
                &DataSimulatorController::changed);
    if (model)
        connect(model, &AppModel::OnSamplesLeftChanged, this, &DataSimulatorController::changed);
}

QStringList DataSimulatorController::distanceLabels() const {
    return {QStringLiteral("A: ") + QString::number(_defaultS2M),
            QStringLiteral("B: ") + QString::number(_defaultC2M),
            QStringLiteral("D: ") + QString::number(_defaultM2F),
            QStringLiteral("C: ") + QString::number(_defaultF2F)};
}

QString DataSimulatorController::toleranceLabel() const {
    return QStringLiteral("Tolerance set: %1").arg(_toleranceSet);
}

QString DataSimulatorController::sensorAngleLabel() const {
    // Any point other than 1 and 3 gives "0", including the initial _point of 0 before a point has
    // been chosen.
    return _point == 1   ? QStringLiteral("-90")
           : _point == 3 ? QStringLiteral("90")
                         : QStringLiteral("0");
}

QString DataSimulatorController::samplesLeftLabel() const {
    // Without a model the label shows -1, which keeps it apart from a real count of 0.
    return QStringLiteral("Samples Left: %1").arg(model_ ? model_->SamplesLeft() : -1);
}

void DataSimulatorController::setCustomInputToggle(bool on) {
    _customInputToggle = on;
    emit changed();
}

QList<float> DataSimulatorController::readings() const {
    QList<float> values;
    // The cast relies on the enum numbering MY, MX, MR, SY, SX, SR as 0 to 5, the order
    // readingNames() lists. Without a simulator the list still has six entries, all NaN, so the
    // indexes stay valid.
    for (int i = 0; i < 6; ++i)
        values << (simulator_ ? simulator_->StoredReading(Reading(i)) : NAN);
    return values;
}

QStringList DataSimulatorController::readingNames() const {
    return {QStringLiteral("MY"), QStringLiteral("MX"), QStringLiteral("MR"),
            QStringLiteral("SY"), QStringLiteral("SX"), QStringLiteral("SR")};
}

QStringList DataSimulatorController::readingTexts() const {
    QStringList texts;
    for (const float v : readings())
        texts << (std::isnan(v) ? QStringLiteral("NaN") : QString::number(v, 'f', 3));
    return texts;
}

bool DataSimulatorController::setReadingText(int index, const QString& text) {
    // NaN is a legal reading and is matched first, because the isfinite() test below turns away
    // any NaN or infinity the parser might return. " NaN " with spaces passes too.
    if (text.trimmed().compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0)
        return setReading(index, NAN);
    const auto number = InvariantNumber::TryParseAny(text);
    return number && std::isfinite(*number) && setReading(index, static_cast<float>(*number));
}

void DataSimulatorController::keyReleased(const QString& key) {
    if (key.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        isVisible_ = !isVisible_;
    else if (key.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0)
        advanced_ = !advanced_;
    else
        return;
    emit changed();
}

void DataSimulatorController::UpdateSimulatorValues() {
    // With custom input on, the stored readings stay as they were set by hand. changed() is still
    // emitted, since the point or tolerance set may have moved.
    if (!_customInputToggle && simulator_)
        simulator_->SetSimulatorValues(_toleranceSet, _point);
    emit changed();
}

int DataSimulatorController::SetMeasurementPoint(int i) {
    if (_point > 3)
        _point = 3;
    else if (_point < 1)
        _point = 1;
    else
        _point = i;
    return _point;
}

int DataSimulatorController::NextMeasurementPoint() {
    // Wraps from 3 to 1; the initial 0 also steps to 1.
    _point = _point >= 3 ? 1 : _point + 1;
    return _point;
}

int DataSimulatorController::PreviousMeasurementPoint() {
    // Wraps from 1 to 3; the initial 0 also goes to 3.
    _point = _point <= 1 ? 3 : _point - 1;
    return _point;
}

void DataSimulatorController::previousPoint() {
    PreviousMeasurementPoint();
    UpdateSimulatorValues();
}

void DataSimulatorController::nextPoint() {
    NextMeasurementPoint();
    UpdateSimulatorValues();
}

bool DataSimulatorController::setReading(int index, float value) {
    // The index is checked before the cast, so only 0 to 5 become a Reading. Nothing is emitted
    // here: the refresh relies on the simulator's ReadingsChanged.
    return simulator_ && index >= 0 && index < 6 && simulator_->SetReading(Reading(index), value);
}

void DataSimulatorController::GoToNextPoint(AppModel::ViewId view) {
    switch (view) {
        case AppModel::ViewId::DIALS9_OCLOCK:
            SetMeasurementPoint(1);
            break;
        case AppModel::ViewId::DIALS12_OCLOCK:
            SetMeasurementPoint(2);
            break;
        case AppModel::ViewId::DIALS3_OCLOCK:
            SetMeasurementPoint(3);
            break;
        default:
            // Views that are not sampling positions return before the reload, which would
            // otherwise overwrite readings set by hand.
            return;
    }
    UpdateSimulatorValues();
}

void DataSimulatorController::UpdateChosenTolerance(int i) {
    _toleranceSet = i;
    UpdateSimulatorValues();
}

void DataSimulatorController::SetMeasurements() {
    // The distances go in before the view changes, so whatever reacts to REVIEW finds them in
    // place. Only START is moved on; from any other view the user stays where they are.
    StoreDistances();
    if (model_ && model_->activeView() == AppModel::ViewId::START)
        model_->SetActiveView(AppModel::ViewId::REVIEW);
    emit changed();
}

void DataSimulatorController::WritePoints(std::initializer_list<Reading> readings) {
    if (!model_ || !simulator_)
        return;
    // Each pass loads one point and then copies what the simulator holds. With custom input on the
    // load is skipped, so all passes store the same hand-set readings. The loop leaves _point at
    // 3; a caller that needs the earlier point has to restore it.
    for (int i = 1; i <= 3; ++i) {
        SetMeasurementPoint(i);
        UpdateSimulatorValues();
        MeasurementPointList points = model_->MeasurementPoints();
        // The list is not grown: with two entries, points 1 and 2 are written and point 3 is
        // skipped.
        if (points.size() < _point)
            continue;
        // Points count from 1 and the list from 0. The slot is a reference, so a Measurement made
        // here lands in the local list, which is handed back to the model below.
        MeasurementPtr& slot = points[_point - 1];
        if (!slot)
            slot = std::make_shared<Measurement>();
        for (const Reading r : readings) {
            // Each setter takes a list of samples; a single reading stands as a list of one.
            const QList<float> value{simulator_->StoredReading(r)};
            switch (r) {
                case Reading::MY:
                    slot->SetMYValues(value);
                    break;
                case Reading::MX:
                    slot->SetMXValues(value);
                    break;
                case Reading::MR:
                    slot->SetMRValues(value);
                    // The R readings of both units fill the guide values as well, so the two hold
                    // the same number.
                    slot->SetMRGuideValues(value);
                    break;
                case Reading::SY:
                    slot->SetSYValues(value);
                    break;
                case Reading::SX:
                    slot->SetSXValues(value);
                    break;
                case Reading::SR:
                    slot->SetSRValues(value);
                    slot->SetSRGuideValues(value);
                    break;
            }
        }
        model_->SetMeasurementPoints(points);
    }
}
