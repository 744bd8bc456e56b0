#pragma once

#include <QString>
#include <functional>

#include "storage/MeasurementRecord.h"

// Where the soft-foot screen keeps its result: a picture of the screen and the short
// record beside it, in the current save folder. The horizontal composition implements
// it over the app's screenshots and the storage's checked writes.
class ISoftFootSaver {
public:
    virtual ~ISoftFootSaver() = default;

    // The picture's name as it will be saved: a ".jpg" or ".png" extension cut, "(1)",
    // "(2)" ... appended while a picture of that name is in the current save folder.
    virtual QString ValidateFilename(const QString& name) const = 0;
    // Takes a picture of the screen under that name in the current save folder; returns
    // its path below the data folder without extension, empty (and no callback) when the
    // name is refused. taken comes when the screen is grabbed, saved with whether the
    // picture is written; either may come before this returns.
    virtual QString SaveScreenshot(const QString& name, std::function<void()> taken,
                                   std::function<void(bool written)> saved) = 0;
    // Writes the record at relativePath + ".txt" below the data folder. False, with the
    // reason, when it fails; a failed write leaves no record of its own behind.
    virtual bool WriteRecord(const QString& relativePath, const MeasurementRecord::Values& values,
                             QString* error) = 0;
};
