#pragma once

#include <QString>

namespace Plugins {

// The bridge to the sharing plug-in: each call makes its own plug-in object, makes the one
// call and lets the object go.
class Share {
public:
    // The public documents folder.
    static QString getpath();
    static void UpdateSystemMediaStorage(const QString& AbsoluteFilePath, const QString& mimeType);
    static void OpenReport(const QString& path);
    static void SendReport(const QString& path);
};

}  // namespace Plugins
