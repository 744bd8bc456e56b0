/*
 * Assembles the overlay's popups, keyboards and keypad and starts them. The constructor hands the
 * model and one shared dimmer to the popups and registers each popup with its card file. Start
 * then runs through that registered list, so the list decides both what is shown and what is
 * started.
 */
#include "view/Overlay.h"

// Takes over the keypad but only borrows the configuration. Members are built in the order they
// are declared, so the dimmer exists before a popup receives its address.
Overlay::Overlay(AppModel* model, std::unique_ptr<ViewControllers::NumpadController> numpad,
                 Popups::ConfirmResetPopup::IConfiguration* configuration, QObject* parent)
    : QObject(parent),
      numpad_(std::move(numpad)),
      // No platform keyboard on a desktop: the app's own field answers.
      nativeKeyboard_(nullptr, &textField_),
      confirmRemeasure_(model, &dimmer_),
      confirmReset_(model, &dimmer_, configuration),
      confirmShims_(model, &dimmer_),
      settings_(model, &dimmer_),
      softGuideRight_(model, &dimmer_),
      targetValues_(model, &dimmer_),
      couplingSelect_(model, &dimmer_),
      requestLocation_(model, &dimmer_),
      failedSweep_(model, &dimmer_),
      lowBattery_(model, &dimmer_),
      unitSystemChoice_(model, &dimmer_) {
    // A popup left out of this table would get no card and would not be started; the row order is
    // the start order.
    const std::pair<Popup*, const char*> cards[] = {
        {&confirmRemeasure_, "ConfirmRemeasurePopupCard.qml"},
        {&confirmReset_, "ConfirmResetPopupCard.qml"},
        {&confirmShims_, "ConfirmShimsPopupCard.qml"},
        {&settings_, "SettingsPopupCard.qml"},
        {&softGuideRight_, "SoftGuideRightCard.qml"},
        {&targetValues_, "TargetValuesPopupCard.qml"},
        {&couplingSelect_, "CouplingSelectPopupCard.qml"},
        {&requestLocation_, "RequestLocationPopupCard.qml"},
        {&failedSweep_, "FailedSweepPopupCard.qml"},
        {&lowBattery_, "LowBatteryPopupCard.qml"},
        {&unitSystemChoice_, "UnitSystemChoicePopupCard.qml"},
    };
    for (const auto& [popup, card] : cards)
        popups_.Add(popup, QString::fromLatin1(card));
}

Overlay::~Overlay() = default;

void Overlay::Start() {
    // The keypad, if there is one, starts before the popups.
    if (numpad_)
        numpad_->Start();
    for (Popup* p : popups_.Popups())
        p->Start();
}
