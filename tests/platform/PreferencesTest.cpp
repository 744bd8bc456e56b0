/*
 * Checks the two preference stores, the rule for names that may be stored, and the lookup of
 * packaged assets. Both stores return the caller's default when a key is missing or holds the
 * other type. The in-memory one counts its saves, while the settings one is reopened on the same
 * file to show that values persist.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Assets.h"
#include "platform/Preferences.h"

using namespace platform;

TEST(Preferences, MemoryStoreKeepsTypesApartAndSavesOnEveryWrite) {
    MemoryPreferences p;
    p.SetInt("a", 3);
    p.SetString("b", "x");
    EXPECT_EQ(p.GetInt("a"), 3);
    // The key exists but holds an int, so the string getter answers with its default and does not
    // convert.
    EXPECT_EQ(p.GetString("a", "def"), "def");
    EXPECT_EQ(p.GetInt("b", 7), 7);
    EXPECT_EQ(p.GetString("b"), "x");
    p.DeleteKey("a");
    EXPECT_FALSE(p.HasKey("a"));
    // Two writes and one delete; reads do not count.
    EXPECT_EQ(p.saveCount(), 3);
}

TEST(Preferences, SettingsStoreRoundTripsThroughTheFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("prefs.ini");
    {
        SettingsPreferences p(ini);
        p.SetInt("key_tolerance", 2);
        p.SetString("key_serialno", "QX-M7-10007;QX-S7-10008");
        p.SetString("switch", "s");
        p.SetInt("switch", 5);  // a key keeps only its last type
    }
    // The first store was destroyed at the closing brace, so these values come through the file.
    SettingsPreferences p(ini);
    EXPECT_EQ(p.GetInt("key_tolerance"), 2);
    EXPECT_EQ(p.GetString("key_serialno"), "QX-M7-10007;QX-S7-10008");
    EXPECT_EQ(p.GetInt("switch"), 5);
    EXPECT_EQ(p.GetString("switch", "none"), "none");
    EXPECT_FALSE(p.HasKey("missing"));
    EXPECT_EQ(p.GetInt("missing", -4), -4);
}

TEST(Paths, UnsafeNamesAreRefused) {
    // Format characters (bidirectional overrides and isolates, zero-width marks, the
    // byte-order mark, tags) would show a name other than the one stored.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x", "x..", "a\nb", "Run\u202Etxt.exe",
                            "\u2066Run", "Ru\u200Bn", "Run\uFEFF", "Run\U000E0041"}) {
        EXPECT_FALSE(Paths::isSafeName(QString::fromUtf8(bad))) << bad;
    }
    for (const char* good :
         {"Pump 3", "M-01_a", "machine.data", "Ölpumpe \u00E9", "P \U0001F600"}) {
        // Spaces, single dots, accents and characters beyond the basic plane remain allowed.
        EXPECT_TRUE(Paths::isSafeName(QString::fromUtf8(good))) << good;
    }
}

TEST(Assets, PackagedAssetIsFoundWithoutItsExtension) {
    EXPECT_TRUE(Assets::exists("Build/Configuration"));
    EXPECT_FALSE(Assets::exists("Build/Nothing"));
    EXPECT_FALSE(Assets::exists("../Build/Configuration"));
    auto bytes = Assets::read("Build/Configuration");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->contains("ProductId"));
}
