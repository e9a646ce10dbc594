#include "model/stl/stl_mesh_load.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "driver/progress_base.h"
#include "driver/run_alongside.h"
#include "foundation/diagnostics.h"
#include "foundation/files/file_system.h"
#include "foundation/files/plain_files.h"
#include "foundation/system/vexa_time.h"
#include "model/model_base.h"
#include "model/stl/stl_parser.h"
#include "model/stl/stl_writer.h"

namespace {

constexpr qel::ProgressBase::ProgressType kLoadingProgress = 4;
constexpr std::size_t kProgressSteps = 20;
constexpr std::size_t kFewestFacetsWithProgress = 2020;
constexpr double kLargestSize = 1e20;  // mm
constexpr std::size_t kFacesWeldedAtOnce = std::size_t{1} << 18;
constexpr int kLoadErrorTag = 210;  // the fixed place that a load error names, whatever the source line

/// The store drops every triangle that is not finite. With a NaN that is wanted; any other makes the model endless.
bool makesModelInfinite(const FVector3D* tri) {
    const auto any = [&](auto test) {
        return std::any_of(tri, tri + 3, [&](const FVector3D& p) { return test(p.x) || test(p.y) || test(p.z); });
    };
    return any([](float v) { return std::isinf(v); }) && !any([](float v) { return std::isnan(v); });
}

/// The store welds corners bit for bit, while a file may write the same point as 0 in one face and as -0 in the next
/// (as each face's corners are worked out on their own): both are read as 0, so that the faces share the vertex.
FVector3D withoutNegativeZero(const FVector3D& p) {
    const auto zeroed = [](float v) { return v == 0 ? 0.0f : v; };
    return {zeroed(p.x), zeroed(p.y), zeroed(p.z)};
}

/// One reading of one file into a store.
class Reading {
public:
    Reading(std::istream& from, VertexElements& into, qel::ProgressBase* listener)
        : file(from), mesh(into), progress(listener) {}

    /// False for bad data. What was read before it stays in the store.
    bool run() {
        const bool read = readAll();
        finishWelding();
        mesh.triangles(unwelded);
        return read;
    }

private:
    bool readAll() {
        const auto prepare = [&](std::uint32_t count) {
            mesh.reserveFaces(count);
            binaryFacets = count;
            nextReport = count < kFewestFacetsWithProgress ? count : 0;
        };
        const auto sink = [&](std::span<const FVector3D> corners, double fractionRead) {
            if (!add(corners)) return false;
            binaryFacets > 0 ? reportFacets() : reportStep(fractionRead);
            return true;
        };
        if (stl::parseFile(file, sink, prepare) != stl::ParseResult::Complete) return false;
        report(100);
        printLine("faceCount = " + std::to_string(faceCount));
        return true;
    }

    /// At face 0 and then every twentieth of the faces, when there are enough of them.
    void reportFacets() {
        for (; nextReport < faceCount; nextReport += binaryFacets / kProgressSteps) {
            report(static_cast<float>(nextReport) / static_cast<float>(binaryFacets) * 100);
        }
    }

    /// Reports a text at most once for each step of the share read, once it has given triangles; the end comes last.
    /// Reported as it goes, so that a listener may end a long read.
    void reportStep(double fractionRead) {
        if (faceCount == 0 || fractionRead < nextStep || fractionRead >= 1) return;
        report(static_cast<float>(fractionRead * 100));
        nextStep = (std::floor(fractionRead * kProgressSteps) + 1) / kProgressSteps;
    }

    bool add(std::span<const FVector3D> corners) {
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            if (makesModelInfinite(&corners[first])) return false;
        }
        // Welded many at a time, they are welded on the whole pool.
        for (const FVector3D& corner : corners) unwelded.push_back(withoutNegativeZero(corner));
        if (unwelded.size() >= 3 * kFacesWeldedAtOnce) weldUnwelded();
        faceCount += corners.size() / 3;
        return true;
    }

    /// Welds the corners held so far on another thread, while the next ones are read.
    void weldUnwelded() {
        finishWelding();
        welding.swap(unwelded);
        unwelded.clear();
        weldingDone = qel::runAlongside([this] { mesh.triangles(welding); });
    }

    void finishWelding() {
        if (weldingDone.valid()) weldingDone.get();
    }

    void report(float percent) {
        if (progress) progress->setProgressBase(percent, kLoadingProgress, /*show=*/true, /*repaint=*/true);
    }

