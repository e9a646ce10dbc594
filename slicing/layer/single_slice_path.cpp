#include "slicing/layer/single_slice_path.h"

#include "foundation/diagnostics.h"

std::shared_ptr<SingleSlicePath> SingleSlicePath::Create(std::function<void()> onChanged) {
    return std::shared_ptr<SingleSlicePath>(new SingleSlicePath(std::move(onChanged)));
}

SlicerLayer* SingleSlicePath::getData() {
    if (lock.readLockFlag() || lock.writeLockFlag()) return layer.get();
    printLine(R"(You have to call "beginRead" before you get the data, and you have to call "endRead" at the end.)");
    return nullptr;
}

void SingleSlicePath::setData(SlicerLayer* contours) {
    if (!lock.writeLockFlag()) {
        printLine(
            R"(You have to call "beginWrite" before you get the data, and you have to call "endWrite" at the end.)");
        return;
    }
    if (contours != layer.get()) layer.reset(contours);
    if (onChanged) onChanged();
}

bool SingleSlicePath::empty() {
    const auto guard = reading();
    return !layer || (layer->modelPaths.empty() && layer->supportPaths.empty() && layer->raftPaths.empty() &&
                      layer->extraPaths.empty());
}

void SingleSlicePath::freeMemeory() {
    if (layer) layer->clear();
}

bool SingleSlicePath::serialization(std::fstream& stream, long long& offset, long long& size) {
    return layer && layer->serialization(stream, offset, size);
}

bool SingleSlicePath::deserialization(std::fstream& stream, long long offset, long long size) {
    if (!layer) layer = std::make_unique<SlicerLayer>();
    return layer->deserialization(stream, offset, size);
}
