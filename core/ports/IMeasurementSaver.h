#pragma once

#include <functional>

// Saves the current horizontal result (the name prompt, the record and its picture);
// the screens above the core reach the storage through it.
class IMeasurementSaver {
public:
    virtual ~IMeasurementSaver() = default;
    // onSaved gets whether both files were written; a cancelled prompt is false.
    virtual void Save(std::function<void(bool saved)> onSaved) = 0;
};
