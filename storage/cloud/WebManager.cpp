#include "storage/cloud/WebManager.h"

#include <QUrl>

#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

// A URL the client can talk to: http or https with a host.
std::optional<QUrl> Parse(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return std::nullopt;
    return url;
}

}  // namespace

WebManager::WebManager(QString initialUrl, Tamrik::MobileApp::Core::HttpClient::Options options,
                       QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    const platform::Preferences& prefs = platform::Preferences::instance();
    const QString key = QString::fromLatin1(kCloudUrlKey);
    if (initialUrl.isEmpty())
        initialUrl = DefaultServerUrl();
    cloudUrl_ = prefs.HasKey(key) ? prefs.GetString(key) : initialUrl;
    MakeSession(Parse(cloudUrl_).value_or(QUrl(DefaultServerUrl())));
}

WebManager::~WebManager() = default;

QString WebManager::DefaultServerUrl() {
    const auto config = ResourceManager().GetOrLoadBuildConfiguration();
    return config->CloudServerUrl;
}

QString WebManager::DefaultServerAddress() {
    const QUrl url(DefaultServerUrl());
    return url.port() < 0 ? url.host() : url.host() + u':' + QString::number(url.port());
}

void WebManager::MakeSession(const QUrl& url) {
    session_ = std::make_unique<WebSession>(
        std::make_unique<Tamrik::MobileApp::AlignmentClient::Client>(url, options_));
    connect(session_.get(), &WebSession::userChanged, this, &WebManager::sessionChanged);
    Q_EMIT sessionChanged();
}

void WebManager::UpdateCloudUrl(const QString& url) {
    const QString text = url.size() < 2 ? DefaultServerUrl() : url;
    cloudUrl_ = text;
    const std::optional<QUrl> parsed = Parse(text);
    if (!parsed) {
        MakeSession(QUrl(DefaultServerUrl()));
        return;
    }
    MakeSession(*parsed);
    platform::Log::info(lcCloud(), QStringLiteral("yrp- cloud: WebManager.UpdateCloudUrl(url = ") +
                                       url + QStringLiteral("), successfully updated!"));
    platform::Preferences::instance().SetString(QString::fromLatin1(kCloudUrlKey), text);
}
