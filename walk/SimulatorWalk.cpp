/*
 * Carries out the simulator commands of a walk: loading a data set, setting a single reading,
 * connecting units and injecting a fault. Run picks the command from the first word and hands the
 * rest to the matching method. Every method answers with an empty text on success or a message on
 * failure, and arguments are checked before the simulator is changed.
 */
#include "walk/SimulatorWalk.h"

#include <cmath>

#include "core/dispatch/Context.h"
#include "core/formats/InvariantNumber.h"
#include "units/UnitSelection.h"
#include "units/sim/DataSimulator.h"
#include "units/sim/DesktopBluetoothService.h"
#include "units/sim/SimulatedSensor.h"
#include "units/sim/Simulator.h"

namespace walk {

namespace {

using Reading = DataSimulator::Reading;

// Letters are matched without regard to case, so "m" and "y" give MY. Any other unit or axis gives
// no reading, which SetReading turns into its usage message.
std::optional<Reading> readingOf(const QString& unit, const QString& axis) {
    const QString u = unit.toUpper();
    const QString a = axis.toUpper();
    if (u != QLatin1String("M") && u != QLatin1String("S"))
        return std::nullopt;
    const bool m = u == QLatin1String("M");
    if (a == QLatin1String("Y"))
        return m ? Reading::MY : Reading::SY;
    if (a == QLatin1String("X"))
        return m ? Reading::MX : Reading::SX;
    if (a == QLatin1String("R"))
        return m ? Reading::MR : Reading::SR;
    return std::nullopt;
}

}  // namespace

QString SimulatorWalk::Run(QStringList args) {
    // The leading "sim" is optional: "sim M Y 0.5" and "M Y 0.5" both end up in SetReading with
    // three words.
    if (!args.isEmpty() && args.first() == QLatin1String("sim"))
        args.removeFirst();
    if (args.isEmpty())
        return QStringLiteral(
            "sim: expected set, connect, fault, or a unit, a reading and a value");
    const QString verb = args.first();
    if (verb == QLatin1String("connect")) {
        if (args.size() != 3)
            return QStringLiteral("sim connect: expected two unit names");
        return Connect(args.mid(1));
    }
    // Handled ahead of the data check, as connect is, because both test for the installed
    // simulator themselves.
    if (verb == QLatin1String("fault"))
        return SetFault(args.mid(1));
    // Needed by both remaining commands; SetReading uses Simulator::Data() without testing it
    // again.
    DataSimulator* data = Simulator::Data();
    if (!data)
        return QStringLiteral("sim: the desktop simulator is not running");
    if (verb == QLatin1String("set")) {
        bool ok = false;
        const int set = args.value(1).toInt(&ok);
        // The order matters: LoadDataSet is reached only with exactly one argument that parsed as
        // an integer. Sets count from 0, so with 4 sets the message names 0 to 3.
        if (args.size() != 2 || !ok || !data->LoadDataSet(set))
            return QStringLiteral("sim set: expected a data set from 0 to %1")
                .arg(data->NumberOfSets() - 1);
        return {};
    }
    return SetReading(args);
}

// Expects exactly unit, axis and value, and relies on Run having found the simulator's data.
QString SimulatorWalk::SetReading(const QStringList& args) {
    const auto reading = args.size() == 3 ? readingOf(args[0], args[1]) : std::nullopt;
    if (!reading)
        return QStringLiteral("sim: expected M or S, then Y, X or R, then a value");
    // The word "nan" in any case keeps this initial NaN and skips the number check, which makes it
    // the one way to set a reading that is not finite.
    float value = NAN;
    if (args[2].compare(QLatin1String("nan"), Qt::CaseInsensitive) != 0) {
        const auto number = InvariantNumber::TryParseAny(args[2]);
        if (!number || !std::isfinite(*number))
            return QStringLiteral("sim: %1 is no number").arg(args[2]);
        value = static_cast<float>(*number);
    }
    // The simulator itself judges the range, and its refusal is reported with the value as typed.
    if (!Simulator::Data()->SetReading(*reading, value))
        return QStringLiteral("sim: %1 lies beyond the detector (%2 mm either way)")
            .arg(args[2])
            .arg(double(DataSimulator::DetectorLimit));
    return {};
}

QString SimulatorWalk::Connect(const QStringList& names) {
    if (!Context::GetModel())
        return QStringLiteral("sim connect: no model runs");
    if (!Simulator::Installed())
        return QStringLiteral("sim connect: the desktop simulator is not running");
    // Both names are checked before anything is selected, so a wrong second name leaves the
    // current selection as it was.
    for (const QString& name : names) {
        if (!SimulatedSensor::ByName(name))
            return QStringLiteral("sim connect: %1 is no simulated unit").arg(name);
    }
    // An empty text from SelectOnly means success and is passed on unchanged; only a real failure
    // gets the prefix.
    const QString failure = units::SelectOnly(names);
    return failure.isEmpty() ? failure : QStringLiteral("sim connect: ") + failure;
}

QString SimulatorWalk::SetFault(const QStringList& args) {
    DesktopBluetoothService* service = Simulator::Installed();
    if (!service)
        return QStringLiteral("sim fault: the desktop simulator is not running");
    // The count is tested first, so args[0] is read only when it exists. A wrong count and an
    // unknown fault name end in the same message, which lists the valid names.
    const auto fault = args.size() == 1 || args.size() == 2
                           ? DesktopBluetoothService::FaultNamed(args[0])
                           : std::nullopt;
    if (!fault)
        return QStringLiteral("sim fault: expected one of %1, then optionally a unit")
            .arg(DesktopBluetoothService::FaultNames().join(QStringLiteral(", ")));
    // Without a second word this is empty, which skips the name check and passes the empty unit on
    // to SetFault.
    const QString unit = args.value(1);
    if (!unit.isEmpty() && !SimulatedSensor::ByName(unit))
        return QStringLiteral("sim fault: %1 is no simulated unit").arg(unit);
    service->SetFault(*fault, unit);
    return {};
}

}  // namespace walk
