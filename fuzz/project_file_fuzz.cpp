// A project file, read as the host opens it: the head, the shapes and their picking trees, the printer. What was read
// is saved again and read back, and must give the same models. A file that is refused is read once more with its
// checksum made right, since a mutation almost never keeps it right and the reader would stop there.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/kit/input_file.h"
#include "fuzz/kit/qt_target.h"
#include "host/files/user_files.h"
#include "host/project/project_file.h"

using namespace orbit_kernel;

namespace {

bool sameShape(const zvkernel::ModelNData& a, const zvkernel::ModelNData& b) {
    return a.mesh->vertices == b.mesh->vertices && a.mesh->faces == b.mesh->faces && a.name == b.name &&
           a.fileName == b.fileName && a.type == b.type && a.origin.has_value() == b.origin.has_value() &&
           (!a.origin || a.origin->supportPoints == b.origin->supportPoints);
}

bool sameContent(const ProjectContent& a, const ProjectContent& b) {
    if (a.models.size() != b.models.size() || a.printer != b.printer || a.supportHeight != b.supportHeight) {
        return false;
    }
    for (std::size_t i = 0; i < a.models.size(); ++i) {
        const ProjectModel& x = a.models[i];
        const ProjectModel& y = b.models[i];
        if (x.name != y.name || !(x.placement == y.placement) || x.visible != y.visible ||
            x.transparent != y.transparent || !sameShape(*x.data, *y.data)) {
            return false;
        }
    }
    return true;
}

std::optional<ProjectContent> read(std::span<const std::uint8_t> bytes) {
    viewkit_core::Progressor progressor;
    try {
        return readProject(QString::fromStdString(fuzz::inputFile(bytes, "project.vbprj")), progressor);
    } catch (const UserError&) {
        return std::nullopt;
    }
}

/// The bytes with their last four replaced by the CRC-32 of the others, little-endian.
std::vector<std::uint8_t> withRightChecksum(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> mended(bytes.begin(), bytes.end());
    const std::size_t body = mended.size() - sizeof(std::uint32_t);
    const std::uint32_t sum = crc32_z(0, mended.data(), body);
    std::memcpy(mended.data() + body, &sum, sizeof sum);
    return mended;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceQt();
    std::optional<ProjectContent> content = read({data, size});
    if (!content && size >= sizeof(std::uint32_t)) content = read(withRightChecksum({data, size}));
    if (!content) return 0;

    const QString again = QString::fromStdString(fuzz::scratchPath("project-again.vbprj"));
    viewkit_core::Progressor progressor;
    writeProject(again, *content, progressor);
    if (!sameContent(readProject(again, progressor), *content)) std::abort();
    return 0;
}
