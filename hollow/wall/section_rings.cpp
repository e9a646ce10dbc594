// Rings of a cavity section.

#include "hollow/wall/section_rings.h"

namespace {

constexpr double kMiterLimit = 2;  // times the offset

void collectPieces(const ClipperLib::PolyNode& node, std::vector<ClipperLib::Paths>& pieces) {
    for (const ClipperLib::PolyNode* outer : node.Childs) {
        // By index: the islands inside a hole are appended to the same vector, which may move it.
        const std::size_t at = pieces.size();
        pieces.emplace_back(1, outer->Contour);
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            pieces[at].push_back(hole->Contour);
            collectPieces(*hole, pieces);
        }
    }
}

}  // namespace

ClipperLib::Paths combined(const ClipperLib::Paths& a, const ClipperLib::Paths& b, ClipperLib::ClipType how,
                           ClipperLib::PolyFillType fill) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, /*closed=*/true);
    clipper.AddPaths(b, ClipperLib::ptClip, /*closed=*/true);
    ClipperLib::Paths result;
    clipper.Execute(how, result, fill, fill);
    return result;
}

ClipperLib::Paths offsetBy(const ClipperLib::Paths& rings, double units) {
    ClipperLib::ClipperOffset offset(kMiterLimit);
    offset.AddPaths(rings, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths moved;
    offset.Execute(moved, units);
    return moved;
}

std::vector<ClipperLib::Paths> piecesOf(const ClipperLib::Paths& section, ClipperLib::PolyFillType fill) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(section, ClipperLib::ptSubject, /*closed=*/true);
    ClipperLib::PolyTree nested;
    clipper.Execute(ClipperLib::ctUnion, nested, fill, fill);
    std::vector<ClipperLib::Paths> pieces;
    collectPieces(nested, pieces);
    return pieces;
}
