#include "slicing/layer/slice_info_cache.h"

#include <algorithm>
#include <cstdio>

#include "foundation/files/plain_files.h"
#include "slicing/layer/single_slice_info.h"

void SliceInfoCache::init(const std::string& cachePath, const std::list<std::shared_ptr<SingleSliceInfo>>& layers) {
    deleteCache();
    std::remove(cachePath.c_str());
    qel::createFile(cachePath);

    const RWMutex::WriteMutex guard(lock);
    path = cachePath;
    stream.open(path, std::ios::binary | std::ios::in | std::ios::out);
    initList(layers);
}

void SliceInfoCache::initList(const std::list<std::shared_ptr<SingleSliceInfo>>& layers) {
    entries.clear();
    for (const auto& layer : layers) entries.push_back({layer});
}

bool SliceInfoCache::layerSerialization(const std::shared_ptr<SingleSliceInfo>& layer) {
    if (layer && layer->image) layer->image->freeMemeory(/*resetOutside=*/true);
    return true;
}

bool SliceInfoCache::allLayerSerialization() {
    const RWMutex::WriteMutex guard(lock);
    for (const Info& entry : entries) layerSerialization(entry.info);
    return true;
}

bool SliceInfoCache::layerDeSerialization(const std::shared_ptr<SingleSliceInfo>& layer, DeserializationType type) {
    const RWMutex::WriteMutex guard(lock);
    const auto entry = std::ranges::find(entries, layer, &Info::info);
    if (entry == entries.end() || entry->offset < 0 || entry->size < 0 || layer->pathSize < 0) return false;
    switch (type) {
        case DeserializationType::All:
            return layer->deserialization(stream, entry->offset, entry->size);
        case DeserializationType::Path:
            return layer->deserializationPath(stream, entry->offset, entry->size);
        case DeserializationType::ImageRow:
            return layer->deserializationImageRow(stream, entry->offset, entry->size);
        case DeserializationType::ImageRgb:
            return layer->deserializationImageRgb(stream, entry->offset, entry->size);
    }
    return false;
}

void SliceInfoCache::end() {
    {
        const RWMutex::WriteMutex guard(lock);
        entries.clear();
    }
    deleteCache();
}

void SliceInfoCache::deleteCache() {
    const RWMutex::WriteMutex guard(lock);
    if (stream.is_open()) stream.close();
    // Forgetting the path keeps a second call away from a file that has since been made by someone else.
    if (!path.empty()) std::remove(path.c_str());
    path.clear();
}
