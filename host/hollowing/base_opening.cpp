#include "host/hollowing/base_opening.h"

#include <clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "geometry/polygon/paths_containment.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/bottom/cut_bottom.h"
#include "hollow/dig_empty_base.h"
#include "host/hollowing/cavity_shells.h"
#include "model/model_base.h"

namespace {

/// Share of an outline's area that its openings must cover for the base to count as open.
constexpr double kSmallestOpening = 0.01;
/// Share of the rays from an opening that must meet the model above it for it to count as roofed. A ring's hole lies
/// partly under the inner side of its tube, and a vent in a cavity's roof lets some rays out.
constexpr double kRoofedShare = 0.5;
/// Rays looked up from an opening, along each side of its bounds.
constexpr int kRaysAcross = 8;
/// Sections that follow the void above an opening lie this far apart (mm) or nearer, so that the model's outline, as
/// it draws in over a sloping roof, cannot pass a thin wall and the void behind it between two of them. A model taller
/// than this many steps gets this many sections.
constexpr double kSectionStep = 0.25;
constexpr double kMostSections = 800;
/// Grid units per mm of the booleans that follow a void.
constexpr double kVoidScale = 1000;
/// Share of an opening's area that must lie outside the model one section up for the void to leave it there.
constexpr double kLeavingShare = 0.01;
/// Share of a void's width that the mouth through which it leaves at the side must keep, for it to lead out there as
/// between the struts of a lattice. A drain hole in a cavity's side is much narrower than the cavity.
constexpr double kSideMouthShare = 0.5;
/// The shrinking that tests a mouth's width carries a corner of the model's outline out by at most this many times
/// the distance.
constexpr double kMiterLimit = 2;
/// mm; the frame round a section, in which all that lies outside the model hangs together, lies this much farther
/// out than the narrowest mouth that a void may pass.
constexpr double kFrameMargin = 1;
/// Share of the widest section of a void that it keeps where it reaches the model's top, for it to lead through the
/// model as a drilled hole does, however it leans. A vent in a cavity's roof is much narrower than the cavity.
constexpr double kThroughShare = 0.5;
/// mm; the last section that follows a void lies this far under the model's top: a thinner skin is no roof.
constexpr double kTopSkin = 0.01;

using Ring = std::vector<FVector2D>;

/// Where the rings cross the line across them at `y`: the x of each crossing. Each ring repeats its first point.
std::vector<double> crossingsAt(const std::vector<const Ring*>& rings, double y) {
    std::vector<double> crossings;
    for (const Ring* ring : rings) {
        for (std::size_t k = 0; k + 1 < ring->size(); ++k) {
            const DVector2D a((*ring)[k]), b((*ring)[k + 1]);
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    }
    return crossings;
}

bool liesWithin(const std::vector<const Ring*>& rings, const DVector2D& point) {
    return std::ranges::count_if(crossingsAt(rings, point.y), [&](double x) { return x > point.x; }) % 2 == 1;
}

/// A point inside the first ring and outside the rest: the middle of the first stretch of a line across it, at half
/// its height. None for a ring without area.
std::optional<DVector2D> pointWithin(const std::vector<const Ring*>& rings) {
    const auto [low, high] = std::ranges::minmax(*rings.front(), {}, &FVector2D::y);
    const double y = (static_cast<double>(low.y) + high.y) / 2;
    std::vector<double> crossings = crossingsAt(rings, y);
    if (crossings.size() < 2) return std::nullopt;
    std::ranges::sort(crossings);
    return DVector2D((crossings[0] + crossings[1]) / 2, y);
}

/// Where rays go up from an opening, the first of `rings`, with the islands in it after it: the middles of a grid's
/// cells that lie in the opening, or one point for an opening too thin to hold any.
std::vector<DVector2D> raysFrom(const std::vector<const Ring*>& rings) {
    const auto [left, right] = std::ranges::minmax(*rings.front(), {}, &FVector2D::x);
    const auto [low, high] = std::ranges::minmax(*rings.front(), {}, &FVector2D::y);
    const DVector2D corner(left.x, low.y);
    const DVector2D step(static_cast<double>(right.x - left.x) / kRaysAcross,
                         static_cast<double>(high.y - low.y) / kRaysAcross);
    std::vector<DVector2D> rays;
    for (int i = 0; i < kRaysAcross; ++i) {
        for (int j = 0; j < kRaysAcross; ++j) {
            const DVector2D point(corner.x + (i + 0.5) * step.x, corner.y + (j + 0.5) * step.y);
            if (liesWithin(rings, point)) rays.push_back(point);
        }
    }
    if (rays.empty()) {
        if (const std::optional<DVector2D> point = pointWithin(rings)) rays.push_back(*point);
    }
    return rays;
}

/// The z at which the vertical line through `point` meets the plane of a face that it passes through.
double heightAbove(const DVector3D& point, const FVector3D* corners) {
    const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
    const DVector3D normal = DVector3D::crossProduct(b - a, c - a);
    return a.z - (normal.x * (point.x - a.x) + normal.y * (point.y - a.y)) / normal.z;
}

/// An opening of the base section, and the rays that look up from it.
struct Opening {
    int outline;  // that holds it
    double area;
    std::vector<DVector2D> rays;
    std::vector<double> roofs;  // the lowest face above each ray; infinite where it leaves the model
    DVector2D low, high;        // the bounds of the rays

    Opening(int outline, double area, std::vector<DVector2D> rays_)
        : outline(outline), area(area), rays(std::move(rays_)), roofs(rays.size(), kOpenSky) {
        low = high = rays.front();
        for (const DVector2D& ray : rays) {
            low = {std::min(low.x, ray.x), std::min(low.y, ray.y)};
            high = {std::max(high.x, ray.x), std::max(high.y, ray.y)};
        }
    }

    /// Lowers the roof of each ray, from height `z` (mm), that the face passes over.
    void lowerRoofs(const FVector3D* corners, float z) {
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
        const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        if (right < low.x || left > high.x || top < low.y || bottom > high.y) return;
        for (std::size_t k = 0; k < rays.size(); ++k) {
            const DVector3D point(rays[k].x, rays[k].y, z);
            if (crossingAbove(point, corners) != 0) roofs[k] = std::min(roofs[k], heightAbove(point, corners));
        }
    }

    /// Whether most of it lies under the model. How high the void above it rises is for the sections to tell: a
    /// cavity's side may lean in low over much of its opening.
    bool isRoofed() const {
        const auto roofed = std::ranges::count_if(roofs, [](double roof) { return roof != kOpenSky; });
        return static_cast<double>(roofed) > kRoofedShare * static_cast<double>(roofs.size());
    }

    static constexpr double kOpenSky = std::numeric_limits<double>::infinity();
};

ClipperLib::Path onVoidGrid(const Ring& ring) {
    ClipperLib::Path path;
    // The last point repeats the first.
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
        path.emplace_back(std::llround(ring[k].x * kVoidScale), std::llround(ring[k].y * kVoidScale));
    }
    return path;
}

double areaOf(const ClipperLib::Paths& region) {
    double area = 0;
    for (const ClipperLib::Path& path : region) area += ClipperLib::Area(path);
    return std::abs(area) / (kVoidScale * kVoidScale);
}

ClipperLib::Paths clipped(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip, ClipperLib::ClipType type) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(type, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return result;
}

double perimeterOf(const ClipperLib::Paths& region) {
    double length = 0;
    for (const ClipperLib::Path& path : region) {
        for (std::size_t k = 0; k < path.size(); ++k) {
            const ClipperLib::IntPoint& a = path[k];
            const ClipperLib::IntPoint& b = path[(k + 1) % path.size()];
            length += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
        }
    }
    return length / kVoidScale;
}

/// The model's section at one height, as the regions that the void above an opening can pass into.
struct Section {
    ClipperLib::Paths outlines;              // the outermost rings: what lies outside all of them is outside the model
    std::vector<ClipperLib::Paths> pockets;  // each hole, with the islands in it cut out
};

/// The live faces of a mesh, cut at rising heights: each cut visits only the faces that reach its height.
class RisingCuts {
public:
    explicit RisingCuts(const VertexElements& mesh) {
        FVector3D corners[3];
        int status = 0;
        for (const auto faces = mesh.forEach().begin(); faces->getVertexNormaFlagTravel(corners, nullptr, &status);) {
            if (status == VertexElement::Deleted) continue;
            const auto [low, high] = std::minmax({corners[0].z, corners[1].z, corners[2].z});
            faces_.push_back({{corners[0], corners[1], corners[2]}, low, high});
        }
        std::ranges::sort(faces_, {}, &Face::low);
    }

