import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// The first-run choice of the unit system.
PopupCard {
    id: card
    objectName: "UnitSystemChoicePopup"
    // The popup this card shows, set as the card is made.
    property UnitSystemChoicePopup p: null
    popup: p
    title: qsTr("Choose your units")
    message: qsTr("Distances, results and shims are shown in the units you choose. You can change them later in the settings.")
    iconName: "info"
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        AppButton {
            objectName: "ChooseMM"
            Layout.fillWidth: true
            Layout.preferredHeight: 112
            text: qsTr("Millimetres  (mm)")
            font.pixelSize: Theme.fontTitle
            accent: true
            onClicked: card.p.ChooseMM()
        }
        AppButton {
            objectName: "ChooseInch"
            Layout.fillWidth: true
            Layout.preferredHeight: 112
            text: qsTr("Inches  (in, mils)")
            font.pixelSize: Theme.fontTitle
            accent: true
            onClicked: card.p.ChooseInch()
        }
    }
}
