/*
 * Hands an address to the installed opener, or to Qt's desktop services while the pointer is null;
 * the opener is borrowed, never deleted here.
 */
#include "platform/SystemBrowser.h"

#include <QDesktopServices>

#include "platform/StaticValue.h"

namespace {

SystemBrowser::Opener*& opener() {
    static platform::StaticValue<SystemBrowser::Opener*> value;
    return value.value;
}

}  // namespace

namespace SystemBrowser {

bool Open(const QUrl& url) {
    if (opener())
        return opener()->Open(url);
    return QDesktopServices::openUrl(url);
}

void SetOpener(Opener* o) {
    opener() = o;
}

}  // namespace SystemBrowser