    /// The section at `z`, or a little above it where a corner lies too near `z` to tell its side: what the faces
    /// that pass the height cut, chained. Heights must not fall from one call to the next.
    Section at(double z) {
        std::vector<Ring> rings;
        for (int nudge = 0; nudge < kNudges; ++nudge, z += kNudge) {
            const auto height = static_cast<float>(z);
            while (next_ < faces_.size() && faces_[next_].low <= height + kNudges * kNudge) active_.push_back(next_++);
            std::erase_if(active_, [&](std::size_t face) { return faces_[face].high < height; });
            if (cut(height, /*strict=*/nudge + 1 < kNudges, rings)) break;
        }
        return sectionOf(rings);
    }

private:
    struct Face {
        std::array<FVector3D, 3> corners;
        float low, high;
    };
    static constexpr int kNudges = 4;
    static constexpr double kNudge = 0.0013;   // mm
    static constexpr float kOnPlane = 0.001f;  // mm; nearer, a corner's side is the cut's guess

    /// False where a corner lies too near the plane and `strict`; else each corner counts as below or not by itself.
    bool cut(float z, bool strict, std::vector<Ring>& rings) const {
        std::vector<PlaneCutModelInterSeg> segments;
        for (const std::size_t face : active_) {
            const std::array<FVector3D, 3>& c = faces_[face].corners;
            const auto nearPlane = [&](const FVector3D& p) { return std::abs(p.z - z) <= kOnPlane; };
            if (strict && std::ranges::any_of(c, nearPlane)) return false;
            if (faces_[face].low > z || faces_[face].high < z) continue;
            std::optional<FVector2D> crossing[3];
            for (int edge = 0; edge < 3; ++edge) {
                const FVector3D& a = c[edge];
                const FVector3D& b = c[(edge + 1) % 3];
                if ((a.z < z) != (b.z < z)) crossing[edge] = FVector2D(a + (b - a) * ((z - a.z) / (b.z - a.z)));
            }
            const FVector3D normal = FVector3D::crossProduct(c[1] - c[0], c[2] - c[0]);
            for (int edge = 0; edge < 3; ++edge) {
                const std::optional<FVector2D>& next = crossing[(edge + 1) % 3];
                if (crossing[edge] && next) segments.push_back({.a = *crossing[edge], .b = *next, .normal = normal});
            }
        }
        rings.clear();
        GenClosedPathsByNorm::GenClosedPaths(segments, rings);
        return true;
    }

