#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// Asks for the location service, which the unit search needs on older phones.
class RequestLocationPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using Popup::Popup;
    void Start() override;

    Q_INVOKABLE void CloseButtonOnClick();
    // Closes, then asks the Bluetooth service to have the location turned on.
    Q_INVOKABLE void OnConfirmClick();
};

}  // namespace Popups
