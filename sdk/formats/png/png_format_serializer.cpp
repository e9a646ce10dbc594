#include "sdk/formats/png/png_format_serializer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>

#include "driver/exception_base.h"
#include "driver/shared_value.h"
#include "driver/thread_pool.h"
#include "foundation/files/file_sync.h"
#include "foundation/files/file_system.h"
#include "foundation/files/plain_files.h"
#include "sdk/formats/png/png_writer.h"
#include "sdk/request/immediately_slice_processor.h"
#include "sdk/request/sdk_error.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/object_pool.h"

namespace qel {
namespace {

constexpr std::chrono::microseconds kWaitForOneLayer{100};

/// Whether the file begins as a layer image does: a PNG whose header gives 8-bit grey pixels.
bool isLayerImage(const std::string& path) {
    constexpr std::string_view kSignatureAndHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    constexpr std::size_t kHeaderEnd = 16 + 8 + 2;  // after the width, the height, the bit depth and the colour type
    constexpr char kBitDepth = 8, kGrey = 0;
    char start[kHeaderEnd] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(start, sizeof start)) return false;
    return std::string_view(start, kSignatureAndHeader.size()) == kSignatureAndHeader &&
           start[kHeaderEnd - 2] == kBitDepth && start[kHeaderEnd - 1] == kGrey;
}

}  // namespace

/// An image that serves one layer after another, so that only what the last one lit has to be cleared.
struct PngFormatSerializer::Canvas {
    explicit Canvas(const PlatformGeometry& platform)
        : image(static_cast<unsigned>(platform.pixelWidth), static_cast<unsigned>(platform.pixelHeight),
                PngWriter::ImageType::Grey) {}

    PngWriter image;
    PixelBox lit;
};

/// The tasks of one write. When it dies, those that wait are withdrawn and the others awaited.
struct PngFormatSerializer::LayerTasks {
    LayerTasks() = default;
    LayerTasks(const LayerTasks&) = delete;
    LayerTasks& operator=(const LayerTasks&) = delete;
    ~LayerTasks() {
        for (const auto& entry : unfinished) pool->tryTake(entry.task);
        pool->waitForDone();
    }

    ObjectPool<Canvas> canvases;
    std::list<Submitted<bool>> unfinished;
    const std::shared_ptr<ThreadPoolBase> pool =
        ThreadPoolByStd::Create(nullptr, static_cast<int>(std::thread::hardware_concurrency()));
};

std::shared_ptr<FormatSerializerBase> PngFormatSerializer::Create(ExtraDataBase* request) {
    return std::make_shared<PngFormatSerializer>(request);
}

int PngFormatSerializer::serializer(std::shared_ptr<ProjectInfo>, const std::string&) {
    if (extraData->outPath.empty()) throw sdkError("no output folder");  // the layers would go to the root folder
    const auto run = processor();
    FileSystem::CreateDir(extraData->outPath);
    run->beforeSave();
    enableLayerImages();
    writtenFiles.assign(run->layerSize(), {});

    LayerTasks tasks;
    for (std::size_t index = 0; index < writtenFiles.size(); ++index) {
        tasks.unfinished.push_back(tasks.pool->submit(run->trafficLimit, TaskPriority::Slicing,
                                                      [this, index, &tasks] { return writeLayer(index, tasks); }));
    }
    awaitLayers(tasks);
    putLayersInPlace();
    return 0;
}

bool PngFormatSerializer::writeLayer(std::size_t index, LayerTasks& tasks) {
    const SliceLayerPtr layer = processor()->layer(index);
    if (!layer) return false;

    const auto canvas = tasks.canvases.borrow([&] { return std::make_unique<Canvas>(*layer->platform); }, [] {});
    const std::optional<PixelBox> lit = drawLayer(layer, canvas->image.data.data(), canvas->lit);
    canvas->lit = lit.value_or(PixelBox::everything());
    if (!lit) return false;

    // Found now, a folder in the file's place cannot stop the renaming half-way.
    const std::string path = layerPath(index);
    if (std::error_code ignored; std::filesystem::is_directory(path, ignored)) {
        throw sdkError("file open error : " + path, "save");
    }
    writtenFiles[index] = path + ".temp";
    canvas->image.save(writtenFiles[index], /*syncFolder=*/false);  // once all have their names
    return true;
}

void PngFormatSerializer::awaitLayers(LayerTasks& tasks) {
    auto& unfinished = tasks.unfinished;
    const auto count = static_cast<float>(unfinished.size());
    for (auto entry = unfinished.begin(); !unfinished.empty();) {
        if (isFlagSet(extraData->interrupt)) throw ExceptionBase("stop", 0);
        if (entry->future.wait_for(kWaitForOneLayer) != std::future_status::ready) {
            if (++entry == unfinished.end()) entry = unfinished.begin();
            continue;
        }
        if (!entry->future.get()) throw std::runtime_error("Some layers failed to generate");
        unfinished.erase(entry);
        entry = unfinished.begin();
        progress(1 / count);
    }
}

void PngFormatSerializer::putLayersInPlace() {
    const std::size_t writtenCount = writtenFiles.size();
    for (std::size_t index = 0; index < writtenFiles.size(); ++index) {
        const std::string path = layerPath(index);
        if (std::rename(writtenFiles[index].c_str(), path.c_str()) != 0) throw sdkError("file rename error : " + path);
        writtenFiles[index] = path;
    }
    writtenFiles.clear();
    removeEarlierLayers(writtenCount);
    FileSync::current().syncFolder(extraData->outPath);  // the layers are synced, but not yet their new names
}

void PngFormatSerializer::removeEarlierLayers(std::size_t count) const {
    // An earlier export of more layers left them numbered on without a gap. A file that breaks the run, or is no
    // layer image, may be the user's.
    for (std::size_t index = count;; ++index) {
        const std::string path = layerPath(index);
        if (!qel::whyUnreadable(path).empty() || !isLayerImage(path) || std::remove(path.c_str()) != 0) return;
    }
}

void PngFormatSerializer::errorEnd() {
    for (const std::string& path : writtenFiles) {
        if (!path.empty()) std::remove(path.c_str());
    }
    writtenFiles.clear();
}

std::string PngFormatSerializer::layerPath(std::size_t index) const {
    return extraData->outPath + '/' + std::to_string(index) + ".png";
}

}  // namespace qel
