#pragma once

enum class UnitDecimalLengths { SHORT = 0, LONG = 1 };

// The decimals setting the value formats read: SHORT at start, never stored. The unit
// commands and the settings drawer switch and reset it.
class UnitDecimalLength {
public:
    static UnitDecimalLengths Length();
    static void SetLength(UnitDecimalLengths length);
};
