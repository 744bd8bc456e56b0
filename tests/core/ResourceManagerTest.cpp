/*
 * Follows asset requests through ResourceManager: a name and its folder form a path, the cache for
 * the asset type is tried first, and the loader is asked only on a miss. Most tests put a
 * recording loader behind the manager, so the number of loads tells a cache hit from a fresh load.
 * The caches are shared by all managers in the process, and the tests that count entries need them
 * empty at the start. The build configuration takes a separate route with a fallback, and the last
 * test reads the packaged assets through the default loader.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "platform/Log.h"

namespace {

// Serves assets from a table by path and records every call.
class FakeLoader : public ResourceManager::IResourceLoader {
public:
    // A path missing from this table loads as null, which is how the tests play a failed load.
    std::map<QString, std::shared_ptr<Asset>> assets;
    // Keeps order and repeats, so loading one path twice leaves two entries.
    QStringList loads;
    std::vector<std::shared_ptr<Asset>> unloads;

    // The requested type is ignored, which lets a test serve a sprite where a texture was asked
    // for. Declaring this override hides the other LoadAsset overloads of the base, hence the
    // using-declaration below.
    std::shared_ptr<Asset> LoadAsset(AssetType, const QString& path) override {
        loads << path;
        const auto it = assets.find(path);
        return it == assets.end() ? nullptr : it->second;
    }
    void UnloadAsset(const std::shared_ptr<Asset>& asset) override { unloads.push_back(asset); }
    using IResourceLoader::LoadAsset;
};

class ResourceManagerTest : public ::testing::Test {
protected:
    // Must stay above manager: members are initialised in order of declaration, and manager is
    // built from this pointer.
    std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
    ResourceManager manager{loader};
};

}  // namespace

TEST_F(ResourceManagerTest, SecondRequestIsServedFromTheCache) {
    auto logo = std::make_shared<SpriteAsset>();
    loader->assets["Sprites/Logo"] = logo;
    EXPECT_EQ(manager.GetOrLoadSprite("Logo"), logo);
    EXPECT_EQ(manager.GetOrLoadSprite("Logo"), logo);
    // Caches are process-wide: another manager finds it too.
    ResourceManager other{loader};
    EXPECT_EQ(other.GetOrLoadSprite("Logo"), logo);
    // Three requests through two managers, but a single load.
    EXPECT_EQ(loader->loads, QStringList{"Sprites/Logo"});
}

TEST_F(ResourceManagerTest, MissingAssetIsNotCachedAndLoadedAgain) {
    EXPECT_EQ(manager.GetOrLoadSprite("Nothing"), nullptr);
    EXPECT_EQ(manager.GetOrLoadSprite("Nothing"), nullptr);
    EXPECT_EQ(loader->loads, (QStringList{"Sprites/Nothing", "Sprites/Nothing"}));
    // The failed load leaves no null entry behind, which is why the second request reaches the
    // loader again.
    EXPECT_TRUE(ResourceManager::GetCacheFromType<SpriteAsset>()->empty());
}

// Both assets share one type and so one cache, which means the key has to include the folder. The
// third request gets the first asset back without a load, leaving the count at two.
TEST_F(ResourceManagerTest, SameNameInTwoFoldersStaysApart) {
    auto a = std::make_shared<MaterialAsset>(QByteArray("a"));
    auto b = std::make_shared<MaterialAsset>(QByteArray("b"));
    loader->assets["Test/A/Same"] = a;
    loader->assets["Test/B/Same"] = b;
    EXPECT_EQ(manager.GetOrLoadAsset<MaterialAsset>("Same", "Test/A"), a);
    EXPECT_EQ(manager.GetOrLoadAsset<MaterialAsset>("Same", "Test/B"), b);
    EXPECT_EQ(manager.GetOrLoadAsset<MaterialAsset>("Same", "Test/A"), a);
    EXPECT_EQ(loader->loads.size(), 2);
}

TEST_F(ResourceManagerTest, EachTypeHasItsFolderAndCache) {
    struct Case {
        // The explicit return type in each lambda widens the typed pointer to Asset, so that six
        // different getters fit one function pointer.
        std::shared_ptr<Asset> (*load)(ResourceManager&);
        const char* path;
        AssetType type;
    };
    const Case cases[] = {
        {[](ResourceManager& m) -> std::shared_ptr<Asset> { return m.GetOrLoadTexture("x"); },
         "Images/x", AssetType::Texture},
        {[](ResourceManager& m) -> std::shared_ptr<Asset> { return m.GetOrLoadSprite("x"); },
         "Sprites/x", AssetType::Sprite},
        {[](ResourceManager& m) -> std::shared_ptr<Asset> { return m.GetOrLoadMesh("x"); },
         "Models/x", AssetType::Mesh},
        {[](ResourceManager& m) -> std::shared_ptr<Asset> { return m.GetOrLoadShader("x"); },
         "Shaders/x", AssetType::Shader},
        {[](ResourceManager& m) -> std::shared_ptr<Asset> { return m.GetOrLoadMaterial("x"); },
         "Materials/x", AssetType::Material},
        {[](ResourceManager& m) -> std::shared_ptr<Asset> { return m.GetOrLoadRenderTexture("x"); },
         "RenderTextures/x", AssetType::RenderTexture},
    };
    loader->assets["Images/x"] = std::make_shared<TextureAsset>();
    loader->assets["Sprites/x"] = std::make_shared<SpriteAsset>();
    loader->assets["Models/x"] = std::make_shared<MeshAsset>();
    loader->assets["Shaders/x"] = std::make_shared<ShaderAsset>();
    loader->assets["Materials/x"] = std::make_shared<MaterialAsset>();
    loader->assets["RenderTextures/x"] = std::make_shared<RenderTextureAsset>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto asset = c.load(manager);
        ASSERT_EQ(asset, loader->assets[c.path]);
        EXPECT_EQ(asset->type(), c.type);
        // Looked up by enum value here and by C++ type elsewhere in these tests.
        const auto* cache = ResourceManager::GetCacheFromType(c.type);
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(cache->size(), 1u);
        // The key is the full path, such as "Images/x", not the bare name.
        EXPECT_EQ(cache->at(c.path), asset);
    }
    // Null means that there is no cache for the type at all, which differs from an existing cache
    // that is empty. The build configuration is remembered outside these caches, and an unrelated
    // type such as int compiles and gives null too.
    EXPECT_EQ(ResourceManager::GetCacheFromType(AssetType::BuildConfiguration), nullptr);
    EXPECT_EQ(ResourceManager::GetCacheFromType<int>(), nullptr);
    EXPECT_EQ(ResourceManager::GetCacheFromType<Build::Configuration>(), nullptr);
}

// The loader returns a real object here, but of another class. The manager has to check what it
// got before caching it, or a sprite would be handed out as a texture later.
TEST_F(ResourceManagerTest, AssetOfTheWrongTypeCountsAsMissing) {
    loader->assets["Images/x"] = std::make_shared<SpriteAsset>();
    EXPECT_EQ(manager.GetOrLoadTexture("x"), nullptr);
    EXPECT_TRUE(ResourceManager::GetCacheFromType<TextureAsset>()->empty());
}

// Cached assets are recognised by object identity, not by content. Only the pointer held in the
// cache is passed on to the loader, and doing so drops the entry, so a second unload does nothing
// and the next request loads again.
TEST_F(ResourceManagerTest, UnloadTellsTheLoaderOnlyForACachedAsset) {
    auto mesh = std::make_shared<MeshAsset>();
    loader->assets["Models/Motor"] = mesh;
    manager.UnloadAsset(std::make_shared<MeshAsset>());  // never cached
    // A null pointer is accepted and ignored.
    manager.UnloadAsset(std::shared_ptr<MeshAsset>());
    EXPECT_TRUE(loader->unloads.empty());

    ASSERT_EQ(manager.GetOrLoadMesh("Motor"), mesh);
    manager.UnloadAsset(std::make_shared<MeshAsset>());  // equal contents, another object
    EXPECT_TRUE(loader->unloads.empty());
    manager.UnloadAsset(mesh);
    ASSERT_EQ(loader->unloads.size(), 1u);
    EXPECT_EQ(loader->unloads[0], mesh);
    manager.UnloadAsset(mesh);  // gone already
    EXPECT_EQ(loader->unloads.size(), 1u);
    EXPECT_EQ(manager.GetOrLoadMesh("Motor"), mesh);  // loads again
    EXPECT_EQ(loader->loads.size(), 2);
}

TEST_F(ResourceManagerTest, BuildConfigurationIsLoadedOnce) {
    auto config = std::make_shared<Build::Configuration>();
    // Differs from the default ZEV, so the loaded object cannot be mistaken for the fallback.
    config->ProductId = Build::ProductId::DIZ;
    loader->assets["Build/Configuration"] = config;
    EXPECT_EQ(manager.GetOrLoadBuildConfiguration(), config);
    EXPECT_EQ(ResourceManager(loader).GetOrLoadBuildConfiguration(), config);
    EXPECT_EQ(loader->loads, QStringList{"Build/Configuration"});
}

// Unlike an ordinary missing asset, which is tried again on each request, the fallback is
// remembered: two requests give the same object, one load and one log line.
TEST_F(ResourceManagerTest, MissingBuildConfigurationGivesTheDefaultsOnce) {
    platform::LogCapture cap;
    const auto config = manager.GetOrLoadBuildConfiguration();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ProductId, Build::ProductId::ZEV);
    EXPECT_EQ(manager.GetOrLoadBuildConfiguration(), config);
    EXPECT_EQ(loader->loads.size(), 1);
    EXPECT_EQ(cap.lines(),
              QStringList{"Build configuration Build/Configuration not loaded; using the "
                          "defaults"});
}

// Uses no fixture, so the manager is built without the fake and falls back to its own loader.
TEST(DefaultResourceLoader, ReadsThePackagedAssets) {
    ResourceManager manager;
    const auto config = manager.GetOrLoadBuildConfiguration();
    EXPECT_EQ(config->ProductId, Build::ProductId::ZEV);
    EXPECT_EQ(config->Scenes, QStringList{"vy_zev"});

    // Data assets keep the packaged bytes.
    const auto data = manager.GetOrLoadAsset<ShaderAsset>("Configuration", "Build");
    // The file parsed as configuration above is fetched again as a ShaderAsset, which just carries
    // its raw bytes.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->data.contains("\"ProductId\""));

    EXPECT_EQ(manager.GetOrLoadSprite("NoSuchSprite"), nullptr);
    platform::LogCapture cap;
    // The same path a third time, now as an image. Caches are separate by type, so the shader
    // entry does not answer, and decoding the text as an image fails.
    EXPECT_EQ(manager.GetOrLoadAsset<TextureAsset>("Configuration", "Build"), nullptr);
    EXPECT_TRUE(cap.contains("Asset Build/Configuration is not an image"));
}
