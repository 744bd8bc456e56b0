#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// The soft-foot guide to the right: a plain popup.
class SoftGuideRight : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")

public:
    using Popup::Popup;
};

}  // namespace Popups
