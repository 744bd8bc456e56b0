#pragma once

#include "view/popups/DismissablePopup.h"

namespace Popups {

// Offered by the result screens when shims are asked for before the result is
// saved. Shown with Show(); both choices only raise their event, whose
// listeners decide (the popup does not hide itself).
class ConfirmShimsPopup : public Popups::DismissablePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using DismissablePopup::DismissablePopup;

    Q_INVOKABLE void ChooseSave() { Q_EMIT OnChooseSaveEvent(); }
    Q_INVOKABLE void ChooseShims() { Q_EMIT OnChooseShimsEvent(); }

Q_SIGNALS:
    void OnChooseSaveEvent();
    void OnChooseShimsEvent();
};

}  // namespace Popups
