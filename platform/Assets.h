#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Packaged assets, compiled in as Qt resources under ":/assets/". An asset is
// named by its path without extension ("Build/Configuration",
// "MeasurmentMethods/TriPoint"); the file may carry one (".json", ".png", ...).
namespace Assets {

// The resource path of an asset, or empty when there is none.
QString resolve(const QString& assetPath);
bool exists(const QString& assetPath);
std::optional<QByteArray> read(const QString& assetPath);

}  // namespace Assets

// The app's persistent data folder. Order: setDataDir() (the --data-dir option),
// the SHAFTALIGN_DATA_DIR environment variable, the platform's app data location.
namespace Paths {

QString dataDir();
void setDataDir(const QString& dir);
// dataDir() joined with a relative path.
QString dataFile(const QString& relative);

// A file or folder name that comes from a user, a record or a server: not empty,
// no separators, not "." or "..", no control or format characters (a bidirectional
// override or a zero-width mark would show another name than the one stored).
bool isSafeName(const QString& name);

// The longest file name, in bytes of UTF-8, that the file systems the app writes to keep.
inline constexpr int kMaxFileNameBytes = 255;

}  // namespace Paths

}  // namespace platform
