#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// The coupling type (standard or spacer shaft) and whether a custom coupling
// diameter is used. The toggles are read from the model each time the popup
// is shown, so a confirm writes back only what the user changed here.
class CouplingSelectPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    // Standard and spacer shaft are one choice: switching one switches the other.
    Q_PROPERTY(
        bool standardToggle READ standardToggle WRITE SetStandardToggle NOTIFY togglesChanged)
    Q_PROPERTY(bool spacershaftToggle READ spacershaftToggle WRITE SetSpacershaftToggle NOTIFY
                   togglesChanged)
    Q_PROPERTY(bool couplingDiameterToggle READ couplingDiameterToggle WRITE
                   SetCouplingDiameterToggle NOTIFY togglesChanged)
    Q_PROPERTY(bool typeTogglesVisible READ typeTogglesVisible NOTIFY togglesChanged)
    // False while the popup was opened from the result, shims or live screens:
    // the type cannot change under a result.
    Q_PROPERTY(bool typeTogglesInteractable READ typeTogglesInteractable NOTIFY togglesChanged)

public:
    using Popup::Popup;
    void Start() override;

    bool standardToggle() const { return !spacerShaft_; }
    bool spacershaftToggle() const { return spacerShaft_; }
    bool couplingDiameterToggle() const { return customDiameter_; }
    bool typeTogglesVisible() const { return typeTogglesVisible_; }
    bool typeTogglesInteractable() const { return typeTogglesInteractable_; }
    void SetStandardToggle(bool on) { SetSpacershaftToggle(!on); }
    void SetSpacershaftToggle(bool on);
    void SetCouplingDiameterToggle(bool on);

    // Closes, then writes each setting that differs from the model (so each
    // change event is raised once, and none without a change).
    Q_INVOKABLE void OnConfirmClick();

Q_SIGNALS:
    void togglesChanged();

protected:
    void OnShow() override;

private:
    void ReadToggles();

    bool spacerShaft_ = false;
    bool customDiameter_ = false;
    bool typeTogglesVisible_ = false;
    bool typeTogglesInteractable_ = false;
};

}  // namespace Popups
