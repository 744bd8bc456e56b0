#include "core/config/ResourceManager.h"

#include <array>

#include "core/config/BuildConfiguration.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {

constexpr std::size_t kCachedTypes = 6;  // Texture .. RenderTexture

struct Caches {
    std::array<ResourceManager::AssetCache, kCachedTypes> byType;
    std::shared_ptr<Build::Configuration> buildConfiguration;
};

Caches& caches() {
    static Caches c = [] {
        platform::registerStaticReset([] { caches() = Caches(); });
        return Caches();
    }();
    return c;
}

// The packaged folder of each cached type, by AssetType number.
constexpr std::array<const char*, kCachedTypes> kFolders = {
    "Images", "Sprites", "Models", "Shaders", "Materials", "RenderTextures"};

QLatin1String folderOf(AssetType type) {
    return QLatin1String(kFolders.at(static_cast<std::size_t>(type)));
}

}  // namespace

std::shared_ptr<Asset> ResourceManager::DefaultResourceLoader::LoadAsset(AssetType type,
                                                                         const QString& path) {
    const auto bytes = platform::Assets::read(path);
    if (!bytes)
        return nullptr;
    switch (type) {
        case AssetType::Texture:
        case AssetType::Sprite: {
            QImage image;
            if (!image.loadFromData(*bytes)) {
                platform::Log::warning(lcCore(),
                                       QStringLiteral("Asset %1 is not an image").arg(path));
                return nullptr;
            }
            if (type == AssetType::Texture)
                return std::make_shared<TextureAsset>(std::move(image));
            return std::make_shared<SpriteAsset>(std::move(image));
        }
        case AssetType::Mesh:
            return std::make_shared<MeshAsset>(*bytes);
        case AssetType::Shader:
            return std::make_shared<ShaderAsset>(*bytes);
        case AssetType::Material:
            return std::make_shared<MaterialAsset>(*bytes);
        case AssetType::RenderTexture:
            return std::make_shared<RenderTextureAsset>(*bytes);
        case AssetType::BuildConfiguration:
            return Build::Configuration::FromJson(*bytes);
    }
    return nullptr;
}

void ResourceManager::DefaultResourceLoader::UnloadAsset(const std::shared_ptr<Asset>&) {}

ResourceManager::ResourceManager(std::shared_ptr<IResourceLoader> loader)
    : loader_(loader ? std::move(loader) : std::make_shared<DefaultResourceLoader>()) {}

std::shared_ptr<Build::Configuration> ResourceManager::GetOrLoadBuildConfiguration() {
    auto& cached = caches().buildConfiguration;
    if (!cached) {
        static const QString path = QStringLiteral("Build/Configuration");
        cached = loader_->LoadAsset<Build::Configuration>(path);
        if (!cached) {
            // Kept, so the product test stays cheap and logs once.
            platform::Log::error(
                lcCore(),
                QStringLiteral("Build configuration %1 not loaded; using the defaults").arg(path));
            cached = std::make_shared<Build::Configuration>();
        }
    }
    return cached;
}

ResourceManager::AssetCache* ResourceManager::GetCacheFromType(AssetType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kCachedTypes ? &caches().byType[i] : nullptr;
}

std::shared_ptr<Asset> ResourceManager::getOrLoad(AssetType type, const QString& assetName,
                                                  const QString& assetFolder) {
    AssetCache* cache = GetCacheFromType(type);
    // Keyed by the full path: one name may exist in several folders.
    const QString path = assetFolder + u'/' + assetName;
    if (const auto hit = cache->find(path); hit != cache->end())
        return hit->second;
    std::shared_ptr<Asset> asset = loader_->LoadAsset(type, path);
    if (!asset || asset->type() != type)
        return nullptr;
    cache->emplace(path, asset);
    return asset;
}

void ResourceManager::unload(AssetType type, const std::shared_ptr<Asset>& asset) {
    AssetCache* cache = GetCacheFromType(type);
    if (!cache || !asset)
        return;
    for (auto it = cache->begin(); it != cache->end(); ++it) {
        if (it->second == asset) {
            cache->erase(it);
            loader_->UnloadAsset(asset);
            return;
        }
    }
}

std::shared_ptr<TextureAsset> ResourceManager::GetOrLoadTexture(const QString& name) {
    return GetOrLoadAsset<TextureAsset>(name, folderOf(AssetType::Texture));
}

std::shared_ptr<SpriteAsset> ResourceManager::GetOrLoadSprite(const QString& name) {
    return GetOrLoadAsset<SpriteAsset>(name, folderOf(AssetType::Sprite));
}

std::shared_ptr<MeshAsset> ResourceManager::GetOrLoadMesh(const QString& name) {
    return GetOrLoadAsset<MeshAsset>(name, folderOf(AssetType::Mesh));
}

std::shared_ptr<ShaderAsset> ResourceManager::GetOrLoadShader(const QString& name) {
    return GetOrLoadAsset<ShaderAsset>(name, folderOf(AssetType::Shader));
}

std::shared_ptr<MaterialAsset> ResourceManager::GetOrLoadMaterial(const QString& name) {
    return GetOrLoadAsset<MaterialAsset>(name, folderOf(AssetType::Material));
}

std::shared_ptr<RenderTextureAsset> ResourceManager::GetOrLoadRenderTexture(const QString& name) {
    return GetOrLoadAsset<RenderTextureAsset>(name, folderOf(AssetType::RenderTexture));
}
