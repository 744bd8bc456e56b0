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

    // configuration: the configuration screen; may be null (the reset then resets only
    // the inclinometers), else it must outlive this.
    ConfirmResetPopup(AppModel* model, ScreenDimmer* dimmer, IConfiguration* configuration,
                      QObject* parent = nullptr)
        : Popup(model, dimmer, parent), configuration_(configuration) {}
    void Start() override;

    // Inclinometers back on, the configuration reset, then closes.
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void CancelReset();

private:
    IConfiguration* configuration_;
};

}  // namespace Popups
