#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "view/QmlSingleton.h"
#include "view/ScreenList.h"
#include "view/entry/InAppTextKeyboard.h"
#include "view/entry/NativeKeyboardController.h"
#include "view/entry/NumpadController.h"
#include "view/entry/TamrikKeyboardController.h"
#include "view/popups/ConfirmRemeasurePopup.h"
#include "view/popups/ConfirmResetPopup.h"
#include "view/popups/ConfirmShimsPopup.h"
#include "view/popups/CouplingSelectPopup.h"
#include "view/popups/FailedSweepPopup.h"
#include "view/popups/LowBatteryPopup.h"
#include "view/popups/PopupList.h"
#include "view/popups/RequestLocationPopup.h"
#include "view/popups/ScreenDimmer.h"
#include "view/popups/SettingsPopup.h"
#include "view/popups/SoftGuideRight.h"
#include "view/popups/TargetValuesPopup.h"
#include "view/popups/UnitSystemChoicePopup.h"

// What the overlay over the 3D view shows: the popups (a list with one card
// each) with their shared dimmer, the workflow's numeric keypad, the app's own keyboards and the
// text field that stands in for the system keyboard; and the list of the workflow's screens,
// which lie beneath all of it. One instance per running scene, made by the
// composition; QML reaches it as the singleton ViewOverlay.
class Overlay : public QObject, public QmlSingleton<Overlay> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ViewOverlay)
    QML_SINGLETON
    Q_PROPERTY(ScreenDimmer* dimmer READ dimmer CONSTANT)
    Q_PROPERTY(ViewControllers::NumpadController* numpad READ numpad CONSTANT)
    Q_PROPERTY(TamrikKeyboardController* keyboard READ keyboard CONSTANT)
    Q_PROPERTY(InAppTextKeyboard* textField READ textField CONSTANT)
    // Every popup with its card, in start order; the cards lie in stack order.
    Q_PROPERTY(PopupList* popups READ popups CONSTANT)
    // The workflow's screens, drawn beneath the rest by the screens layer.
    Q_PROPERTY(ScreenList* screens READ screens CONSTANT)

public:
    // numpad: the workflow's keypad, or null where the workflow has none here; configuration:
    // what the reset popup resets (null: the inclinometers only), outliving this.
    Overlay(AppModel* model, std::unique_ptr<ViewControllers::NumpadController> numpad,
            Popups::ConfirmResetPopup::IConfiguration* configuration = nullptr,
            QObject* parent = nullptr);
    ~Overlay() override;

    // The start step of every part, once the model holds its preferences.
    void Start();

    ScreenDimmer* dimmer() { return &dimmer_; }
    ViewControllers::NumpadController* numpad() { return numpad_.get(); }
    TamrikKeyboardController* keyboard() { return &keyboard_; }
    InAppTextKeyboard* textField() { return &textField_; }
    NativeKeyboardController* nativeKeyboard() { return &nativeKeyboard_; }
    PopupList* popups() { return &popups_; }
    ScreenList* screens() { return &screens_; }
    Popups::ConfirmShimsPopup* confirmShims() { return &confirmShims_; }
    Popups::CouplingSelectPopup* couplingSelect() { return &couplingSelect_; }

private:
    // Declared first: the popups leave the stack before it goes.
    ScreenDimmer dimmer_;
    // Before the popups: it only holds pointers to them.
    PopupList popups_;
    ScreenList screens_;
    std::unique_ptr<ViewControllers::NumpadController> numpad_;
    TamrikKeyboardController keyboard_;
    InAppTextKeyboard textField_;
    NativeKeyboardController nativeKeyboard_;
    Popups::ConfirmRemeasurePopup confirmRemeasure_;
    Popups::ConfirmResetPopup confirmReset_;
    Popups::ConfirmShimsPopup confirmShims_;
    Popups::SettingsPopup settings_;
    Popups::SoftGuideRight softGuideRight_;
    Popups::TargetValuesPopup targetValues_;
    Popups::CouplingSelectPopup couplingSelect_;
    Popups::RequestLocationPopup requestLocation_;
    Popups::FailedSweepPopup failedSweep_;
    Popups::LowBatteryPopup lowBattery_;
    Popups::UnitSystemChoicePopup unitSystemChoice_;
};
