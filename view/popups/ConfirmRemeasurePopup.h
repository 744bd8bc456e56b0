#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// Asks before a taken measurement is thrown away.
class ConfirmRemeasurePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using Popup::Popup;
    void Start() override;

    // Measures again (Resample), then closes.
    Q_INVOKABLE void Remeasure();
    Q_INVOKABLE void CancelRemeasure();
};

}  // namespace Popups
