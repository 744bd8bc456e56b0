#pragma once

#include <QPointer>
#include <QQuickImageProvider>

class Cameras;

// Hands QML the picture a camera of the rig last rendered into its target texture, by the
// camera's name: "image://rig/SideAlignmentCamera?7". What follows the "?" is the screen's
// picture revision, which only makes a new render a new address (so the Image reloads); the
// provider ignores it. The picture is handed over as it is, shared rather than copied or
// encoded, so a screen that re-renders its pictures several times a second stays cheap. Called
// on the main thread (the Images that use it load synchronously).
class CameraPictureProvider : public QQuickImageProvider {
public:
    // The host part of the addresses.
    static inline const QString providerId = QStringLiteral("rig");

    explicit CameraPictureProvider(Cameras* cameras);

    // A camera that has not rendered yet gives a clear picture of its texture's size; a name
    // the rig does not know gives none (QML then says so).
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPointer<Cameras> cameras_;
};
