/*
 * Checks how a Configuration is read from JSON and what it derives from its fields: product name,
 * version tag prefix and package file name. The parsing tests go through FromJson, which gives
 * null for text that is no JSON object and otherwise a configuration where unusable fields keep
 * their defaults. The tests of derived texts fill a Configuration by hand, so they do not depend
 * on parsing. Where log lines are checked, a LogCapture is created before the call that writes
 * them.
 */
#include <gtest/gtest.h>

#include "core/config/BuildConfiguration.h"
#include "platform/Assets.h"
#include "platform/Log.h"

using Build::Configuration;
using Build::ProductId;

TEST(BuildConfiguration, PackagedAssetHasEveryField) {
    const auto bytes = platform::Assets::read("Build/Configuration");
    ASSERT_TRUE(bytes.has_value());
    platform::LogCapture cap;
    const auto c = Configuration::FromJson(*bytes);
    ASSERT_NE(c, nullptr);
    // ZEV and ANDROID are also the defaults, so the two enum comparisons below would pass even if
    // those fields were unreadable; the empty log is what rules that out.
    EXPECT_TRUE(cap.lines().isEmpty()) << cap.lines().join('\n').toStdString();
    EXPECT_EQ(c->ProductId, ProductId::ZEV);
    EXPECT_EQ(c->BuildTarget, Build::BuildTarget::ANDROID);
    EXPECT_FALSE(c->Package.isEmpty());
    EXPECT_FALSE(c->CompanyName.isEmpty());
    EXPECT_FALSE(c->Version.isEmpty());
    EXPECT_FALSE(c->SplashScreenLogo.isEmpty());
    EXPECT_FALSE(c->AppIcon.isEmpty());
    EXPECT_FALSE(c->AdaptiveAppIconBackground.isEmpty());
    EXPECT_FALSE(c->AdaptiveAppIconForeground.isEmpty());
    EXPECT_EQ(c->Scenes, QStringList{"vy_zev"});
}

TEST(BuildConfiguration, ProductNamesAndTags) {
    struct Case {
        ProductId id;
        const char* name;
        const char* tag;
        bool zev;
        bool varo;
    };
    const Case cases[] = {
        {ProductId::ZEV, "Shaft Alignment", "zev", true, false},
        {ProductId::DIZ, "Vertical Shaft Alignment", "diz", false, false},
        {ProductId::ZIRID, "VARO D", "zirid", false, true},
        {ProductId::VARODVERT, "VARO D Vertical", "varodvert", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configuration config;
        config.ProductId = c.id;
        EXPECT_EQ(config.ProductName(), c.name);
        EXPECT_EQ(config.VersionTagPrefix(), c.tag);
        // The two flags are not opposites: DIZ is neither ZEV nor Varo, while ZIRID and VARODVERT
        // both count as Varo.
        EXPECT_EQ(Build::ProductIdExtensions::IsZEV(c.id), c.zev);
        EXPECT_EQ(Build::ProductIdExtensions::IsVaro(c.id), c.varo);
    }
}

TEST(BuildConfiguration, PackageFileName) {
    Configuration config;
    config.CompanyName = "Acme";
    config.ProductId = ProductId::DIZ;
    config.Version = "1.2.3";
    // Spaces in the product name become underscores and hyphens join the three parts. The name is
    // worked out on each call, so the new Version shows up below.
    EXPECT_EQ(config.File(), "Acme-Vertical_Shaft_Alignment-1.2.3.apk");
    config.Version = "1.2.4";  // read-write
    EXPECT_EQ(config.File(), "Acme-Vertical_Shaft_Alignment-1.2.4.apk");
}

TEST(BuildConfiguration, UnknownProductIdHasNoName) {
    Configuration config;
    // VARODVERT is 3, so 4 is the first value after it.
    config.ProductId = static_cast<ProductId>(4);
    platform::LogCapture cap;
    EXPECT_EQ(config.ProductName(), "");
    EXPECT_EQ(config.VersionTagPrefix(), "");
    EXPECT_TRUE(cap.contains("Build configuration: unknown product id 4"));
}

TEST(BuildConfiguration, EnumeratorsByNameOrNumber) {
    struct Case {
        const char* json;
        ProductId id;
        Build::BuildTarget target;
    };
    const Case cases[] = {
        {R"({"ProductId": "DIZ", "BuildTarget": "IOS"})", ProductId::DIZ, Build::BuildTarget::IOS},
        {R"({"ProductId": 3, "BuildTarget": 1})", ProductId::VARODVERT, Build::BuildTarget::IOS},
        {R"({})", ProductId::ZEV, Build::BuildTarget::ANDROID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto config = Configuration::FromJson(c.json);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->ProductId, c.id);
        EXPECT_EQ(config->BuildTarget, c.target);
    }
}

TEST(BuildConfiguration, BadFieldsKeepTheirDefaults) {
    platform::LogCapture cap;
    // Each bad field fails in its own way: an unknown name, a fraction, a number in place of text,
    // and a list with one wrong entry. The list loses only its 3 and keeps "vy_diz".
    const auto c = Configuration::FromJson(
        R"({"ProductId": "zev2", "BuildTarget": 2.5, "Version": 7, "Scenes": ["vy_diz", 3],
            "CompanyName": "Acme"})");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ProductId, ProductId::ZEV);
    EXPECT_EQ(c->BuildTarget, Build::BuildTarget::ANDROID);
    EXPECT_EQ(c->Version, "");
    EXPECT_EQ(c->Scenes, QStringList{"vy_diz"});
    EXPECT_EQ(c->CompanyName, "Acme");
    for (const char* field : {"ProductId", "BuildTarget", "Version", "Scenes"}) {
        EXPECT_TRUE(cap.contains(
            QStringLiteral("Build configuration: bad value of %1, default kept").arg(field)))
            << field;
    }
}

TEST(BuildConfiguration, NotAnObjectGivesNothing) {
    for (const char* json : {"", "[1, 2]", "{\"ProductId\": "}) {
        SCOPED_TRACE(json);
        platform::LogCapture cap;
        EXPECT_EQ(Configuration::FromJson(json), nullptr);
        // The capture is new in each pass, so the count covers this text alone; the assertion also
        // guards the index below.
        ASSERT_EQ(cap.lines().size(), 1);
        EXPECT_TRUE(cap.lines()[0].startsWith("Build configuration is not a JSON object"));
    }
}
