/*
 * Keeps the login form's fields, builds the server URL and the user name from them, and runs the
 * login as a routine that waits for the web session. Setters store a field and emit textsChanged,
 * the one signal behind all changing properties. LogIn starts CheckIfLoggedIn, which reports back
 * through the model's popup states; LogOut and Close stop that routine before anything else.
 * Server text, placeholder and HTTPS toggle depend on each other, so UpdatePlaceholder must follow
 * a change of either of the first and last.
 */
#include "storage/cloud/CloudLogin.h"

#include "platform/Log.h"
#include "platform/NetworkReachability.h"
#include "storage/cloud/WebManager.h"

namespace Popups {

namespace {
const QString kHttp = QStringLiteral("http://");
const QString kHttps = QStringLiteral("https://");
}  // namespace

CloudLogin::CloudLogin(AppModel* model, ScreenDimmer* dimmer, WebManager* web, QObject* parent)
    : Popup(model, dimmer, parent), web_(web) {}

void CloudLogin::Start() {
    FollowState(&AppModel::OnCloudLoginPopupChanged);
    https_ = !web_->CloudUrl().startsWith(kHttp);
    if (https_) {
        server_ = WebManager::DefaultServerAddress();
        placeholder_.clear();
    } else {
        server_.clear();
        placeholder_ = QString::fromLatin1(kHttpPlaceholder);
    }
    Q_EMIT textsChanged();
}

void CloudLogin::OnStateChanged(AppModel::PopupState state) {
    // Cleared on opening, so the notice of an earlier login does not show up again.
    if (state == AppModel::PopupState::ACTIVE)
        notice_.clear();
    ShowOrHide(state);
    Q_EMIT textsChanged();
}

QString CloudLogin::Prefix() const {
    return https_ ? kHttps : kHttp;
}

QString CloudLogin::httpWarning() const {
    return https_ ? QString()
                  : tr("Plain HTTP sends your user name and password unencrypted. Use HTTPS "
                       "unless this network is your own.");
}

bool CloudLogin::loggedIn() const {
    return web_->Session().IsUserLogged();
}

void CloudLogin::UpdateTexts() {
    const WebManager::WebSession& session = web_->Session();
    const QStringList pieces = session.GetUserName().split(u'\\');
    // "DOM\ann" fills domain and user name and leaves the password field alone; a name without a
    // backslash gives one piece and takes the other branch.
    if (pieces.size() >= 2) {
        domain_ = pieces[0];
        userName_ = pieces[1];
    } else {
        password_ = session.GetPassword();
    }
    const QString url = web_->CloudUrl();
    const qsizetype scheme = url.indexOf(QStringLiteral("://"));
    server_ = scheme < 0 ? url : url.mid(scheme + 3);
    UpdatePlaceholder();
    Q_EMIT textsChanged();
}

void CloudLogin::UpdatePlaceholder() {
    if (!server_.isEmpty())
        placeholder_.clear();
    else
        placeholder_ =
            https_ ? WebManager::DefaultServerAddress() : QString::fromLatin1(kHttpPlaceholder);
}

void CloudLogin::OnHttpsToggleChanged(bool httpsOn) {
    https_ = httpsOn;
    UpdatePlaceholder();
    Q_EMIT textsChanged();
}

void CloudLogin::SetDomain(const QString& text) {
    domain_ = text;
    Q_EMIT textsChanged();
}

void CloudLogin::SetUserName(const QString& text) {
    userName_ = text;
    Q_EMIT textsChanged();
}

void CloudLogin::SetPassword(const QString& text) {
    password_ = text;
    Q_EMIT textsChanged();
}

void CloudLogin::SetServer(const QString& text) {
    server_ = text;
    UpdatePlaceholder();
    Q_EMIT textsChanged();
}

QString CloudLogin::FormUrl() const {
    if (server_.startsWith(kHttp) || server_.startsWith(kHttps))
        return server_;
    // With HTTPS on, an empty field means the default address, which UpdatePlaceholder has put
    // into placeholder_.
    if (server_.isEmpty() && https_)
        return Prefix() + placeholder_;
    return Prefix() + server_;
}

QString CloudLogin::FormUserName() const {
    if (domain_.isEmpty() || userName_.isEmpty())
        return {};
    return domain_ + u'\\' + userName_;
}

void CloudLogin::LogIn() {
    // A second press while a login is running does nothing.
    if (login_.isRunning())
        return;
    // Must come before the routine starts, since that logs in through the session web_ holds then.
    // It also precedes the network check, so the address is taken over even when offline.
    web_->UpdateCloudUrl(FormUrl());
    if (!platform::NetworkReachability::instance().IsReachable()) {
        model()->SetCloudLoginPopup(AppModel::PopupState::INACTIVE);
        model()->SetNoInternetPopup(AppModel::PopupState::ACTIVE);
        return;
    }
    login_ = platform::FrameLoop::instance().start(
        CheckIfLoggedIn(QPointer<CloudLogin>(this), FormUserName(), password_), this);
}

// Waits for the session's own login routine, so the popup and the session never
// disagree on whether the user is logged in.
platform::Routine CloudLogin::CheckIfLoggedIn(QPointer<CloudLogin> popup, QString user,
                                              QString password) {
    popup->SetSpinner(true);
    // Popup and session are both held by QPointer because either may be destroyed during the wait;
    // user and password are passed by value so that they live as long as the routine.
    QPointer<WebManager::WebSession> session(&popup->web_->Session());
    co_await Tamrik::MobileApp::Core::WebSessionBase::LoginUser(
        QPointer<Tamrik::MobileApp::Core::WebSessionBase>(session.data()), user, password);
    if (!popup)
        co_return;
    popup->SetSpinner(false);
    // A session that has vanished counts as not logged in.
    const bool logged = session && session->IsUserLogged();
    if (logged && !session->IsVersionCompatible()) {
        // The login stands, but nothing will be fetched or sent: the user must know why.
        platform::Log::warning(lcCloud(),
                               QStringLiteral("Current server version is not compatible with "
                                              "this app version. Please update the app."));
        popup->notice_ = session->DisplayBadAPIControllerVersion();
        Q_EMIT popup->textsChanged();
        // Leaves the popup open so that the notice can be read.
        co_return;
    }
    Q_EMIT popup->textsChanged();
    // Closes this popup before the wrong-credentials one opens.
    popup->model()->SetCloudLoginPopup(AppModel::PopupState::INACTIVE);
    if (!logged)
        popup->model()->SetWrongCredentialsPopup(AppModel::PopupState::ACTIVE);
}

void CloudLogin::SetSpinner(bool on) {
    spinner_ = on;
    rotator_.SetEnabled(on);
    Q_EMIT textsChanged();
}

void CloudLogin::LogOut() {
    login_.stop();
    // A stopped routine no longer reaches its own SetSpinner(false), so the spinner is switched
    // off here.
    SetSpinner(false);
    web_->Session().LogoutUser();
    // Has to follow LogoutUser, as it refills the fields from what the session then holds.
    UpdateTexts();
    model()->SetCloudLoginPopup(AppModel::PopupState::INACTIVE);
}

void CloudLogin::Close() {
    login_.stop();
    SetSpinner(false);
    model()->SetCloudLoginPopup(AppModel::PopupState::INACTIVE);
}

}  // namespace Popups
