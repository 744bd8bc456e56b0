#include "platform/SystemBrowser.h"

#include <QDesktopServices>

#include "platform/StaticValue.h"

namespace {

std::function<bool(const QUrl&)>& opener() {
    static platform::StaticValue<std::function<bool(const QUrl&)>> value;
    return value.value;
}

}  // namespace

namespace SystemBrowser {

bool Open(const QUrl& url) {
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void SetOpener(std::function<bool(const QUrl&)> fn) {
    opener() = std::move(fn);
}

}  // namespace SystemBrowser
