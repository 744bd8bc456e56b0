import QtQuick
import ShaftAlign.View

// Why a sweep could not be used, with the way to measure again.
PopupCard {
    id: sweep
    objectName: "FailedSweepPopup"
    // The popup this card shows, set as the card is made.
    property FailedSweepPopup p: null
    popup: p
    title: qsTr("Sweep not usable")
    message: qsTr("Turn the shafts again, evenly, through a wider angle.")
    iconName: "beyond"
    iconColor: Theme.beyond
    CheckLine {
        text: qsTr("Angle turned")
        ok: sweep.p.angleOk
        okName: "AngleOk"
        failName: "AngleFail"
    }
    CheckLine {
        text: qsTr("Turning speed")
        ok: sweep.p.speedOk
        okName: "SpeedOk"
        failName: "SpeedFail"
    }
    buttons: [
        AppButton {
            objectName: "Dismiss"
            text: qsTr("Dismiss")
            onClicked: sweep.p.Dismiss()
        },
        AppButton {
            objectName: "Remeasure"
            text: qsTr("Measure again")
            iconName: "rotate"
            accent: true
            onClicked: sweep.p.Remeasure()
        }
    ]
}
