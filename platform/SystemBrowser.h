#pragma once

#include <QUrl>
#include <functional>

// Opening a web address in the user's browser.
namespace SystemBrowser {

// False when the address could not be handed to a browser.
bool Open(const QUrl& url);

// Replaces how addresses are opened (tests install a recorder); null returns to the
// desktop's own handler. Reset between tests.
void SetOpener(std::function<bool(const QUrl&)> opener);

}  // namespace SystemBrowser