    static Section sectionOf(std::vector<Ring>& rings) {
        PathsContainment nesting;
        nesting.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});
        Section section;
        for (int ring = 0; ring < std::ssize(rings); ++ring) {
            if (nesting.depth[ring] == 0) section.outlines.push_back(onVoidGrid(rings[ring]));
            if (nesting.depth[ring] % 2 == 0) continue;
            ClipperLib::Paths& pocket = section.pockets.emplace_back(1, onVoidGrid(rings[ring]));
            for (const int island : nesting.children[ring]) pocket.push_back(onVoidGrid(rings[island]));
        }
        return section;
    }

    std::vector<Face> faces_;  // by their lowest corner
    std::size_t next_ = 0;
    std::vector<std::size_t> active_;
};

/// What lies outside all of `outlines`, shrunk by `shrink` (mm), and still joined to the far outside: a part that only
/// a gap narrower than twice `shrink` joined to it is left out.
ClipperLib::Paths shrunkOutside(const ClipperLib::Paths& outlines, double shrink) {
    ClipperLib::Clipper all;
    all.AddPaths(outlines, ClipperLib::ptSubject, true);
    const ClipperLib::IntRect bounds = all.GetBounds();
    // A frame round the outlines, wide enough that, once shrunk, it still passes outside them once grown, mitred
    // corners and all: all that lies outside them hangs together through it.
    const auto margin =
        static_cast<ClipperLib::cInt>(std::ceil(((1 + kMiterLimit) * shrink + kFrameMargin) * kVoidScale));
    const ClipperLib::Path frame = {{bounds.left - margin, bounds.top - margin},
                                    {bounds.right + margin, bounds.top - margin},
                                    {bounds.right + margin, bounds.bottom + margin},
                                    {bounds.left - margin, bounds.bottom + margin}};
    ClipperLib::ClipperOffset offset(kMiterLimit);
    offset.AddPaths(clipped({frame}, outlines, ClipperLib::ctDifference), ClipperLib::jtMiter,
                    ClipperLib::etClosedPolygon);
    ClipperLib::PolyTree tree;
    offset.Execute(tree, -shrink * kVoidScale);
    // The frame's ring is the one outermost; the parts cut off lie in its holes.
    ClipperLib::Paths joined;
    for (const ClipperLib::PolyNode* ring : tree.Childs) {
        joined.push_back(ring->Contour);
        for (const ClipperLib::PolyNode* hole : ring->Childs) joined.push_back(hole->Contour);
    }
    return joined;
}

