#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// Where the configuration screen keeps a new local machine: its record in a new folder
// and a picture of the 3D view beside it. The horizontal composition implements it over
// the storage's checked writes and the app's screenshots.
class IMachineSaver {
public:
    virtual ~IMachineSaver() = default;

    // Makes folder and writes "machine.data" in it. False, with the reason, when that
    // fails; then the folder is gone again.
    virtual bool WriteMachineRecord(const QString& folder, const QStringList& record,
                                    QString* error) = 0;
    // Takes a picture of rect of the window (pixels) and puts it at path once it is on the
    // disk; saved tells whether it got there, later.
    virtual void SaveMachinePicture(const QString& path, const QRect& rect,
                                    std::function<void(bool saved)> saved) = 0;
    // The window's size in pixels.
    virtual QSize ScreenSize() const = 0;
};
