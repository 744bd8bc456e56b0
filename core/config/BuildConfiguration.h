#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/config/ResourceManager.h"

namespace Build {

// The product variant of this build; it picks the workflow and the product's behaviour.
enum class ProductId { ZEV = 0, DIZ = 1, ZIRID = 2, VARODVERT = 3 };

enum class BuildTarget { ANDROID = 0, IOS = 1 };

namespace ProductIdExtensions {
bool IsZEV(::Build::ProductId id);
// The VARO products: ZIRID and VARODVERT.
bool IsVaro(::Build::ProductId id);
}  // namespace ProductIdExtensions

// The packaged build-variant asset "Build/Configuration" (a JSON object with these fields;
// ProductId and BuildTarget by enumerator name or number). Logos and icons are named by
// their asset paths ("Sprites/SplashLogo").
class Configuration : public Asset {
public:
    static constexpr AssetType Type = AssetType::BuildConfiguration;
    AssetType type() const override { return Type; }

    QString Package;
    ::Build::ProductId ProductId = ::Build::ProductId::ZEV;
    QString CompanyName;
    QStringList Scenes;
    QString SplashScreenLogo;
    QString AppIcon;
    QString AdaptiveAppIconBackground;
    QString AdaptiveAppIconForeground;
    ::Build::BuildTarget BuildTarget = ::Build::BuildTarget::ANDROID;
    QString ScriptingDefines;
    QString Version;
    // The maker's web site, opened from the app's info button.
    QString InfoUrl;
    // The cloud work-order service the app talks to unless the user names another.
    QString CloudServerUrl;

    // The product's display name ("Shaft Alignment" for ZEV). Empty, with a log line, for a
    // product id outside the four known ones.
    QString ProductName() const;
    // The product id's name in lower case ("zev").
    QString VersionTagPrefix() const;
    // The installable package's file name: CompanyName-Product_Name-Version.apk.
    QString File() const;

    // Reads the JSON asset. Null, with a log line, when it is not a JSON object; a field of
    // the wrong type or an unknown enumerator keeps its default, with a log line.
    static std::shared_ptr<Configuration> FromJson(const QByteArray& json);
};

}  // namespace Build
