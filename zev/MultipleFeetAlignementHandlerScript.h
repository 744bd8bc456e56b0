#pragma once

// The multiple-feet result over the live alignment screen. It is never shown yet: the
// live screen asks it and calls it where it would take part, and each answer keeps the
// screen on its own boxes.
class MultipleFeetAlignementHandlerScript {
public:
    bool ShowingMultipleFeetResult() const { return false; }
    void SetAllDashed() {}
    void OpenMultipleFeetResult() {}
    void CloseMultipleFeetResult() {}
};
