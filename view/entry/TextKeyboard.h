#pragma once

#include <QString>

// A text keyboard the user types a name on: the platform's on-screen keyboard,
// or the app's own text field where the platform has none. It is polled: after
// Open its status tells when the user is done.
class TextKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    virtual ~TextKeyboard() = default;

    // Whether this keyboard can be shown on this device.
    virtual bool IsSupported() const = 0;
    // Shows the keyboard with the text to edit; the status becomes Visible.
    virtual void Open(const QString& text) = 0;
    // Takes the keyboard away without an answer.
    virtual void Close() = 0;
    virtual Status status() const = 0;
    virtual QString text() const = 0;
};
