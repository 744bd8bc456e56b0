#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <type_traits>

// Kinds of packaged assets the resource manager caches, plus the build configuration.
enum class AssetType { Texture, Sprite, Mesh, Shader, Material, RenderTexture, BuildConfiguration };

// A loaded asset. Loaded assets are shared: the caches, and whoever uses them, hold the same
// object, and an asset is "the same" as another only when it is the same object.
class Asset {
public:
    virtual ~Asset() = default;
    virtual AssetType type() const = 0;
};

// Images (textures and sprites), decoded from the packaged file.
template <AssetType K>
class ImageAsset : public Asset {
public:
    static constexpr AssetType Type = K;
    explicit ImageAsset(QImage image = {}) : image(std::move(image)) {}
    AssetType type() const override { return Type; }
    QImage image;
};

// Assets that the view layer interprets itself (mesh files, shader sources, material and
// render-texture descriptions), kept as the packaged bytes.
template <AssetType K>
class DataAsset : public Asset {
public:
    static constexpr AssetType Type = K;
    explicit DataAsset(QByteArray data = {}) : data(std::move(data)) {}
    AssetType type() const override { return Type; }
    QByteArray data;
};

using TextureAsset = ImageAsset<AssetType::Texture>;
using SpriteAsset = ImageAsset<AssetType::Sprite>;
using MeshAsset = DataAsset<AssetType::Mesh>;
using ShaderAsset = DataAsset<AssetType::Shader>;
using MaterialAsset = DataAsset<AssetType::Material>;
using RenderTextureAsset = DataAsset<AssetType::RenderTexture>;

namespace Build {
class Configuration;
}

// Typed cache of loaded packaged assets. The caches and the build configuration are
// process-wide (every manager shares them); the loader belongs to the manager.
class ResourceManager {
public:
    class IResourceLoader {
    public:
        virtual ~IResourceLoader() = default;
        // The asset at path (no extension needed) as an asset of the given type, or null
        // when there is none.
        virtual std::shared_ptr<Asset> LoadAsset(AssetType type, const QString& path) = 0;
        virtual void UnloadAsset(const std::shared_ptr<Asset>& asset) = 0;

        template <class T>
        std::shared_ptr<T> LoadAsset(const QString& path) {
            return std::dynamic_pointer_cast<T>(LoadAsset(T::Type, path));
        }
    };

    // Loads from the packaged assets (platform::Assets). Images are decoded with QImage;
    // the build configuration is read as JSON. Unloading only drops the loader's interest:
    // memory goes when the last holder lets go.
    class DefaultResourceLoader : public IResourceLoader {
    public:
        std::shared_ptr<Asset> LoadAsset(AssetType type, const QString& path) override;
        void UnloadAsset(const std::shared_ptr<Asset>& asset) override;
        using IResourceLoader::LoadAsset;
    };

    // Cached assets by their full path ("Sprites/Logo").
    using AssetCache = std::map<QString, std::shared_ptr<Asset>>;

    explicit ResourceManager(std::shared_ptr<IResourceLoader> loader = nullptr);

    IResourceLoader& ResourceLoader() const { return *loader_; }

    // "Build/Configuration", loaded once and kept. Never null: when the asset is missing
    // or unreadable, a default configuration (product ZEV) is kept instead and logged.
    std::shared_ptr<Build::Configuration> GetOrLoadBuildConfiguration();

    // The cached asset at assetFolder + "/" + assetName, else loads it and caches a
    // non-null result. Null when there is no such asset.
    template <class T>
    std::shared_ptr<T> GetOrLoadAsset(const QString& assetName, const QString& assetFolder);

    std::shared_ptr<TextureAsset> GetOrLoadTexture(const QString& name);    // "Images"
    std::shared_ptr<SpriteAsset> GetOrLoadSprite(const QString& name);      // "Sprites"
    std::shared_ptr<MeshAsset> GetOrLoadMesh(const QString& name);          // "Models"
    std::shared_ptr<ShaderAsset> GetOrLoadShader(const QString& name);      // "Shaders"
    std::shared_ptr<MaterialAsset> GetOrLoadMaterial(const QString& name);  // "Materials"
    std::shared_ptr<RenderTextureAsset> GetOrLoadRenderTexture(
        const QString& name);  // "RenderTextures"

    // Drops the first cache entry holding this very asset; only then tells the loader.
    template <class T>
    void UnloadAsset(const std::shared_ptr<T>& asset);

    // The cache of an asset type; null for any other type.
    template <class T>
    static AssetCache* GetCacheFromType();
    static AssetCache* GetCacheFromType(AssetType type);

private:
    std::shared_ptr<Asset> getOrLoad(AssetType type, const QString& assetName,
                                     const QString& assetFolder);
    void unload(AssetType type, const std::shared_ptr<Asset>& asset);

    std::shared_ptr<IResourceLoader> loader_;
};

template <class T>
std::shared_ptr<T> ResourceManager::GetOrLoadAsset(const QString& assetName,
                                                   const QString& assetFolder) {
    static_assert(std::is_base_of_v<Asset, T> && T::Type != AssetType::BuildConfiguration,
                  "only the six cached asset types");
    return std::static_pointer_cast<T>(getOrLoad(T::Type, assetName, assetFolder));
}

template <class T>
void ResourceManager::UnloadAsset(const std::shared_ptr<T>& asset) {
    static_assert(std::is_base_of_v<Asset, T>);
    unload(T::Type, asset);
}

template <class T>
ResourceManager::AssetCache* ResourceManager::GetCacheFromType() {
    if constexpr (std::is_base_of_v<Asset, T>)
        return GetCacheFromType(T::Type);
    else
        return nullptr;
}
