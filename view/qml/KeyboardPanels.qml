import QtQuick
import ShaftAlign.View
import QtQuick.Controls

// The app's own entry for screens that get a value back by callback: a numeric
// keypad with a cancel key, and a text panel with one input field.
Item {
    id: root
    property TamrikKeyboardController keyboard: ViewOverlay.keyboard
    readonly property bool numericUp: keyboard !== null && keyboard.numpadPanelActive
    readonly property bool alphaUp: keyboard !== null && keyboard.alphaPanelActive

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        visible: root.numericUp && root.keyboard.backgroundActive
        color: Theme.backdrop
        opacity: 0.92
    }

    Column {
        objectName: "KeyboardNumpadPanel"
        visible: root.numericUp
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter; verticalCenterOffset: 36 }
        spacing: Theme.spacing
        Keypad {
            objectName: "NumpadPanel"
            displayText: root.keyboard ? root.keyboard.numpadText : ""
            negativeCovered: root.numericUp && root.keyboard.hideNegativeActive
            pointCovered: root.numericUp && root.keyboard.hidePointActive
            pointKey: "."
            onKey: (key) => root.keyboard.NumpadButtonOnClick(key)
            onConfirm: root.keyboard.ConfirmButtonOnClick()
            Icon {
                objectName: "NumericValueSymbol"
                visible: root.numericUp && root.keyboard.numericValueSymbolActive
                anchors { left: parent.left; top: parent.top; margins: Theme.margin + 20 }
                width: 40
                height: 40
                name: root.keyboard ? root.keyboard.numericValueSymbol : ""
                color: Theme.textMuted
            }
        }
        AppButton {
            objectName: "AbortKeyboard"
            width: parent.width
            text: qsTr("Cancel")
            iconName: "close"
            onClicked: root.keyboard.AbortKeyboard()
        }
    }

    Rectangle {
        objectName: "AlphaPanel"
        visible: root.alphaUp
        anchors.centerIn: parent
        width: 760
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.6
        color: Theme.surface
        border.color: Theme.outline
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.spacing
            Row {
                spacing: Theme.spacing
                width: parent.width
                Icon {
                    objectName: "AlphaValueSymbol"
                    visible: root.alphaUp && root.keyboard.alphaValueSymbolActive
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    name: root.keyboard ? root.keyboard.alphaValueSymbol : ""
                    color: Theme.textMuted
                }
                TextField {
                    id: field
                    objectName: "AlphaInputField"
                    width: parent.width - (x + 0)
                    height: Theme.touch + 8
                    font.pixelSize: Theme.fontTitle
                    text: root.keyboard ? root.keyboard.alphaInputText : ""
                    onTextEdited: root.keyboard.AlphaValueChanged(text)
                    onAccepted: root.keyboard.AlphaValueFinished(false)
                    Keys.onEscapePressed: root.keyboard.AlphaValueFinished(true)
                    onActiveFocusChanged: if (!activeFocus && root.alphaUp) root.keyboard.AlphaValueFinished(false)
                }
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing
                AppButton {
                    objectName: "AlphaCancel"
                    text: qsTr("Cancel")
                    onClicked: root.keyboard.AlphaValueFinished(true)
                }
                AppButton {
                    objectName: "AlphaDone"
                    text: qsTr("Done")
                    iconName: "check"
                    accent: true
                    onClicked: root.keyboard.AlphaValueFinished(false)
                }
            }
        }
        Connections {
            target: root.keyboard
            function onAlphaFocusRequested() {
                field.forceActiveFocus()
                field.selectAll()
            }
        }
    }
}
