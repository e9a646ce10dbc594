#include "host/editing/drill_hole.h"

#include <stdexcept>

#include "geometry/vexa_math_helper.h"
#include "host/editing/surface_tool.h"

namespace {

constexpr int kSides = 48;

}  // namespace

EditOutcome drillHole(const ModelBase& source, const DrillHole& hole, const CancelCheck& cancelled) {
    return runEdit([&] {
        if (!isUsableLength(hole.diameter) || !isUsableLength(hole.depth)) {
            throw std::runtime_error("The diameter or the depth of the hole is out of range.");
        }
        const float radius = hole.diameter / 2;
        std::vector<FVector2D> circle;
        VexaMathHelper::genCircle(radius, kSides, circle);

        // Starting one radius above the place, the drill clears a surface that rises round it at up to 45 degrees.
        const SurfaceFrame frame(hole.place, hole.normal, {0, 0, 1});
        const Corners drill = extrude({circle}, frame, hole.depth, radius, [](const FVector2D&) { return 0.0f; });
        EditedModels models;
        models.push_back(applyTool(source, drill, ToolUse::Cut, cancelled));
        return models;
    });
}
