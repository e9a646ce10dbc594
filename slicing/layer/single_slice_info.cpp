#include "slicing/layer/single_slice_info.h"

#include <stdexcept>

#include "foundation/diagnostics.h"

std::shared_ptr<SingleSliceInfo> SingleSliceInfo::Create(long long layerIndex) {
    std::shared_ptr<SingleSliceInfo> layer(new SingleSliceInfo(layerIndex));
    layer->init();
    return layer;
}

void SingleSliceInfo::init() {
    image = SingleSliceImage::Create(platform->pixelWidth, platform->pixelHeight);
    path = SingleSlicePath::Create([staleImage = image] { staleImage->destroyData(/*resetOutside=*/false); });
}

void SingleSliceInfo::freeMemeory() {
    if (path) path->freeMemeory();
    if (image) image->freeMemeory(/*resetOutside=*/true);
}

bool SingleSliceInfo::serialization(std::fstream& stream, long long& offset, long long& size) {
    try {
        if (!path->serialization(stream, offset, size)) throw std::logic_error("path serialization error");
        pathSize = size;
        long long imageOffset = 0;
        long long imageSize = 0;
        if (!image->serialization(stream, imageOffset, imageSize)) throw std::logic_error("image serialization error");
        size += imageSize;
        return true;
    } catch (const std::exception& error) {
        printLine(std::string("SliceInfo Serialization error : ") + error.what());
        offset = size = -1;
        return false;
    }
}

bool SingleSliceInfo::deserialization(std::fstream& stream, long long offset, long long size) {
    try {
        if (pathSize < 0 || offset < 0 || size < 0) throw std::logic_error("data was not serialized");
        if (!deserializationPath(stream, offset, size)) throw std::logic_error("path deserialization error");
        if (!image->deserialization(stream, offset + pathSize, size - pathSize))
            throw std::logic_error("image deserialization error");
        return true;
    } catch (const std::exception& error) {
        printLine(std::string("SliceInfo DeSerialization error : ") + error.what());
        return false;
    }
}

bool SingleSliceInfo::deserializationPath(std::fstream& stream, long long offset, long long /*size*/) {
    return path->deserialization(stream, offset, pathSize);
}

bool SingleSliceInfo::deserializationImageRow(std::fstream& stream, long long offset, long long /*size*/) {
    return image->deserializationSeg(stream, offset + pathSize);
}

bool SingleSliceInfo::deserializationImageRgb(std::fstream& stream, long long offset, long long size) {
    return image->deserializationRgb(stream, offset + pathSize, size - pathSize);
}
