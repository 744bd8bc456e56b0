#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// The choice between the feet and the coupling target values.
class TargetValuesPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using Popup::Popup;
    void Start() override;

    Q_INVOKABLE void MakeFeetChoice();
    Q_INVOKABLE void MakeCouplingChoice();
    Q_INVOKABLE void CloseButtonPressed();
};

}  // namespace Popups
