#pragma once

#include "core/dispatch/Actions.h"
#include "view/popups/Popup.h"

namespace Popups {

// The first-run choice of mm or inch. It is shown at every start until the
// user has chosen once.
class UnitSystemChoicePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using Popup::Popup;
    void Start() override;

    Q_INVOKABLE void ChooseMM() { Choose(Actions::ID::setMM); }
    Q_INVOKABLE void ChooseInch() { Choose(Actions::ID::setInch); }

private:
    void Choose(Actions::ID unitCommand);
};

}  // namespace Popups
