#pragma once

#include <cstdint>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/rw_mutex.h"

class SingleSliceInfo;

/// The stage that takes over the finished layers of a run.
class SliceInfoCacheBase {
public:
    enum class DeserializationType : std::int32_t { All = 0, Path = 1, ImageRow = 2, ImageRgb = 3 };

    /// Starts a run, or starts it over, with an empty file at `cachePath`.
    virtual void init(const std::string& cachePath, const std::list<std::shared_ptr<SingleSliceInfo>>& layers) = 0;
    virtual bool allLayerSerialization() = 0;
    virtual bool allLayerDeserialization() = 0;
    /// Takes a finished layer, whose memory the cache may release.
    virtual bool layerSerialization(const std::shared_ptr<SingleSliceInfo>& layer) = 0;
    /// Brings a part of a layer back; false when the cache does not have it.
    virtual bool layerDeSerialization(const std::shared_ptr<SingleSliceInfo>& layer, DeserializationType type) = 0;
    virtual void end() = 0;

protected:
    /// Caches are held by shared pointers made from the concrete class.
    ~SliceInfoCacheBase() = default;

    std::string path;
};

/// Releases the image of every layer it is given, and stores nothing: drawing a layer again is quicker than reading
/// it back. File errors are not reported.
class SliceInfoCache final : public SliceInfoCacheBase {
public:
    static std::shared_ptr<SliceInfoCache> Create() { return std::make_shared<SliceInfoCache>(); }
    SliceInfoCache() = default;
    ~SliceInfoCache() { deleteCache(); }
    SliceInfoCache(const SliceInfoCache&) = delete;
    SliceInfoCache& operator=(const SliceInfoCache&) = delete;

    void init(const std::string& cachePath, const std::list<std::shared_ptr<SingleSliceInfo>>& layers) override;
    bool allLayerSerialization() override;
    bool allLayerDeserialization() override { return true; }
    bool layerSerialization(const std::shared_ptr<SingleSliceInfo>& layer) override;
    bool layerDeSerialization(const std::shared_ptr<SingleSliceInfo>& layer, DeserializationType type) override;
    void end() override;

    /// Closes and removes the file.
    void deleteCache();

private:
    /// A layer and its place in the file; -1 while it is not written.
    struct Info {
        std::shared_ptr<SingleSliceInfo> info;
        long long offset = -1;
        long long size = -1;
    };

    void initList(const std::list<std::shared_ptr<SingleSliceInfo>>& layers);

    std::fstream stream;
    RWMutex lock;
    std::vector<Info> entries;
};
