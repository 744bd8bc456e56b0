#pragma once

#include "view/popups/Popup.h"

namespace Popups {

// Tells why a sweep could not be used: its angle range and its speed, each
// marked good or failed.
class FailedSweepPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    // AngleOk is shown when true, AngleFail otherwise; SpeedOk/SpeedFail likewise.
    Q_PROPERTY(bool angleOk READ angleOk NOTIFY marksChanged)
    Q_PROPERTY(bool speedOk READ speedOk NOTIFY marksChanged)

public:
    using Popup::Popup;
    void Start() override;

    bool angleOk() const { return angleOk_; }
    bool speedOk() const { return speedOk_; }

    Q_INVOKABLE void Remeasure();
    // Closed by the user: it stays away for this run.
    Q_INVOKABLE void Dismiss();

Q_SIGNALS:
    void marksChanged();

protected:
    void OnStateChanged(AppModel::PopupState state) override;

private:
    bool angleOk_ = false;
    bool speedOk_ = false;
};

}  // namespace Popups
