#include "core/config/BuildConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <optional>

#include "platform/Log.h"

namespace Build {

namespace {

// By ProductId number.
constexpr std::array<const char*, 4> kProductIds = {"ZEV", "DIZ", "ZIRID", "VARODVERT"};
constexpr std::array<const char*, 4> kProductNames = {"Shaft Alignment", "Vertical Shaft Alignment",
                                                      "VARO D", "VARO D Vertical"};
constexpr std::array<const char*, 2> kTargets = {"ANDROID", "IOS"};

std::optional<std::size_t> productIndex(::Build::ProductId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kProductIds.size() ? std::optional(i) : std::nullopt;
}

void logField(const QString& field) {
    platform::Log::warning(
        lcCore(), QStringLiteral("Build configuration: bad value of %1, default kept").arg(field));
}

void readString(const QJsonObject& o, const char* field, QString& out) {
    const QJsonValue v = o.value(QLatin1String(field));
    if (v.isUndefined())
        return;
    if (v.isString())
        out = v.toString();
    else
        logField(QLatin1String(field));
}

// An enumerator by name, or by its number.
template <std::size_t N>
std::optional<int> readEnum(const QJsonObject& o, const char* field,
                            const std::array<const char*, N>& names) {
    const QJsonValue v = o.value(QLatin1String(field));
    if (v.isUndefined())
        return std::nullopt;
    if (v.isString()) {
        for (std::size_t i = 0; i < N; ++i) {
            if (v.toString() == QLatin1String(names[i]))
                return int(i);
        }
    } else if (v.isDouble()) {
        const double d = v.toDouble();
        if (d >= 0 && d < double(N) && d == int(d))
            return int(d);
    }
    logField(QLatin1String(field));
    return std::nullopt;
}

}  // namespace

namespace ProductIdExtensions {

bool IsZEV(::Build::ProductId id) {
    return id == ::Build::ProductId::ZEV;
}

bool IsVaro(::Build::ProductId id) {
    return id == ::Build::ProductId::ZIRID || id == ::Build::ProductId::VARODVERT;
}

}  // namespace ProductIdExtensions

QString Configuration::ProductName() const {
    if (const auto i = productIndex(ProductId))
        return QString::fromLatin1(kProductNames[*i]);
    platform::Log::error(lcCore(), QStringLiteral("Build configuration: unknown product id %1")
                                       .arg(static_cast<int>(ProductId)));
    return {};
}

QString Configuration::VersionTagPrefix() const {
    const auto i = productIndex(ProductId);
    return i ? QString::fromLatin1(kProductIds[*i]).toLower() : QString();
}

QString Configuration::File() const {
    QString product = ProductName();
    product.replace(u' ', u'_');
    return CompanyName + u'-' + product + u'-' + Version + QStringLiteral(".apk");
}

std::shared_ptr<Configuration> Configuration::FromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject()) {
        platform::Log::error(lcCore(),
                             QStringLiteral("Build configuration is not a JSON object: %1")
                                 .arg(error.errorString()));
        return nullptr;
    }
    const QJsonObject o = doc.object();
    auto c = std::make_shared<Configuration>();
    readString(o, "Package", c->Package);
    if (const auto id = readEnum(o, "ProductId", kProductIds))
        c->ProductId = static_cast<::Build::ProductId>(*id);
    readString(o, "CompanyName", c->CompanyName);
    const QJsonValue scenes = o.value(QLatin1String("Scenes"));
    if (scenes.isArray()) {
        for (const QJsonValue& s : scenes.toArray()) {
            if (s.isString())
                c->Scenes << s.toString();
            else
                logField(QStringLiteral("Scenes"));
        }
    } else if (!scenes.isUndefined()) {
        logField(QStringLiteral("Scenes"));
    }
    readString(o, "SplashScreenLogo", c->SplashScreenLogo);
    readString(o, "AppIcon", c->AppIcon);
    readString(o, "AdaptiveAppIconBackground", c->AdaptiveAppIconBackground);
    readString(o, "AdaptiveAppIconForeground", c->AdaptiveAppIconForeground);
    if (const auto target = readEnum(o, "BuildTarget", kTargets))
        c->BuildTarget = static_cast<::Build::BuildTarget>(*target);
    readString(o, "ScriptingDefines", c->ScriptingDefines);
    readString(o, "Version", c->Version);
    readString(o, "InfoUrl", c->InfoUrl);
    readString(o, "CloudServerUrl", c->CloudServerUrl);
    return c;
}

}  // namespace Build
