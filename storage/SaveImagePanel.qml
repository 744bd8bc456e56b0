import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Storage

// The result overlay the saved picture shows beside the machine train: the name and
// time, the app, units and machine, the coupling and foot results coloured by
// tolerance, the distances, the tolerance and the target values. It only binds the
// save's texts; SaveImage decides them.
Item {
    id: root
    objectName: "SaveImageLayer"
    anchors.fill: parent

    // One labelled value: a caption over a large number.
    component Value: Column {
        property alias caption: captionText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        spacing: 2
        Label {
            id: captionText
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Label {
            id: valueText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.family: Theme.numeralFamily
        }
    }

    // A coupling result: its frame coloured by the band, an arrow by its sign.
    component ResultBox: Rectangle {
        id: box
        property string name
        property string caption
        property bool angle: false
        readonly property int band: SaveImage.levels[name] ?? 0
        readonly property int magnitude: Math.abs(band)
        objectName: name
        width: 330
        height: 118
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: 4
        border.color: Theme.toleranceColors[magnitude <= 1 ? 0 : magnitude - 1]
        Label {
            anchors { left: parent.left; top: parent.top; margins: 12 }
            text: box.caption
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        ToleranceBadge {
            objectName: box.name + "Frame"
            anchors { right: parent.right; top: parent.top; margins: 10 }
            width: 34
            height: 34
            toleranceState: box.magnitude <= 1 ? 0 : box.magnitude - 1
        }
        Row {
            anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
            spacing: 10
            Label {
                objectName: box.name + "Arrow"
                text: box.band < 0 ? "\u25BC" : "\u25B2"
                color: Theme.toleranceColors[box.magnitude <= 1 ? 0 : box.magnitude - 1]
                font.pixelSize: Theme.fontTitle
            }
            Label {
                objectName: box.name + "Value"
                text: SaveImage.texts[box.name] ?? ""
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 6
                font.family: Theme.numeralFamily
                font.bold: true
            }
            Label {
                objectName: box.name + "PerDist"
                visible: box.angle
                text: SaveImage.texts[box.name + "PerDist"] ?? ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
        }
    }

    // A target value whose picture turns with its sign; the text stays upright.
    component TargetValue: Item {
        id: target
        property string name
        property string caption
        width: 160
        height: 76
        objectName: name + "Pic"
        Label {
            id: arrow
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: "\u25B2"
            color: Theme.accent
            font.pixelSize: Theme.fontTitle
            transform: Rotation {
                origin.x: arrow.width / 2
                origin.y: arrow.height / 2
                axis { x: 1; y: 0; z: 0 }
                angle: SaveImage.turned[target.name + "Pic"] ? 180 : 0
            }
        }
        Value {
            anchors { left: arrow.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            caption: target.caption
            valueName: target.name
            value: SaveImage.texts[target.name] ?? ""
        }
    }

    Rectangle {
        id: panel
        objectName: "SaveImagePanel"
        visible: SaveImage.panelVisible
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 24; topMargin: 96 }
        width: 760
        radius: Theme.radius * 1.6
        color: "#e6232a32"
        border.color: Theme.outline

        Column {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.spacing

            Label {
                objectName: "MeasurementName"
                width: parent.width
                elide: Text.ElideRight
                text: SaveImage.texts.MeasurementName ?? ""
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 8
                font.bold: true
            }
            Row {
                spacing: Theme.spacing
                Label { objectName: "Date"; text: SaveImage.texts.Date ?? ""; color: Theme.text; font.pixelSize: Theme.fontBody }
                Label { objectName: "Time"; text: SaveImage.texts.Time ?? ""; color: Theme.text; font.pixelSize: Theme.fontBody }
                Label { objectName: "Version"; text: SaveImage.texts.Version ?? ""; color: Theme.textMuted; font.pixelSize: Theme.fontBody }
            }
            Row {
                spacing: Theme.margin
                Label {
                    objectName: "MachineName"
                    visible: SaveImage.shown.MachineName === true
                    text: SaveImage.texts.MachineName ?? ""
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                // Its width follows the picture's proportions at the row's height.
                Image {
                    objectName: "MethodImage"
                    visible: source != ""
                    height: 40
                    fillMode: Image.PreserveAspectFit
                    source: SaveImage.texts.MethodImage ?? ""
                }
                Label { text: qsTr("S"); color: Theme.textMuted; font.pixelSize: Theme.fontBody }
                Label { objectName: "TdsName"; text: SaveImage.texts.TdsName ?? ""; color: Theme.text; font.pixelSize: Theme.fontBody }
                Label { text: qsTr("M"); color: Theme.textMuted; font.pixelSize: Theme.fontBody }
                Label { objectName: "TdmName"; text: SaveImage.texts.TdmName ?? ""; color: Theme.text; font.pixelSize: Theme.fontBody }
            }

            Label { text: qsTr("Result"); color: Theme.accent; font.pixelSize: Theme.fontBody; font.bold: true }
            Grid {
                columns: 2
                spacing: 12
                ResultBox { name: "VA"; caption: qsTr("Vertical angle"); angle: true }
                ResultBox { name: "HA"; caption: qsTr("Horizontal angle"); angle: true }
                ResultBox { name: "VO"; caption: qsTr("Vertical offset") }
                ResultBox { name: "HO"; caption: qsTr("Horizontal offset") }
                ResultBox { name: "VA2SS"; caption: qsTr("Vertical angle 2"); angle: true; visible: SaveImage.shown.VA2SS === true }
                ResultBox { name: "HA2SS"; caption: qsTr("Horizontal angle 2"); angle: true; visible: SaveImage.shown.HA2SS === true }
            }
            Row {
                spacing: Theme.margin
                Value { caption: qsTr("Front foot V"); valueName: "F1V"; value: SaveImage.texts.F1V ?? "" }
                Value { caption: qsTr("Rear foot V"); valueName: "F2V"; value: SaveImage.texts.F2V ?? "" }
                Value { caption: qsTr("Front foot H"); valueName: "F1H"; value: SaveImage.texts.F1H ?? "" }
                Value { caption: qsTr("Rear foot H"); valueName: "F2H"; value: SaveImage.texts.F2H ?? "" }
            }

            Label { text: qsTr("Distances"); color: Theme.accent; font.pixelSize: Theme.fontBody; font.bold: true }
            Row {
                spacing: Theme.margin
                Value { caption: qsTr("S-M"); valueName: "S2M"; value: SaveImage.texts.S2M ?? "" }
                Value { caption: qsTr("C-M"); valueName: "C2M"; value: SaveImage.texts.C2M ?? "" }
                Value { caption: qsTr("M-F"); valueName: "M2F"; value: SaveImage.texts.M2F ?? "" }
                Value { caption: qsTr("F-F"); valueName: "F2F"; value: SaveImage.texts.F2F ?? "" }
                Value { caption: qsTr("Diameter"); valueName: "CouplingDiameterLabel"; value: SaveImage.texts.CouplingDiameterLabel ?? "" }
            }
            Row {
                spacing: Theme.margin
                Value { caption: qsTr("SS"); valueName: "SS"; value: SaveImage.texts.SS ?? ""; visible: SaveImage.shown.VA2SS === true }
                Value { caption: qsTr("SS-M"); valueName: "SS2M"; value: SaveImage.texts.SS2M ?? ""; visible: SaveImage.shown.VA2SS === true }
                Item {
                    objectName: "StationaryDistances"
                    visible: SaveImage.shown.StationaryDistances === true
                    width: fsRow.width + SaveImage.fsTextPosition
                    height: fsRow.height
                    Row {
                        id: fsRow
                        x: SaveImage.fsTextPosition
                        spacing: Theme.margin
                        Value { caption: qsTr("FS-FS"); valueName: "FS2FS"; value: SaveImage.texts.FS2FS ?? "" }
                        Value { caption: qsTr("FS-F"); valueName: "FS2F"; value: SaveImage.texts.FS2F ?? "" }
                    }
                }
            }

            Label { text: qsTr("Tolerance"); color: Theme.accent; font.pixelSize: Theme.fontBody; font.bold: true }
            Row {
                spacing: Theme.margin
                Value { caption: qsTr("rpm"); valueName: "RPM"; value: SaveImage.texts.RPM ?? "" }
                Value { caption: qsTr("Angle"); valueName: "AngleTol"; value: SaveImage.texts.AngleTol ?? "" }
                Value { caption: qsTr("Offset"); valueName: "OffsetTol"; value: SaveImage.texts.OffsetTol ?? "" }
            }

            Row {
                objectName: "TargetValeusCoupling"
                visible: SaveImage.shown.TargetValeusCoupling === true
                spacing: 8
                TargetValue { name: "ToVa"; caption: qsTr("Target VA") }
                TargetValue { name: "ToVo"; caption: qsTr("Target VO") }
                TargetValue { name: "ToHa"; caption: qsTr("Target HA") }
                TargetValue { name: "ToHo"; caption: qsTr("Target HO") }
            }
            Grid {
                objectName: "TargetValeusFeet"
                visible: SaveImage.shown.TargetValeusFeet === true
                columns: 4
                spacing: 8
                Value { caption: qsTr("Target FS2 V"); valueName: "ToFs2V"; value: SaveImage.texts.ToFs2V ?? "" }
                Value { caption: qsTr("Target FS1 V"); valueName: "ToFs1V"; value: SaveImage.texts.ToFs1V ?? "" }
                Value { caption: qsTr("Target F1 V"); valueName: "ToF1V"; value: SaveImage.texts.ToF1V ?? "" }
                Value { caption: qsTr("Target F2 V"); valueName: "ToF2V"; value: SaveImage.texts.ToF2V ?? "" }
                Value { caption: qsTr("Target FS2 H"); valueName: "ToFs2H"; value: SaveImage.texts.ToFs2H ?? "" }
                Value { caption: qsTr("Target FS1 H"); valueName: "ToFs1H"; value: SaveImage.texts.ToFs1H ?? "" }
                Value { caption: qsTr("Target F1 H"); valueName: "ToF1H"; value: SaveImage.texts.ToF1H ?? "" }
                Value { caption: qsTr("Target F2 H"); valueName: "ToF2H"; value: SaveImage.texts.ToF2H ?? "" }
            }
        }
    }

    // Why the last save did not keep the measurement; shown for a few seconds.
    Rectangle {
        objectName: "SaveMessage"
        visible: SaveImage.message !== ""
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        width: messageText.implicitWidth + 2 * Theme.margin
        height: messageText.implicitHeight + Theme.margin
        radius: Theme.radius
        color: Theme.surfaceHigh
        border.color: Theme.caution
        Label {
            id: messageText
            objectName: "SaveMessageText"
            anchors.centerIn: parent
            text: SaveImage.message
            color: Theme.text
            font.pixelSize: Theme.fontBody
        }
    }
}
