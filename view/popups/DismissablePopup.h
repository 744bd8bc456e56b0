#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// A popup the user closes: guides and the save-or-shims choice.
class DismissablePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using Popup::Popup;

    // The same as Hide.
    Q_INVOKABLE void Dismiss() { Hide(); }

protected:
    virtual void OnDismissed() {}
};

}  // namespace Popups
