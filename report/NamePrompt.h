#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "view/entry/NativeKeyboardController.h"

// Asks for a name at the keyboard, proposing one, and hands the one answer (no text when
// the prompt was cancelled) to the receiver's handler.
template <class T, class R>
void AskName(NativeKeyboardController* keyboard, const QString& proposed, T* receiver,
             R (T::*handler)(const std::optional<QString>&)) {
    if (!keyboard)
        return;
    keyboard->DefaultText = proposed;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(keyboard, &NativeKeyboardController::OnFinished, receiver,
                         [receiver, handler, connection](const std::optional<QString>& text) {
                             QObject::disconnect(*connection);
                             (receiver->*handler)(text);
                         });
    keyboard->SetEnabled(true);
}