/// What goes on up, as a cavity, of a void that lay over `below` one section down and meets the outside of the model
/// at this section; none where the mouth by which it meets the outside is about as wide as the void, taking the
/// void's width as four times its area over its perimeter.
std::optional<ClipperLib::Paths> behindANarrowMouth(const ClipperLib::Paths& below, const ClipperLib::Paths& outlines) {
    const double width = 4 * areaOf(below) / perimeterOf(below);
    const ClipperLib::Paths outside = shrunkOutside(outlines, kSideMouthShare * width / 2);
    if (!clipped(below, outside, ClipperLib::ctIntersection).empty()) return std::nullopt;
    return clipped(below, outlines, ClipperLib::ctDifference);
}

/// What the void above an opening becomes, followed up from section to section.
struct VoidAbove {
    /// At the side through a mouth about as wide as itself, as between the struts of a lattice, or at the top about as
    /// wide as it ever was, as a hole drilled at a slant: a passage, however much of it lies under the model. A void
    /// that ends under a roof, or leaves only through an opening much narrower than itself, as through a vent or a
    /// drain hole in its side, is a cavity.
    bool leadsOut = false;
    double top = 0;  // mm; the highest section that it reaches
};

std::vector<VoidAbove> followVoids(const ModelBase& model, const std::vector<ClipperLib::Paths>& openings, float from) {
    const double top = static_cast<double>(model.maxPnt.z) - kTopSkin;
    const double step = std::max(kSectionStep, (static_cast<double>(model.maxPnt.z) - from) / kMostSections);
    std::vector<VoidAbove> found(openings.size(), {.leadsOut = false, .top = from});
    std::vector<ClipperLib::Paths> voids = openings;
    std::vector<double> leaving(openings.size()), widest(openings.size());
    for (std::size_t k = 0; k < openings.size(); ++k) {
        widest[k] = areaOf(openings[k]);
        leaving[k] = kLeavingShare * widest[k];
    }
    // The last section lies just under the top, wherever the steps end.
    std::vector<double> heights;
    for (double z = from + step; z < top; z += step) heights.push_back(z);
    if (top > from) heights.push_back(top);
    RisingCuts cuts(model.mesh);
    for (const double z : heights) {
        const Section section = cuts.at(z);
        bool following = false;
        for (std::size_t k = 0; k < voids.size(); ++k) {
            if (voids[k].empty()) continue;
            ClipperLib::Paths above;
            if (areaOf(clipped(voids[k], section.outlines, ClipperLib::ctDifference)) > leaving[k]) {
                std::optional<ClipperLib::Paths> inside = behindANarrowMouth(voids[k], section.outlines);
                if (!inside) {
                    found[k].leadsOut = true;
                    voids[k].clear();
                    continue;
                }
                above = std::move(*inside);
            }
            for (const ClipperLib::Paths& pocket : section.pockets) {
                if (!clipped(voids[k], pocket, ClipperLib::ctIntersection).empty()) {
                    above.insert(above.end(), pocket.begin(), pocket.end());
                }
            }
            voids[k] = std::move(above);
            if (voids[k].empty()) continue;
            widest[k] = std::max(widest[k], areaOf(voids[k]));
            found[k].top = z;
            following = true;
        }
        if (!following) return found;
    }
    for (std::size_t k = 0; k < voids.size(); ++k) {
        if (!voids[k].empty()) found[k].leadsOut = areaOf(voids[k]) >= kThroughShare * widest[k];
    }
    return found;
}

}  // namespace

