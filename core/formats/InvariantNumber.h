#pragma once

#include <QString>
#include <optional>

// Parsing of typed and preset numbers in the invariant culture with every number style
// allowed: surrounding white space, a leading or trailing "+"/"-", parentheses for a
// negative value, "." as decimal point, "," as group separator in the integer part, the
// generic currency sign "¤" and an exponent. So "12.5", "-0", "5.", ".5", "1,000", "(3)",
// "7-" and "1e3" are numbers, and "1,5" is fifteen; "-", ".", ",5", "1 2" and "12-3" are
// not. "NaN" and "Infinity" are refused: nobody types them, and a stored NaN would read as
// "not entered".
namespace InvariantNumber {

std::optional<double> TryParseAny(const QString& text);

// A number as the units send it and files store it: the same styles, but "," is no
// part of a number, so a reply "0,05" is refused rather than read as 5.
std::optional<double> TryParse(const QString& text);

}  // namespace InvariantNumber
