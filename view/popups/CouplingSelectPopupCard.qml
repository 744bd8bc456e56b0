import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// The coupling type and whether its diameter is a custom one.
PopupCard {
    id: coupling
    objectName: "CouplingSelectPopup"
    // The popup this card shows, set as the card is made.
    property CouplingSelectPopup p: null
    popup: p
    title: qsTr("Coupling")
    iconName: "info"
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        enabled: coupling.p.typeTogglesInteractable
        visible: coupling.p.typeTogglesVisible
        opacity: enabled ? 1 : 0.4
        ToggleRow {
            objectName: "StandardToggle"
            Layout.fillWidth: true
            text: qsTr("Standard coupling")
            exclusive: true
            checked: coupling.p.standardToggle
            onToggled: coupling.p.standardToggle = true
        }
        ToggleRow {
            objectName: "SpacershaftToggle"
            Layout.fillWidth: true
            text: qsTr("Spacer shaft")
            exclusive: true
            checked: coupling.p.spacershaftToggle
            onToggled: coupling.p.spacershaftToggle = true
        }
    }
    ToggleRow {
        objectName: "CouplingDiameterToggle"
        Layout.fillWidth: true
        text: qsTr("Custom coupling diameter")
        checked: coupling.p.couplingDiameterToggle
        onToggled: coupling.p.couplingDiameterToggle = !checked
    }
    buttons: [
        AppButton {
            objectName: "OnConfirmClick"
            text: qsTr("OK")
            iconName: "check"
            accent: true
            onClicked: coupling.p.OnConfirmClick()
        }
    ]
}