bool opensThroughBase(ModelBase& model, float depth) {
    std::vector<Ring> rings;
    std::vector<fIndex_t> unusedFaces;
    std::vector<FVector3D> unusedCorners;
    const auto z = static_cast<float>(model.minPnt.z + DigEmptyBase::kBottomCutHeight);
    CutBottom::Cut(&model, z, rings, unusedFaces, unusedCorners, /*pathsOnly=*/true);
    PathsContainment nesting;
    nesting.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});

    std::vector<Opening> openings;
    std::vector<ClipperLib::Paths> openingRegions;
    for (int outline = 0; outline < std::ssize(rings); ++outline) {
        if (nesting.parent[outline] != outline) continue;
        for (const int hole : nesting.children[outline]) {
            std::vector<const Ring*> opening = {&rings[hole]};
            ClipperLib::Paths region = {onVoidGrid(rings[hole])};
            for (const int island : nesting.children[hole]) {
                opening.push_back(&rings[island]);
                region.push_back(onVoidGrid(rings[island]));
            }
            std::vector<DVector2D> rays = raysFrom(opening);
            if (rays.empty()) continue;
            openings.emplace_back(outline, std::abs(VexaMathHelper::area(rings[hole])), std::move(rays));
            openingRegions.push_back(std::move(region));
        }
    }
    if (openings.empty()) return false;

    FVector3D corners[3];
    int status = 0;
    for (const auto faces = model.mesh.forEach().begin(); faces->getVertexNormaFlagTravel(corners, nullptr, &status);) {
        if (status == VertexElement::Deleted) continue;
        for (Opening& opening : openings) opening.lowerRoofs(corners, z);
    }
    std::vector<ClipperLib::Paths> roofedRegions;
    std::vector<const Opening*> roofed;
    for (std::size_t k = 0; k < openings.size(); ++k) {
        if (!openings[k].isRoofed()) continue;
        roofed.push_back(&openings[k]);
        roofedRegions.push_back(openingRegions[k]);
    }
    // A void that rises no more than `depth` is a dent in the base.
    const double lowestRoof = static_cast<double>(model.minPnt.z) + depth;
    const std::vector<VoidAbove> voids = followVoids(model, roofedRegions, z);
    std::vector<double> roofedArea(rings.size());
    for (std::size_t k = 0; k < roofed.size(); ++k) {
        if (!voids[k].leadsOut && voids[k].top > lowestRoof) roofedArea[roofed[k]->outline] += roofed[k]->area;
    }
    for (int outline = 0; outline < std::ssize(rings); ++outline) {
        const double area = VexaMathHelper::area(rings[outline]);
        if (area > 0 && roofedArea[outline] > kSmallestOpening * area) return true;
    }
    return false;
}
