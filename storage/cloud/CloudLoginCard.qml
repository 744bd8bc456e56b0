import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ShaftAlign.View
import ShaftAlign.Storage

// The cloud login: the server with its scheme, domain, user name and masked password.
PopupCard {
    id: login
    objectName: "CloudLogin"
    // The popup this card shows, set as the card is made.
    property CloudLogin p: null
    popup: p
    title: qsTr("Cloud login")
    iconName: "info"
    closable: true
    onCloseClicked: login.p.Close()

    component Field: TextField {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        font.pixelSize: Theme.fontBody + 2
    }

    // Nothing is changed while a login is under way.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        enabled: !login.p.loginSpinner
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ToggleRow {
                objectName: "HttpsToggle"
                Layout.fillWidth: true
                text: "HTTPS"
                exclusive: true
                checked: login.p.https
                onToggled: login.p.OnHttpsToggleChanged(true)
            }
            ToggleRow {
                objectName: "HttpToggle"
                Layout.fillWidth: true
                text: "HTTP"
                exclusive: true
                checked: !login.p.https
                onToggled: login.p.OnHttpsToggleChanged(false)
            }
        }
        Field {
            objectName: "serverField"
            text: login.p.server
            placeholderText: login.p.serverPlaceholder
            onTextEdited: login.p.server = text
        }
        Text {
            objectName: "HttpWarning"
            Layout.fillWidth: true
            visible: text !== ""
            text: login.p.httpWarning
            color: Theme.caution
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Field {
                objectName: "Domain"
                placeholderText: qsTr("Domain")
                text: login.p.domain
                onTextEdited: login.p.domain = text
            }
            Field {
                objectName: "UserName"
                placeholderText: qsTr("User name")
                text: login.p.userName
                onTextEdited: login.p.userName = text
            }
        }
        Field {
            objectName: "Password"
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            text: login.p.password
            onTextEdited: login.p.password = text
        }
    }
    Text {
        objectName: "LoginNotice"
        Layout.fillWidth: true
        visible: text !== ""
        text: login.p.notice
        color: Theme.caution
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
    }
    buttons: [
        Spinner {
            objectName: "LoginSpinner"
            visible: login.p.loginSpinner
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            rotator: login.p.rotator
        },
        AppButton {
            objectName: "LogOutButton"
            text: qsTr("Log out")
            visible: login.p.loggedIn
            enabled: !login.p.loginSpinner
            onClicked: login.p.LogOut()
        },
        AppButton {
            objectName: "LogInButton"
            text: qsTr("Log in")
            accent: true
            enabled: !login.p.loginSpinner
            onClicked: login.p.LogIn()
        }
    ]
}
