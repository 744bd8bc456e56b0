pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import ShaftAlign.View
import ShaftAlign.Report

// The report screen over the 3D view: the list panel (title and logo, the five
// information rows, the images to tick) or, in the edit view, the images alone; the
// buttons beside it, and the busy image while a report is written. PdfReportScreen
// decides what shows.
Item {
    id: root
    objectName: "PdfReportPanel"
    visible: PdfReportScreen.canvas

    readonly property ReportHeaderLogo logo: PdfReportScreen.logo
    readonly property PDFExplorer explorer: PdfReportScreen.archive
    readonly property ImageImporter importer: PdfReportScreen.importer
    readonly property bool inList: PdfReportScreen.measurementsBrowserPanel
    // Below the app's title bar.
    readonly property int belowBar: 96

    // The screen takes every touch; the 3D view shows dimmed behind it.
    Rectangle {
        anchors.fill: parent
        color: "#66000000"
        MouseArea { anchors.fill: parent }
    }

    // A type icon: a badge whose letters and colour tell what the image shows.
    component TypeIcon: Rectangle {
        id: badge
        property string kind
        readonly property var letters: ({ "HorizontalImage": "H", "VerticalImage": "V",
            "SoftFootImage": "SF", "PhotoImage": "PH", "ThermalPhotoImage": "IR", "PdfImage": "PDF" })
        readonly property var fills: ({ "HorizontalImage": Theme.accent, "VerticalImage": Theme.info,
            "SoftFootImage": Theme.oneStepOut, "PhotoImage": Theme.surfaceHigh,
            "ThermalPhotoImage": Theme.caution, "PdfImage": Theme.beyond })
        visible: kind !== ""
        implicitWidth: 64
        implicitHeight: 44
        radius: 8
        color: fills[kind] || Theme.surfaceHigh
        Text {
            anchors.centerIn: parent
            text: badge.letters[badge.kind] || ""
            color: badge.kind === "PhotoImage" || badge.kind === "PdfImage" ? Theme.text : Theme.textOnAccent
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }

    Rectangle {
        id: browser
        objectName: "MeasurementsBrowserPanel"
        visible: PdfReportScreen.measurementsBrowserPanel
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.margin; topMargin: root.belowBar }
        width: 1200
        color: Theme.surface
        radius: Theme.radius

        Flickable {
            id: flick
            objectName: "MeasurementsScrollviewContent"
            anchors { fill: parent; margins: Theme.spacing }
            clip: true
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                width: flick.width
                spacing: 8

                // The header row: the title and the logo with the button to its menu.
                RowLayout {
                    objectName: "ScrollViewHeader"
                    visible: !PdfReportScreen.editView
                    width: content.width
                    height: 100
                    spacing: Theme.spacing
                    TextField {
                        objectName: "HeaderTitle"
                        Layout.fillWidth: true
                        font.pixelSize: Theme.fontTitle
                        text: PdfReportScreen.title
                        onTextEdited: PdfReportScreen.title = text
                    }
                    AppButton {
                        objectName: "LogoButton"
                        text: qsTr("Logo")
                        onClicked: root.logo.SetupLogoSelectionMenu()
                    }
                    // On white, as on the page.
                    Rectangle {
                        Layout.preferredWidth: 200
                        Layout.preferredHeight: 90
                        radius: 6
                        color: "white"
                        Image {
                            objectName: "HeaderLogo"
                            anchors { fill: parent; margins: 6 }
                            fillMode: Image.PreserveAspectFit
                            cache: false
                            source: root.logo.logoImage
                        }
                    }
                }

                Repeater {
                    model: PdfReportScreen.editView ? null : PdfReportScreen.infoRows
                    delegate: RowLayout {
                        id: info
                        required property int index
                        required property string symbol
                        required property url symbolImage
                        required property string label
                        required property string text
                        objectName: symbol
                        width: content.width
                        height: Theme.touch + 8
                        spacing: Theme.spacing
                        Image {
                            objectName: "Symbol"
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            fillMode: Image.PreserveAspectFit
                            source: info.symbolImage
                        }
                        Label {
                            Layout.preferredWidth: 140
                            text: info.label
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontBody
                        }
                        TextField {
                            objectName: "Text"
                            Layout.fillWidth: true
                            font.pixelSize: Theme.fontBody
                            text: info.text
                            onTextEdited: PdfReportScreen.infoRows.setText(info.index, text)
                        }
                    }
                }

                Repeater {
                    model: PdfReportScreen.images
                    delegate: RowLayout {
                        id: image
                        required property string text
                        required property string icon
                        required property TamrikAbListRow row
                        required property int index
                        objectName: text
                        width: content.width
                        spacing: Theme.spacing
                        TypeIcon {
                            objectName: "TypeIcon"
                            visible: PdfReportScreen.typeIcons && image.icon !== ""
                            kind: image.icon
                        }
                        ListRow {
                            Layout.fillWidth: true
                            row: image.row
                            text: image.text
                        }
                        AppButton {
                            objectName: "ViewerButton"
                            text: qsTr("View")
                            onClicked: PdfReportScreen.OpenViewer(image.index)
                        }
                    }
                }
            }
        }
    }

    // The archive in place of the list panel: the stored reports.
    Rectangle {
        id: archive
        objectName: "PdfBrowserPanel"
        visible: root.explorer.pdfBrowserPanel
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.margin; topMargin: root.belowBar }
        width: 1200
        color: Theme.surface
        radius: Theme.radius

        Flickable {
            id: archiveFlick
            objectName: "PdfScrollviewContent"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: archiveButtons.top; margins: Theme.spacing }
            clip: true
            contentWidth: width
            contentHeight: reports.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: reports
                width: archiveFlick.width
                spacing: 8
                Repeater {
                    model: root.explorer.reports
                    delegate: RowLayout {
                        id: report
                        required property string text
                        required property string icon
                        required property TamrikAbListRow row
                        required property int index
                        objectName: text
                        width: reports.width
                        spacing: Theme.spacing
                        TypeIcon { kind: report.icon }
                        ListRow {
                            Layout.fillWidth: true
                            row: report.row
                            text: report.text
                        }
                        AppButton {
                            objectName: "OpenButton"
                            text: qsTr("Open")
                            onClicked: root.explorer.OpenPdf(report.index)
                        }
                    }
                }
            }
        }
        Label {
            objectName: "NoReports"
            visible: root.explorer.reports.count === 0
            anchors.centerIn: parent
            text: qsTr("No reports yet")
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        RowLayout {
            id: archiveButtons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "ShareButton"
                enabled: root.explorer.reports.anyChecked
                text: qsTr("Mail")
                onClicked: root.explorer.OnShareButtonClicked()
            }
            AppButton {
                objectName: "DeleteButton"
                enabled: root.explorer.reports.anyChecked
                text: qsTr("Delete")
                onClicked: root.explorer.OnDeleteButtonClicked()
            }
        }
    }

    Label {
        objectName: "ReportMessage"
        visible: text !== ""
        anchors { left: browser.right; right: buttons.left; bottom: parent.bottom; margins: Theme.margin }
        wrapMode: Text.Wrap
        text: PdfReportScreen.message !== "" ? PdfReportScreen.message : PdfReportScreen.photo.message
        color: Theme.beyond
        font.pixelSize: Theme.fontBody
    }

    ColumnLayout {
        id: buttons
        anchors { right: parent.right; top: parent.top; margins: Theme.margin; topMargin: root.belowBar + 24 }
        width: 360
        spacing: Theme.spacing
        AppButton {
            objectName: "CreateReportButton"
            visible: !PdfReportScreen.editView && root.inList
            Layout.fillWidth: true
            accent: true
            text: qsTr("Create report")
            onClicked: PdfReportScreen.OnSaveButtonPressed()
        }
        AppButton {
            objectName: "ArchiveButton"
            visible: !PdfReportScreen.editView && root.inList
            Layout.fillWidth: true
            text: qsTr("Archive")
            onClicked: PdfReportScreen.OnArchiveButtonClicked()
        }
        AppButton {
            objectName: "ExitArchiveButton"
            visible: !root.inList
            Layout.fillWidth: true
            iconName: "arrowLeft"
            text: qsTr("Images")
            onClicked: PdfReportScreen.OnExitArchiveButtonClicked()
        }
        AppButton {
            objectName: "PhotoButton"
            visible: !PdfReportScreen.editView && root.inList
            Layout.fillWidth: true
            text: qsTr("Photo")
            onClicked: PdfReportScreen.photo.TakePicture()
        }
        AppButton {
            objectName: "ImportIrButton"
            visible: PdfReportScreen.importIrButton && !PdfReportScreen.editView && root.inList
            Layout.fillWidth: true
            text: qsTr("Import thermal")
            onClicked: PdfReportScreen.OnImportIrButtonPressed()
        }
        AppButton {
            objectName: "EditButton"
            visible: !PdfReportScreen.editView && root.inList
            Layout.fillWidth: true
            text: qsTr("Edit")
            onClicked: PdfReportScreen.OnEditModeButtonClicked()
        }
        AppButton {
            objectName: "DeleteButton"
            visible: PdfReportScreen.editView
            enabled: PdfReportScreen.images.anyChecked
            Layout.fillWidth: true
            text: qsTr("Delete")
            onClicked: PdfReportScreen.RemoveSelctedMeasurements()
        }
        AppButton {
            objectName: "ReturnFromEditButton"
            visible: PdfReportScreen.editView
            Layout.fillWidth: true
            text: qsTr("Done")
            onClicked: PdfReportScreen.OnReturnFromEditModeButtonClicked()
        }
        AppButton {
            objectName: "BackButton"
            visible: !PdfReportScreen.editView && root.inList
            Layout.fillWidth: true
            iconName: "arrowLeft"
            text: qsTr("Back")
            onClicked: PdfReportScreen.OnBackButtonPressed()
        }
    }

    // The logo selection menu: the preview, a picture from the gallery, the edition's
    // logo again, and confirm.
    Rectangle {
        anchors.fill: parent
        visible: root.logo.logoSelectionMenu
        color: Theme.dimmer
        MouseArea { anchors.fill: parent; onClicked: root.logo.CloseLogoSelectionMenu() }
        Rectangle {
            objectName: "LogoSelectionMenu"
            anchors.centerIn: parent
            width: 760
            height: 520
            radius: Theme.radius
            color: Theme.surfaceRaised
            MouseArea { anchors.fill: parent }
            Label {
                id: menuTitle
                anchors { left: parent.left; top: parent.top; margins: Theme.margin }
                text: qsTr("Report logo")
                color: Theme.text
                font.pixelSize: Theme.fontTitle
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: menuTitle.bottom; bottom: menuButtons.top; margins: Theme.margin }
                color: "white"
                radius: Theme.radius
                Image {
                    objectName: "PreviewLogoImage"
                    anchors { fill: parent; margins: Theme.spacing }
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    source: root.logo.previewLogoImage
                }
            }
            RowLayout {
                id: menuButtons
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                spacing: Theme.spacing
                AppButton {
                    objectName: "SelectLogoButton"
                    text: qsTr("Gallery")
                    onClicked: root.logo.OnSelectLogoImageClicked()
                }
                AppButton {
                    objectName: "ResetLogoButton"
                    text: qsTr("Default")
                    onClicked: root.logo.OnResetLogoImage()
                }
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "ConfirmLogoButton"
                    accent: true
                    text: qsTr("Confirm")
                    onClicked: root.logo.OnConfirmLogoImage()
                }
            }
        }
    }

    // The gallery of a desktop: a file dialog of pictures, opened while the pick waits on
    // it; cancelled, nothing is picked.
    FileDialog {
        id: galleryDialog
        objectName: "GalleryDialog"
        title: qsTr("Report logo")
        nameFilters: root.logo.galleryNameFilters
        onAccepted: root.logo.OnGalleryDialogClosed(selectedFile)
        onRejected: root.logo.OnGalleryDialogClosed("")
    }
    Connections {
        target: root.logo
        function onChanged() {
            if (root.logo.galleryDialog && !galleryDialog.visible)
                galleryDialog.open()
        }
    }

    // The thermal pictures to import, over the list.
    Rectangle {
        objectName: "ImageBrowserPanel"
        visible: root.importer.imageBrowserPanel
        anchors.fill: parent
        color: Theme.backdrop
        MouseArea { anchors.fill: parent }
        Flickable {
            id: importFlick
            objectName: "ImportScrollviewContent"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: importButtons.top; margins: Theme.margin }
            clip: true
            contentWidth: width
            contentHeight: thermal.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: thermal
                width: importFlick.width
                spacing: 8
                Repeater {
                    model: root.importer.images
                    delegate: RowLayout {
                        id: ir
                        required property string text
                        required property string icon
                        required property TamrikAbListRow row
                        objectName: text
                        width: thermal.width
                        spacing: Theme.spacing
                        TypeIcon { kind: ir.icon }
                        ListRow {
                            Layout.fillWidth: true
                            row: ir.row
                            text: ir.text
                        }
                    }
                }
            }
        }
        Label {
            objectName: "NoThermalImages"
            visible: root.importer.images.count === 0
            anchors.centerIn: parent
            text: qsTr("No thermal pictures")
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        RowLayout {
            id: importButtons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "CloseImporterButton"
                text: qsTr("Cancel")
                onClicked: root.importer.Hide()
            }
            AppButton {
                objectName: "ImportButton"
                accent: true
                enabled: root.importer.images.anyChecked
                text: qsTr("Import")
                onClicked: root.importer.OnImportButtonClicked()
            }
        }
    }

    // An image full screen.
    Rectangle {
        objectName: "ViewerPanel"
        visible: PdfReportScreen.viewer.viewerPanel
        anchors.fill: parent
        color: Theme.backdrop
        MouseArea { anchors.fill: parent }
        Image {
            objectName: "ViewerImage"
            visible: PdfReportScreen.viewer.pictureShown
            anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.touch + 2 * Theme.margin }
            fillMode: Image.PreserveAspectFit
            asynchronous: false
            cache: false
            source: PdfReportScreen.viewer.picture
        }
        Label {
            objectName: "ViewerName"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
            text: PdfReportScreen.viewer.name
            color: Theme.text
            font.pixelSize: Theme.fontBody
        }
        AppButton {
            objectName: "CloseViewerButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            iconName: "close"
            text: qsTr("Close")
            onClicked: PdfReportScreen.viewer.CloseViewer()
        }
    }

    Rectangle {
        objectName: "StaticWaitImage"
        visible: PdfReportScreen.staticWaitImage
        anchors.fill: parent
        color: Theme.dimmer
        Label {
            anchors.centerIn: parent
            text: qsTr("Writing the report…")
            color: Theme.text
            font.pixelSize: Theme.fontTitle
        }
    }
}
