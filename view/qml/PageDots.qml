pragma ComponentBehavior: Bound
import QtQuick
import ShaftAlign.View

// The page dots of a scroll view, the dot of the page in view filled.
Row {
    id: root
    property TamrikScrollbar scrollbar: null
    spacing: 12
    Repeater {
        model: root.scrollbar ? root.scrollbar.dotCount : 0
        Rectangle {
            required property int index
            width: 16
            height: 16
            radius: 8
            color: index === root.scrollbar.filledDot ? Theme.text : "transparent"
            border.width: 2
            border.color: Theme.text
        }
    }
}
