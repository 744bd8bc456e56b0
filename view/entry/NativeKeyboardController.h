#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "platform/FrameLoop.h"

class TextKeyboard;

// Asks the user for a name on the system's text keyboard. The caller sets
// DefaultText, connects a handler to OnFinished (which disconnects itself when
// called) and enables the controller. Where the platform has no on-screen
// keyboard the app's own text field stands in, so the answer always comes.
class NativeKeyboardController : public QObject {
    Q_OBJECT

public:
    // systemKeyboard may be null (none on this platform); fallback is the app's
    // own text field.
    NativeKeyboardController(TextKeyboard* systemKeyboard, TextKeyboard* fallback,
                             QObject* parent = nullptr);
    ~NativeKeyboardController() override;

    // Enabling opens a keyboard with DefaultText; each frame then looks at its
    // status. Disabling takes an open keyboard away without an answer.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    // The keyboard open now, or null.
    TextKeyboard* keyboard() const { return keyboard_; }

    QString DefaultText;

Q_SIGNALS:
    // The typed text when the user is done; no text when the keyboard was
    // cancelled or lost the focus (a handler treats that as a cancellation).
    void OnFinished(const std::optional<QString>& text);

private:
    void Poll();
    void Finish(const std::optional<QString>& text);

    TextKeyboard* systemKeyboard_;
    TextKeyboard* fallback_;
    TextKeyboard* keyboard_ = nullptr;
    bool enabled_ = false;
    platform::Connection frames_;
};
