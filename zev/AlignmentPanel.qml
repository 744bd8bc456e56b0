import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The live alignment (view ALIGNMENT) over the alignment camera's picture: the angle and
// offset boxes of the plane shown (A1 and A2 with a spacer shaft), coloured by the
// tolerance, the foot corrections with their arrows, the check mark and the next steps.
// In the dual view the side view fills the upper half and the top view the lower half,
// each with its foot texts. AlignmentScreen decides what shows and what each text reads.
Item {
    id: root
    objectName: "AlignmentPanel"
    visible: AlignmentScreen.alignmentPanel

    // Whether the screen's map of shown objects names this one.
    function has(shown, name) { return shown[name] === true }

    // A live tolerance box, filled by the screen under its objectName.
    component LiveBox: ToleranceBox {
        values: objectName ? AlignmentScreen.box(objectName) : null
    }

    // One arrow of a set, shown while the set's index is its own.
    component Arrow: Text {
        property int shownIndex
        property int own
        objectName: AlignmentScreen.arrowNames[own]
        anchors.centerIn: parent
        visible: shownIndex === own
        text: AlignmentScreen.arrowGlyphs[own]
        color: Theme.accent
        font.pixelSize: [28, 40, 56][own % 3]
    }
    // A foot's six arrows (+1, +2, +3, -1, -2, -3: small to large, positive first).
    component ArrowSet: Item {
        id: set
        property int shownIndex: AlignmentScreen.arrows[objectName] !== undefined
                                 ? AlignmentScreen.arrows[objectName] : -1
        width: 80
        height: 64
        Arrow { own: 0; shownIndex: set.shownIndex }
        Arrow { own: 1; shownIndex: set.shownIndex }
        Arrow { own: 2; shownIndex: set.shownIndex }
        Arrow { own: 3; shownIndex: set.shownIndex }
        Arrow { own: 4; shownIndex: set.shownIndex }
        Arrow { own: 5; shownIndex: set.shownIndex }
    }
    // A warning mark, shown while the screen shows it.
    component Mark: Text {
        visible: AlignmentScreen.shown[objectName] === true
        color: Theme.caution
        font.pixelSize: Theme.fontSmall
    }

    // A foot's correction text (no tolerance colour) with its arrows beneath, standing
    // just under its foot at place.
    component FootText: Item {
        id: foot
        property string name
        property string arrowSet
        property string title
        property point place
        // In the dual view: the upper half's (side view) text rather than the lower's.
        property bool upper: false
        property ResultErrorBox values: AlignmentScreen.box(name)
        // The units' readouts take the lower left corner (two boxes of 230 and their
        // spacing, LiveValuesLayer.qml): a text under a foot drawn there keeps right of them.
        readonly property real readoutsRight: 2 * Theme.margin + 2 * 230 + Theme.spacing
        width: column.width
        height: column.height
        // The foot's place is projected in the window's pixels.
        x: Math.max(place.x / Theme.scale - width / 2, readoutsRight)
        // The dual view's halves are drawn through their own cameras: each text keeps to
        // the bottom of its half.
        // The holder fills the panel.
        readonly property real screenHeight: parent ? parent.height : 0
        y: AlignmentScreen.isDualViewActive
           ? (foot.upper ? foot.screenHeight / 2 - height - 16 : foot.screenHeight - height - 96)
           : place.y / Theme.scale + 8
        visible: values !== null && values.shown
        // Dark beneath, so the text reads over the machine from the top too.
        Rectangle {
            anchors { fill: parent; margins: -6 }
            radius: Theme.radius
            color: "#99232a32"
        }
        Column {
            id: column
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: foot.title
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Text {
                objectName: foot.name
                anchors.horizontalCenter: parent.horizontalCenter
                text: foot.values ? foot.values.text : ""
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 8
                font.family: Theme.numeralFamily
            }
            ArrowSet {
                objectName: foot.arrowSet
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    // One orientation's boxes; the turned one carries the "Flipped" names.
    component AlignArea: Row {
        id: area
        property string suffix
        spacing: Theme.spacing
        LiveBox { objectName: "HorizontalAngle" + area.suffix; title: qsTr("Angle, horizontal") }
        LiveBox { objectName: "HorizontalOffset" + area.suffix; title: qsTr("Offset, horizontal") }
        LiveBox { objectName: "VerticalAngle" + area.suffix; title: qsTr("Angle, vertical") }
        LiveBox { objectName: "VerticalOffset" + area.suffix; title: qsTr("Offset, vertical") }
        LiveBox { objectName: "HorizontalAngle1SS" + area.suffix; title: qsTr("Angle 1, horizontal") }
        LiveBox { objectName: "HorizontalAngle2SS" + area.suffix; title: qsTr("Angle 2, horizontal") }
        LiveBox { objectName: "VerticalAngle1SS" + area.suffix; title: qsTr("Angle 1, vertical") }
        LiveBox { objectName: "VerticalAngle2SS" + area.suffix; title: qsTr("Angle 2, vertical") }
    }

    // The foot texts and arrows of one orientation, each under its foot; the vertical
    // holder (the dual view's side view) has the dual-view arrow sets.
    component FeetHolder: Item {
        id: holder
        property string suffix
        property bool vertical: false
        anchors.fill: parent
        FootText {
            name: (holder.vertical ? "VerticalFootFront" : "HorizontalFootFront") + holder.suffix
            arrowSet: holder.vertical ? "DualViewFootFrontArrowsHolder" : "FootFrontArrowsHolder" + holder.suffix
            title: qsTr("Front foot")
            place: AlignmentScreen.frontFootPlace
            upper: holder.vertical
        }
        FootText {
            name: (holder.vertical ? "VerticalFootRear" : "HorizontalFootRear") + holder.suffix
            arrowSet: holder.vertical ? "DualViewFootRearArrowsHolder" : "FootRearArrowsHolder" + holder.suffix
            title: qsTr("Rear foot")
            place: AlignmentScreen.rearFootPlace
            upper: holder.vertical
        }
    }

    // Between the dual view's side view above and top view beneath.
    Rectangle {
        objectName: "dividerLine"
        visible: root.has(AlignmentScreen.shown, "dividerLine")
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 4
        color: Theme.outline
    }

    // The controls the multiple-feet overlay takes the place of.
    Item {
        objectName: "RegularUIHolder"
        anchors.fill: parent
        visible: root.has(AlignmentScreen.shown, "RegularUIHolder")

        Item {
            objectName: "AlignInfo"
            visible: root.has(AlignmentScreen.shown, "AlignInfo")
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
            width: plainBoxes.width
            height: plainBoxes.height
            AlignArea { id: plainBoxes }
        }
        Item {
            objectName: "AlignInfoFlipped"
            visible: root.has(AlignmentScreen.shown, "AlignInfoFlipped")
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
            width: turnedBoxes.width
            height: turnedBoxes.height
            AlignArea { id: turnedBoxes; suffix: "Flipped" }
        }

        FeetHolder {
            objectName: "FeetInfoHolder_Horizontal"
            visible: root.has(AlignmentScreen.shown, "FeetInfoHolder_Horizontal")
        }
        FeetHolder {
            objectName: "FeetInfoHolder_HorizontalFlipped"
            suffix: "Flipped"
            visible: root.has(AlignmentScreen.shown, "FeetInfoHolder_HorizontalFlipped")
        }
        FeetHolder {
            objectName: "FeetInfoHolder_Vertical"
            vertical: true
            visible: root.has(AlignmentScreen.shown, "FeetInfoHolder_Vertical")
        }
        FeetHolder {
            objectName: "FeetInfoHolder_VerticalFlipped"
            vertical: true
            suffix: "Flipped"
            visible: root.has(AlignmentScreen.shown, "FeetInfoHolder_VerticalFlipped")
        }

        // The check mark sits lower in the side view, beneath the coupling.
        Item {
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
                bottomMargin: AlignmentScreen.viewPos === "SideView" ? 150 : 210
            }
            width: 160
            height: 160
            Text {
                objectName: "AlignmentFinishedCheckmark"
                anchors.centerIn: parent
                visible: !AlignmentScreen.flipped && root.has(AlignmentScreen.shown, "AlignmentFinishedCheckmark")
                text: "\u2714"
                color: Theme.within
                font.pixelSize: 96
            }
            Text {
                objectName: "AlignmentFinishedCheckmarkFlipped"
                anchors.centerIn: parent
                visible: AlignmentScreen.flipped && root.has(AlignmentScreen.shown, "AlignmentFinishedCheckmarkFlipped")
                text: "\u2714"
                color: Theme.within
                font.pixelSize: 96
            }
        }
    }
    // The dual view's second check mark, in the side view above.
    Text {
        objectName: "AlignmentFinishedCheckmark_DualView"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 24 }
        visible: root.has(AlignmentScreen.shown, "AlignmentFinishedCheckmark_DualView")
        text: "\u2714"
        color: Theme.within
        font.pixelSize: 72
    }

    Column {
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 96 }
        spacing: Theme.spacing
        Text {
            objectName: "WoSymbol"
            visible: root.has(AlignmentScreen.shown, "WoSymbol")
            text: qsTr("Work order")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "MotorSymbol"
            visible: root.has(AlignmentScreen.shown, "MotorSymbol")
            text: qsTr("Machine")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "TargetValuesIcon"
            visible: root.has(AlignmentScreen.shown, "TargetValuesIcon")
            text: qsTr("Target values")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
    }

    // The unit stands in the other plane's position than the one shown.
    Rectangle {
        objectName: "TwoAxWarnPopupComponent"
        visible: root.has(AlignmentScreen.shown, "TwoAxWarnPopupComponent")
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 96 }
        width: 340
        height: warning.height + 2 * Theme.margin
        radius: Theme.radius
        color: "#cc232a32"
        border.color: Theme.caution
        border.width: 2
        Column {
            id: warning
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.spacing
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("The unit stands in the other plane's position.")
                color: Theme.text
                font.pixelSize: Theme.fontBody
            }
            Mark { objectName: "badDirectionWarningSingleVert"; text: qsTr("Turn the unit to 12 o'clock") }
            Mark { objectName: "badDirectionWarningSingleFlippedVert"; text: qsTr("Turn the unit to 12 o'clock") }
            Mark { objectName: "badDirectionWarningSingleHor"; text: qsTr("Turn the unit to 3 or 9 o'clock") }
            Mark { objectName: "badDirectionWarningSingleFlippedHor"; text: qsTr("Turn the unit to 3 or 9 o'clock") }
            AppButton {
                objectName: "TwoAxWarnDismissButton"
                text: qsTr("Dismiss")
                onClicked: AlignmentScreen.OnTwoAxWarnPopupDismissed()
            }
        }
    }

    // Right-aligned, in two rows: the live value boxes take the lower left corner. The
    // view's choices above, the steps to other screens beneath.
    Column {
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        Row {
            anchors.right: parent.right
            spacing: Theme.spacing
            AppButton {
                objectName: "dualViewButton"
                visible: root.has(AlignmentScreen.shown, "dualViewButton")
                text: AlignmentScreen.isDualViewActive ? qsTr("Single view") : qsTr("Dual view")
                onClicked: AlignmentScreen.OnDualViewButtonPressed()
            }
            AppButton {
                objectName: "FlipViewButton"
                visible: root.has(AlignmentScreen.shown, "FlipViewButton") && root.has(AlignmentScreen.shown, "RegularUIHolder")
                text: qsTr("Other plane")
                onClicked: AlignmentScreen.OnFlipViewButtonPressed()
            }
            AppButton {
                objectName: "InclinometerButton"
                text: AlignmentScreen.inclinometer ? qsTr("Inclinometer on") : qsTr("Inclinometer off")
                onClicked: AlignmentScreen.ToggleInclinometerState()
            }
        }
        Row {
            anchors.right: parent.right
            spacing: Theme.spacing
            AppButton {
                objectName: "RemeasureButton"
                visible: root.has(AlignmentScreen.shown, "RemeasureButton")
                text: qsTr("Remeasure")
                onClicked: AlignmentScreen.OnRemeasureButtonPressed()
            }
            AppButton {
                objectName: "RemeasureButtonGuided"
                visible: root.has(AlignmentScreen.shown, "RemeasureButtonGuided")
                accent: true
                text: qsTr("Remeasure")
                onClicked: AlignmentScreen.OnRemeasureButtonPressed()
            }
            AppButton {
                objectName: "ConfigurationButton"
                text: qsTr("Configuration")
                onClicked: AlignmentScreen.OnConfigurationButtonPressed()
            }
            AppButton {
                objectName: "FeetlockButton"
                visible: root.has(AlignmentScreen.shown, "FeetlockButton")
                text: qsTr("Feet lock")
                onClicked: AlignmentScreen.OnFeetLockButtonPressed()
            }
            AppButton {
                objectName: "MultipleFeetButton"
                visible: root.has(AlignmentScreen.shown, "MultipleFeetButton")
                text: qsTr("Foot pairs")
                onClicked: AlignmentScreen.OpenMultipleFeet()
            }
        }
    }

    MultipleFeetResultPanel { anchors.fill: parent }

    MultipleFeetMenu {
        objectName: "multipleFeetMenu"
        visible: root.has(AlignmentScreen.shown, "multipleFeetMenu")
        anchors.centerIn: parent
        toggles: MultipleFeetOverlay.toggles
        onToggled: (index, on) => MultipleFeetOverlay.SetToggle(index, on)
        onConfirmed: MultipleFeetOverlay.CloseMultipleFeet()
        onBack: AlignmentScreen.OnMultiFeetBackButtonPressed()
    }

    // The curtain a dual-view flip turns the screen behind.
    Rectangle {
        objectName: "fadeScreenImage"
        visible: AlignmentScreen.fadeScreenImage
        anchors.fill: parent
        color: "black"
        opacity: AlignmentScreen.fadeAlpha
    }
}
