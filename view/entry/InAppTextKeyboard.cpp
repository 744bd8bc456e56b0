/*
 * Holds the text, open flag and status that the overlay binds to and a polling caller reads.
 */
#include "view/entry/InAppTextKeyboard.h"

void InAppTextKeyboard::Open(const QString& text) {
    text_ = text;
    status_ = Status::Visible;
    open_ = true;
    Q_EMIT changed();
}

void InAppTextKeyboard::Close() {
    open_ = false;
    Q_EMIT changed();
}

void InAppTextKeyboard::SetText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    Q_EMIT changed();
}

void InAppTextKeyboard::Answer(Status status) {
    // The first answer wins: a focus loss that follows Done finds the field closed and leaves the
    // status at Done.
    if (!open_)
        return;
    status_ = status;
    open_ = false;
    Q_EMIT changed();
}
