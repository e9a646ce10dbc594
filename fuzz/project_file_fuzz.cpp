// A project file, read as the host opens it: the head, the shapes and their picking trees, the printer. What was read
// is saved again and read back, and must give the same models.

#include <cstdint>
#include <cstdlib>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceQt();
    const QString path = QString::fromStdString(fuzz::inputFile({data, size}, "project.vbprj"));
    const QString again = QString::fromStdString(fuzz::scratchPath("project-again.vbprj"));
    viewkit_core::Progressor progressor;
    ProjectContent content;
    try {
        content = readProject(path, progressor);
    } catch (const UserError&) {
        return 0;
    }
    writeProject(again, content, progressor);
    if (!sameContent(readProject(again, progressor), content)) std::abort();
    return 0;
}
