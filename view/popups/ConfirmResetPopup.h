#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// Asks before the configuration screen resets the whole machine set-up.
class ConfirmResetPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    // What the reset asks of the configuration screen.
    class IConfiguration {
    public:
        virtual ~IConfiguration() = default;
        virtual void ResetAll() = 0;
    };

    using Popup::Popup;
    void Start() override;

    // Inclinometers back on, the configuration reset, then closes.
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void CancelReset();

    // The configuration screen (scene data); may be unset.
    IConfiguration* configuration = nullptr;
};

}  // namespace Popups
