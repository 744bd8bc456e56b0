#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// The first-run settings panel; it follows FirstSettingsPopup and has no
// buttons of its own.
class SettingsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using Popup::Popup;
    void Start() override { FollowState(&AppModel::OnFirstSettingsPopupChanged); }
};

}  // namespace Popups
