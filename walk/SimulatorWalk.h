#pragma once

#include <QString>
#include <QStringList>

namespace walk {

// The walk harness's "sim" step, on the installed desktop simulator:
//   sim set N            loads data set N
//   sim M Y 0.12         sets one reading (unit M or S; Y, X or R; a number or "nan")
//                        and holds it until it is set again or a data set is loaded
//   sim connect A B      selects the two named simulated units in the unit list and
//                        lets the connection manager connect them, as the settings
//                        drawer does
//   sim fault NAME [UNIT] injects a fault of the simulated link into every unit or
//                        the named one: none, timeout, drop, garble, disconnect or
//                        battery (DesktopBluetoothService::Fault)
// The arguments may begin with "sim".
class SimulatorWalk {
public:
    // Empty on success, else what went wrong.
    static QString Run(QStringList args);

private:
    static QString SetReading(const QStringList& args);
    static QString Connect(const QStringList& names);
    static QString SetFault(const QStringList& args);
};

}  // namespace walk
