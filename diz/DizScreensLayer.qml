import QtQuick
import ShaftAlign.View
import ShaftAlign.Diz

// The vertical workflow's screens over the 3D view, beneath the keypad and the popups;
// each is made the first time it shows.
Item {
    id: root

    FirstUseLoader {
        anchors.fill: parent
        needed: ReviewScreen !== null && ReviewScreen.reviewPanel
        sourceComponent: Component { ReviewPanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: SampleScreen !== null && SampleScreen.samplePanel
        sourceComponent: Component { SamplePanel {} }
    }
}