    std::istream& file;
    VertexElements& mesh;
    qel::ProgressBase* progress;
    std::size_t faceCount = 0;
    std::uint32_t binaryFacets = 0;  // declared
    std::size_t nextReport = 0;      // of the faces of a binary file
    double nextStep = 0;             // of the share of a text read
    std::vector<FVector3D> unwelded;
    std::vector<FVector3D> welding;
    std::future<void> weldingDone;  // last, so that it waits for the welding before anything goes
};

int readInto(const char* path, TriModelBase& model, qel::ProgressBase* progress, bool process) {
    if (!qel::whyUnreadable(path).empty()) return MeshLoadBase::kCannotOpen;
    std::ifstream file(path, std::ios::binary);
    if (!file) return MeshLoadBase::kCannotOpen;
    const bool sound = Reading(file, model.mesh, progress).run();
    // Bytes that could not be read are no sign of damage.
    if (file.bad()) return MeshLoadBase::kCannotOpen;
    if (!sound) return MeshLoadBase::kBadData;

    if (process) model.proceseModelAfterLoad(false, /*addToTranslation=*/false);
    const FVector3D size = process ? model.size : model.mesh.caculateModelSize(nullptr, nullptr);
    return std::max({size.x, size.y, size.z}) > kLargestSize ? MeshLoadBase::kBadData : MeshLoadBase::kSuccess;
}

/// Answers the number of faces written.
std::size_t writeLiveFaces(const ModelBase& model, stl::BinaryWriter& writer) {
    const FVector3D offset = model.getOffset();
    std::size_t written = 0;
    for (const auto& block : model.mesh.elements()) {
        const auto fill = [&block, offset](std::size_t first, std::size_t last, char* facets) {
            std::size_t filled = 0;
            for (auto face = static_cast<int>(first); face < static_cast<int>(last); ++face) {
                if (block->isDeleted(face)) continue;
                const auto [a, b, c] = block->corners(face);
                stl::putFacet(facets + filled++ * stl::kFacetBytes, FVector3D::normal(a, b, c), a + offset, b + offset,
                              c + offset);
            }
            return filled;
        };
        const std::size_t before = writer.facetsAdded();
        writer.addFacets(static_cast<std::size_t>(block->faceCount()), fill);
        written += writer.facetsAdded() - before;
    }
    return written;
}

/// What failed, when anything did.
std::optional<std::string> writeModels(const std::string& path, const std::vector<ModelBase*>& models) {
    qel::FileSystem::IfDirNotExistCreate(path);
    stl::BinaryWriter writer(path);
    for (const ModelBase* model : models) {
        if (model && writer.good()) printLine("cnt = " + std::to_string(writeLiveFaces(*model, writer)));
    }
    if (writer.commit()) return std::nullopt;
    return writeFailureText(path, writer.failureReason());
}

}  // namespace

std::string loadFailureText(int result, const std::string& path) {
    if (result != MeshLoadBase::kCannotOpen) return path + " is damaged or is not an STL file";
    const std::string reason = qel::whyUnreadable(path);
    return path + " cannot be read" + (reason.empty() ? "" : ": " + reason);
}

int STLMeshLoad::load(const char* path, TriModelBase* model, qel::ProgressBase* progress, bool process) {
    printLine(std::string("start Load FIle : ") + path);
    VexaTime::intervalTime("", /*reset=*/true);
    if (model) model->modelName = path;

    const int result = model ? readInto(path, *model, progress, process) : kBadData;
    if (result != kSuccess) {
        reportError("load Error Status = value = " + std::to_string(result), "load", kLoadErrorTag);
        return result;
    }
    printLine("index Count = " + std::to_string(model->getVertexIndexCount(VertexElement::AnyStatus)));
    printLine("vetex Count = " + std::to_string(model->getModelVertexCount()));
    printLine("Load File:" + model->modelName + "over");
    model->clearLoadMap();
    VexaTime::intervalTime("Load Stl End", /*reset=*/false);
    return kSuccess;
}

int STLMeshLoad::svaeModel(const char* path, const std::vector<ModelBase*>& models) {
    if (const std::optional<std::string> failure = writeModels(path, models)) {
        printLine(*failure);
        return kCannotWrite;
    }
    printLine("write over");
    return kSuccess;
}

void saveStl(const std::string& path, const std::vector<ModelBase*>& models) {
    if (const std::optional<std::string> failure = writeModels(path, models)) throw std::runtime_error(*failure);
}
