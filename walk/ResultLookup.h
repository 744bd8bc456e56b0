#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace walk {

// Result getters by their "Class.getter" name, for the scripted walk and
// developer tools: the measured coupling, feet and spacer-shaft results are
// there from the start; the live values register theirs.
namespace ResultLookup {

struct Entry {
    std::function<double()> value;
    // The display text of a value in a unit system.
    std::function<QString(double value, bool isMetric)> text;
};

// Adds or replaces a getter (kept until the process-wide state is reset).
void Register(const QString& name, Entry entry);
QStringList Names();

std::optional<double> Value(const QString& name);
// The value's display text in the current unit system.
std::optional<QString> Text(const QString& name);
// "NAME=<value>" with six decimals, "nan" for NaN; empty for an unknown name.
std::optional<QString> ValueLine(const QString& name);

}  // namespace ResultLookup

}  // namespace walk
