/*
 * Runs one text entry by polling a keyboard's status every frame until it is no longer Visible.
 * Enabling picks and opens the keyboard and hooks the frame loop; the poll turns the final status
 * into one OnFinished signal, after which the controller disables itself.
 */
#include "view/entry/NativeKeyboardController.h"

#include "view/entry/TextKeyboard.h"

NativeKeyboardController::NativeKeyboardController(TextKeyboard* systemKeyboard,
                                                   TextKeyboard* fallback, QObject* parent)
    : QObject(parent), systemKeyboard_(systemKeyboard), fallback_(fallback) {}

NativeKeyboardController::~NativeKeyboardController() {
    SetEnabled(false);
}

void NativeKeyboardController::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled) {
        // Unhooked first, so no later poll can take the closed keyboard for an answer.
        frames_.disconnect();
        if (keyboard_)
            keyboard_->Close();
        keyboard_ = nullptr;
        return;
    }
    // The fallback is used both when there is no system keyboard and when it reports itself
    // unsupported.
    keyboard_ = systemKeyboard_ && systemKeyboard_->IsSupported() ? systemKeyboard_ : fallback_;
    if (keyboard_)
        keyboard_->Open(DefaultText);
    frames_ = platform::FrameLoop::instance().onUpdate([this] { Poll(); }, this);
}

void NativeKeyboardController::Poll() {
    if (!keyboard_) {
        // Nothing to type on: the answer is "no name" rather than none at all.
        Finish(std::nullopt);
        return;
    }
    switch (keyboard_->status()) {
        case TextKeyboard::Status::Visible:
            return;
        case TextKeyboard::Status::Done:
            Finish(keyboard_->text());
            return;
        case TextKeyboard::Status::Canceled:
        case TextKeyboard::Status::LostFocus:
            Finish(std::nullopt);
            return;
    }
}

void NativeKeyboardController::Finish(const std::optional<QString>& text) {
    // The keyboard has answered: it is no longer open.
    keyboard_ = nullptr;
    // Handlers run while the controller still counts as enabled, so SetEnabled(true) inside one
    // returns at once; a further entry has to be enabled after this call has ended.
    Q_EMIT OnFinished(text);
    SetEnabled(false);
}
