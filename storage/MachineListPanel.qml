pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import ShaftAlign.View
import ShaftAlign.Storage

// The machine list over the 3D view: the sort buttons, the rows (a row opens to its
// buttons and thumbnail) and the way back. MachineListScreen decides what shows.
Item {
    id: root
    objectName: "MachineListPanel"
    visible: MachineListScreen.machineListPanel

    readonly property MachineList list: MachineListScreen.machineList
    // The columns of the rows, which the sort buttons stand over.
    readonly property int statusWidth: 210
    readonly property int nameWidth: 380
    readonly property int dateWidth: 270
    readonly property int syncWidth: 210

    // A line drawing on a 24-unit grid: an outline filled in one colour, a glyph on it.
    component Glyph: Item {
        id: glyph
        property string outline
        property string mark
        property color fill
        property color ink: Theme.textOnAccent
        implicitWidth: 44
        implicitHeight: 44
        readonly property real unit: Math.min(width, height) / 24
        Shape {
            anchors.centerIn: parent
            width: 24 * glyph.unit
            height: 24 * glyph.unit
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                scale: Qt.size(glyph.unit, glyph.unit)
                strokeColor: "transparent"
                fillColor: glyph.fill
                PathSvg { path: glyph.outline }
            }
            ShapePath {
                scale: Qt.size(glyph.unit, glyph.unit)
                strokeColor: glyph.ink
                strokeWidth: 2.6 * glyph.unit
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: glyph.mark }
            }
        }
    }

    // A work order's state, told by shape as well as colour: new (blue square, plus),
    // due soon (yellow triangle, exclamation mark), overdue (red octagon, cross), done
    // (green disc, tick). A local machine has none.
    component StatusIcon: Glyph {
        property int status: 0
        visible: status > 0
        readonly property var outlines: ["",
            "M3 3 L21 3 L21 21 L3 21 Z",
            "M12 1.2 L23.2 21.8 L0.8 21.8 Z",
            "M7.6 1.3 L16.4 1.3 L22.7 7.6 L22.7 16.4 L16.4 22.7 L7.6 22.7 L1.3 16.4 L1.3 7.6 Z",
            "M12 1.5 A10.5 10.5 0 1 1 11.99 1.5 Z"]
        readonly property var marks: ["",
            "M12 7 L12 17 M7 12 L17 12",
            "M12 8.5 L12 14.2 M12 17.6 L12 17.9",
            "M8.2 8.2 L15.8 15.8 M15.8 8.2 L8.2 15.8",
            "M6.8 12.4 L10.4 16 L17.2 8.6"]
        readonly property var fills: ["transparent", Theme.info, Theme.oneStepOut, Theme.beyond,
            Theme.within]
        outline: outlines[status] || ""
        mark: marks[status] || ""
        fill: fills[status] || "transparent"
        ink: status === 3 ? Theme.text : Theme.textOnAccent
    }

    // A cloud with a tick (the cloud has it all) or an arrow up (results to send).
    component SyncIcon: Glyph {
        property int status: 0
        outline: "M7 19 A4.5 4.5 0 0 1 6.2 10.1 A6 6 0 0 1 17.6 9 A5 5 0 0 1 17.5 19 Z"
        mark: status === 1 ? "M8.8 14 L11.2 16.4 L15.4 11.8" : "M12 17.5 L12 11 M9.2 13.8 L12 11 L14.8 13.8"
        fill: Theme.surfaceHigh
        ink: status === 1 ? Theme.within : Theme.accent
    }

    // A sort button with the arrow of its direction, bright while it sorts the list.
    component SortButton: Row {
        id: sort
        property alias text: button.text
        property alias buttonName: button.objectName
        property alias arrowName: arrowLabel.objectName
        property SortArrow arrow
        signal pressed()
        spacing: 6
        AppButton {
            id: button
            implicitWidth: Theme.touch * 2.4
            onClicked: sort.pressed()
        }
        Label {
            id: arrowLabel
            anchors.verticalCenter: parent.verticalCenter
            text: sort.arrow && sort.arrow.descending ? "\u25BC" : "\u25B2"
            color: sort.arrow && sort.arrow.selected ? Theme.accent : Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
    }

    Rectangle {
        id: card
        anchors { fill: parent; leftMargin: 120; rightMargin: 120; topMargin: 40; bottomMargin: 24 }
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline

        Label {
            id: title
            anchors { left: parent.left; top: parent.top; margins: Theme.margin }
            text: qsTr("Machines and work orders")
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Label {
            objectName: "WorkOrderSymbol"
            visible: MachineListScreen.workOrderSymbol
            anchors { left: title.right; leftMargin: Theme.margin * 2; verticalCenter: title.verticalCenter }
            text: qsTr("Work order")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
            font.bold: true
        }

        Item {
            id: sortBar
            anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: 12; leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: Theme.touch
            SortButton {
                x: 0
                text: qsTr("Status")
                buttonName: "SortByWorkOrderStatusButton"
                arrowName: "WorkOrderStatusSortArrow"
                arrow: root.list.workOrderStatusSortArrow
                onPressed: root.list.OnSortByWorkOrderStatusButtonPressed()
            }
            SortButton {
                x: root.statusWidth
                text: qsTr("Machine")
                buttonName: "SortByMachineNameButton"
                arrowName: "MachineNameSortArrow"
                arrow: root.list.machineNameSortArrow
                onPressed: root.list.OnSortByMachineNameButtonPressed()
            }
            SortButton {
                x: root.statusWidth + root.nameWidth
                text: qsTr("Date")
                buttonName: "SortByDateButton"
                arrowName: "DateSortArrow"
                arrow: root.list.dateSortArrow
                onPressed: root.list.OnSortByDateButtonPressed()
            }
            SortButton {
                anchors.right: parent.right
                text: qsTr("Sync")
                buttonName: "SortBySyncStatusButton"
                arrowName: "SyncStatusSortArrow"
                arrow: root.list.syncStatusSortArrow
                onPressed: root.list.OnSortBySyncStatusButtonPressed()
            }
        }

        Flickable {
            id: flick
            objectName: "MachineListContent"
            anchors { left: parent.left; right: parent.right; top: sortBar.bottom; topMargin: 12; leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: root.list.viewHeight
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            onContentYChanged: root.list.SetScrollPosition(contentY)
            Connections {
                target: root.list
                function onScrollChanged() { flick.contentY = root.list.scrollY }
            }

            Column {
                id: rows
                width: flick.width
                Repeater {
                    model: root.list
                    delegate: Rectangle {
                        id: row
                        required property int index
                        required property string folderName
                        required property string machineName
                        required property string date
                        required property string description
                        required property int status
                        required property string statusText
                        required property int syncStatus
                        required property string syncText
                        required property double rowHeight
                        required property bool expanded
                        required property bool setDoneButton
                        required property bool uploadButton
                        required property bool uploadEnabled
                        required property bool pdfEnabled
                        required property bool imageShown
                        required property int thumbnailRevision
                        objectName: folderName
                        width: rows.width
                        height: rowHeight
                        clip: true
                        color: expanded ? Theme.surfaceRaised : (index % 2 ? Theme.surface : Theme.backdrop)
                        border.color: expanded ? Theme.accent : "transparent"
                        border.width: 2

                        MouseArea {
                            objectName: "Header"
                            x: 0
                            y: 0
                            width: row.width
                            height: 104
                            onClicked: root.list.OnSelected(row.index)
                        }
                        Row {
                            x: 12
                            width: root.statusWidth - 12
                            height: 104
                            spacing: 10
                            StatusIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                status: row.status
                            }
                            Label {
                                objectName: "WorkOrderStatus"
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.statusText
                                color: Theme.text
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                        Label {
                            objectName: "MachineName"
                            x: root.statusWidth
                            width: root.nameWidth - 16
                            height: 104
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: row.machineName
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                        }
                        Label {
                            objectName: "Date"
                            x: root.statusWidth + root.nameWidth
                            width: root.dateWidth - 16
                            height: 104
                            verticalAlignment: Text.AlignVCenter
                            text: row.date
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                            font.family: Theme.numeralFamily
                        }
                        Label {
                            objectName: "Description"
                            x: root.statusWidth + root.nameWidth + root.dateWidth
                            width: row.width - x - root.syncWidth - 16
                            height: 104
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            text: row.description
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontSmall
                        }
                        Row {
                            x: row.width - root.syncWidth
                            width: root.syncWidth
                            height: 104
                            spacing: 10
                            SyncIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                status: row.syncStatus
                            }
                            Label {
                                objectName: "WorkOrderSyncStatus"
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.syncText
                                color: Theme.text
                                font.pixelSize: Theme.fontSmall
                            }
                        }

                        // What an opened row offers.
                        Row {
                            x: root.statusWidth
                            y: 104 + Theme.spacing
                            spacing: Theme.spacing
                            AppButton {
                                objectName: "PdfButton"
                                enabled: row.pdfEnabled
                                text: qsTr("Reports")
                                onClicked: MachineListScreen.OnPdfButtonClicked(row.index)
                            }
                            AppButton {
                                objectName: "SetDoneButton"
                                visible: row.setDoneButton
                                text: qsTr("Set done")
                                onClicked: MachineListScreen.OnSetDoneButtonClicked(row.index)
                            }
                            AppButton {
                                objectName: "UploadButton"
                                visible: row.uploadButton
                                enabled: row.uploadEnabled
                                text: qsTr("Upload")
                            }
                            AppButton {
                                objectName: "DeleteButton"
                                text: qsTr("Delete")
                                fill: Theme.beyond
                                ink: Theme.text
                                onClicked: MachineListScreen.OnDeleteButtonClicked(row.index)
                            }
                        }
                        Rectangle {
                            objectName: "Image"
                            visible: row.imageShown
                            x: row.width - width - Theme.margin
                            y: 104 + 8
                            width: 320
                            height: 180
                            radius: Theme.radius
                            color: Theme.backdrop
                            border.color: Theme.outline
                            MachineThumbnail {
                                anchors { fill: parent; margins: 2 }
                                list: root.list
                                row: row.index
                                revision: row.thumbnailRevision
                            }
                        }
                    }
                }
            }
        }

        Label {
            objectName: "MachineListMessage"
            visible: text !== ""
            anchors { left: parent.left; right: buttons.left; verticalCenter: buttons.verticalCenter; leftMargin: Theme.margin }
            text: MachineListScreen.message
            color: Theme.caution
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }

        Row {
            id: buttons
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.spacing
            AppButton {
                objectName: "ReturnButton"
                text: qsTr("Return")
                onClicked: MachineListScreen.OnReturnButtonPressed()
            }
            AppButton {
                objectName: "SyncButton"
                text: qsTr("Sync")
                guidedState: MachineListScreen.syncButton
            }
            AppButton {
                objectName: "ConfirmButton"
                accent: true
                text: qsTr("Confirm")
                guidedState: MachineListScreen.confirmButton
                onClicked: MachineListScreen.OnConfirmButtonPressed()
            }
        }
    }
}
