#pragma once

#include <QUrl>

// Opening a web address in the user's browser.
namespace SystemBrowser {

// Where addresses go instead of the desktop's handler (tests record them).
class Opener {
public:
    virtual ~Opener() = default;
    // False when the address could not be handed on.
    virtual bool Open(const QUrl& url) = 0;
};

// False when the address could not be handed to a browser.
bool Open(const QUrl& url);

// Replaces how addresses are opened; null returns to the desktop's own handler. The
// opener must outlive its use; the statics reset (between tests) forgets it.
void SetOpener(Opener* opener);

}  // namespace SystemBrowser
