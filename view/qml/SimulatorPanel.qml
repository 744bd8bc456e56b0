pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ShaftAlign.View

// The developer overlay over the desktop simulator. It binds its controller and
// forwards its input; it shows only when the app was started with the panels.
Item {
    id: overlay
    readonly property DataSimulatorController panel: SimulatorPanels.controller
    readonly property bool active: SimulatorPanels.active

    Shortcut {
        sequence: "S"
        enabled: overlay.active
        onActivated: overlay.panel.keyReleased("S")
    }
    Shortcut {
        sequence: "A"
        enabled: overlay.active
        onActivated: overlay.panel.keyReleased("A")
    }

    Pane {
        objectName: "simulatorPanel"
        visible: overlay.active && overlay.panel.isVisible
        x: 10
        y: overlay.height / 2 - (overlay.panel && overlay.panel.advanced ? 150 : 100)
        width: 600
        height: 400
        padding: 8
        // Opaque, so the panel reads over a dimmed popup.
        background: Rectangle { color: "#2b3138"; border.color: "#4fc3f7"; radius: 6 }

        ColumnLayout {
            anchors.fill: parent
            spacing: 6

            Frame {
                Layout.fillWidth: true
                Label { text: overlay.panel ? overlay.panel.title : "" }
            }
            Frame {
                Layout.fillWidth: true
                RowLayout {
                    anchors.fill: parent
                    Repeater {
                        model: overlay.panel ? overlay.panel.distanceLabels : []
                        Label {
                            required property string modelData
                            text: modelData
                            Layout.fillWidth: true
                        }
                    }
                    Button { text: "Set"; onClicked: overlay.panel.SetMeasurements() }
                }
            }
            Item { Layout.preferredHeight: 20 }
            Frame {
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    RowLayout {
                        Button { text: "0 (Green)"; onClicked: overlay.panel.UpdateChosenTolerance(0) }
                        Button { text: "1 (Yellow)"; onClicked: overlay.panel.UpdateChosenTolerance(1) }
                        Button { text: "2 (Red)"; onClicked: overlay.panel.UpdateChosenTolerance(2) }
                    }
                    RowLayout {
                        Label { text: overlay.panel ? overlay.panel.toleranceLabel : "" }
                        Item { Layout.preferredWidth: 20 }
                        Button { text: "Set result"; onClicked: overlay.panel.SetResult() }
                    }
                }
            }
            Frame {
                Layout.fillWidth: true
                visible: overlay.panel && overlay.panel.advanced
                ColumnLayout {
                    anchors.fill: parent
                    RowLayout {
                        Label { text: "Sensor angle:" }
                        Button { text: " - "; onClicked: overlay.panel.previousPoint() }
                        Label { text: overlay.panel ? overlay.panel.sensorAngleLabel : "" }
                        Button { text: " + "; onClicked: overlay.panel.nextPoint() }
                    }
                    Label { text: overlay.panel ? overlay.panel.samplesLeftLabel : "" }
                    CheckBox {
                        text: "Custom values"
                        checked: overlay.panel ? overlay.panel.customInputToggle : false
                        onToggled: overlay.panel.customInputToggle = checked
                    }
                    GridLayout {
                        columns: 6
                        Repeater {
                            model: overlay.panel ? overlay.panel.readingNames : []
                            TextField {
                                required property int index
                                required property string modelData
                                Layout.preferredWidth: 90
                                placeholderText: modelData
                                text: overlay.panel.readingTexts[index]
                                onEditingFinished: overlay.panel.setReadingText(index, text)
                            }
                        }
                    }
                }
            }
        }
    }
}
