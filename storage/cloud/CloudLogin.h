#pragma once

#include <QtQml/qqmlregistration.h>

#include <QString>

#include "platform/FrameLoop.h"
#include "view/components/TamrikRotator.h"
#include "view/popups/Popup.h"

class WebManager;

namespace Popups {

// The cloud login: the server's address with its scheme, domain, user name and
// password; logs in through the session of the URL formed, or logs out. Shown while the
// model's CloudLoginPopup is ACTIVE.
class CloudLogin : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    Q_PROPERTY(QString domain READ domain WRITE SetDomain NOTIFY textsChanged)
    Q_PROPERTY(QString userName READ userName WRITE SetUserName NOTIFY textsChanged)
    Q_PROPERTY(QString password READ password WRITE SetPassword NOTIFY textsChanged)
    Q_PROPERTY(QString server READ server WRITE SetServer NOTIFY textsChanged)
    Q_PROPERTY(QString serverPlaceholder READ serverPlaceholder NOTIFY textsChanged)
    Q_PROPERTY(bool https READ https NOTIFY textsChanged)
    // Plain HTTP is chosen: the password would travel in the clear.
    Q_PROPERTY(QString httpWarning READ httpWarning NOTIFY textsChanged)
    Q_PROPERTY(bool loginSpinner READ loginSpinner NOTIFY textsChanged)
    Q_PROPERTY(TamrikRotator* rotator READ rotator CONSTANT)
    // What the user must know after a login that stands (an unsuitable server version).
    Q_PROPERTY(QString notice READ notice NOTIFY textsChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY textsChanged)

public:
    static constexpr const char* kHttpPlaceholder = "ServerAddress:4513";

    // web must outlive this.
    CloudLogin(AppModel* model, ScreenDimmer* dimmer, WebManager* web, QObject* parent = nullptr);

    // Follows the popup's state; the toggles and the server field from the server URL.
    void Start() override;

    // Refills the fields from the session: domain and user name from a stored
    // "DOMAIN\name", else the stored password; the server field from the URL.
    Q_INVOKABLE void UpdateTexts();
    Q_INVOKABLE void OnHttpsToggleChanged(bool httpsOn);
    Q_INVOKABLE void LogIn();
    Q_INVOKABLE void LogOut();
    // Closes the popup without logging in.
    Q_INVOKABLE void Close();

    QString domain() const { return domain_; }
    QString userName() const { return userName_; }
    QString password() const { return password_; }
    QString server() const { return server_; }
    QString serverPlaceholder() const { return placeholder_; }
    bool https() const { return https_; }
    QString httpWarning() const;
    bool loginSpinner() const { return spinner_; }
    TamrikRotator* rotator() { return &rotator_; }
    QString notice() const { return notice_; }
    bool loggedIn() const;
    void SetDomain(const QString& text);
    void SetUserName(const QString& text);
    void SetPassword(const QString& text);
    void SetServer(const QString& text);

    // The server URL the log-in button goes to.
    QString FormUrl() const;
    // "DOMAIN\name", or "" when either is empty.
    QString FormUserName() const;

Q_SIGNALS:
    void textsChanged();

protected:
    void OnStateChanged(AppModel::PopupState state) override;

private:
    static platform::Routine CheckIfLoggedIn(QPointer<CloudLogin> popup, QString user,
                                             QString password);
    void UpdatePlaceholder();
    void SetSpinner(bool on);
    QString Prefix() const;

    WebManager* web_;
    QString domain_, userName_, password_, server_, placeholder_, notice_;
    bool https_ = true;
    bool spinner_ = false;
    TamrikRotator rotator_;
    platform::RoutineHandle login_;
};

// No network: the sync or login could not start.
class NoInternetPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
public:
    using Popup::Popup;
    void Start() override { FollowState(&AppModel::OnNoInternetPopupChanged); }
    Q_INVOKABLE void CloseButtonOnClick() {
        model()->SetNoInternetPopup(AppModel::PopupState::INACTIVE);
    }
};

// The service did not accept the login.
class WrongCredentialsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
public:
    using Popup::Popup;
    void Start() override { FollowState(&AppModel::OnWrongCredentialsPopupChanged); }
    Q_INVOKABLE void CloseButtonOnClick() {
        model()->SetWrongCredentialsPopup(AppModel::PopupState::INACTIVE);
    }
};

}  // namespace Popups
