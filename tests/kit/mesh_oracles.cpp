#include "tests/kit/mesh_oracles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace kit {
namespace {

constexpr auto dot = DVector3D::dotProduct;
constexpr auto cross = DVector3D::crossProduct;

/// Sums `term(a, b, c)` over the triangles, with the corners taken from `origin`.
template <class Term>
double sumOver(const Triangles& triangles, const FVector3D& origin, Term term) {
    const DVector3D from(origin);
    double sum = 0;
    for (const auto& [a, b, c] : triangles) sum += term(DVector3D(a) - from, DVector3D(b) - from, DVector3D(c) - from);
    return sum;
}

/// For each edge between exactly equal points, how often it is run from its lesser point and from its greater one.
/// A face with two equal corners has no inside and is no part of a surface, but it still lies along the edge between
/// its two points, as an outside checker sees it: `withFacesWithoutArea` counts it there.
std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, std::array<int, 2>> edgeRuns(
    const Triangles& triangles, bool withFacesWithoutArea = false) {
    using Point = std::array<float, 3>;
    std::map<std::pair<Point, Point>, std::array<int, 2>> runs;
    for (const Triangle& triangle : triangles) {
        const bool withoutArea = triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0];
        if (withoutArea && !withFacesWithoutArea) continue;
        for (int i = 0; i < 3; ++i) {
            const FVector3D& next = triangle[(i + 1) % 3];
            const Point from{triangle[i].x, triangle[i].y, triangle[i].z};
            const Point to{next.x, next.y, next.z};
            if (from == to) continue;
            ++runs[std::minmax(from, to)][from < to ? 0 : 1];
        }
    }
    return runs;
}

/// Visits the cut of each face by the plane at height z, from where its border goes down through the plane to where
/// it comes up: counter-clockwise round a solid's section. A cut of an edge is the same bit for bit in every face.
template <class Visit>
void forEachCut(const Triangles& triangles, double z, Visit visit) {
    for (const Triangle& triangle : triangles) {
        DVector2D from, to;
        int cut = 0;
        for (int k = 0; k < 3; ++k) {
            const DVector3D tail(triangle[k]), head(triangle[(k + 1) % 3]);
            if ((tail.z > z) == (head.z > z)) continue;
            const bool falls = tail.z > z;
            const DVector3D& low = falls ? head : tail;
            const DVector3D& high = falls ? tail : head;
            (falls ? from : to) = DVector2D(low + (high - low) * ((z - low.z) / (high.z - low.z)));
            ++cut;
        }
        if (cut == 2) visit(from, to);
    }
}

}  // namespace

double volume(const Triangles& triangles) {
    return sumOver(triangles, {}, [](auto a, auto b, auto c) { return dot(a, cross(b, c)) / 6; });
}

double surfaceArea(const Triangles& triangles) {
    return sumOver(triangles, {}, [](auto a, auto b, auto c) { return cross(b - a, c - a).length() / 2; });
}

BoundBox bounds(const Triangles& triangles) {
    BoundBox all;
    for (const Triangle& triangle : triangles) {
        for (const FVector3D& corner : triangle) all.combine(corner);
    }
    return all;
}

int openEdgeCount(const Triangles& triangles) {
    return static_cast<int>(std::ranges::count_if(edgeRuns(triangles), [](const auto& edge) {
        return edge.second != std::array{1, 1};
    }));
}

int unpairedRunCount(const Triangles& triangles) {
    int unpaired = 0;
    for (const auto& [edge, runs] : edgeRuns(triangles)) unpaired += std::abs(runs[0] - runs[1]);
    return unpaired;
}

int edgesOfMoreThanTwoFaces(const Triangles& triangles) {
    return static_cast<int>(
        std::ranges::count_if(edgeRuns(triangles, /*withFacesWithoutArea=*/true),
                              [](const auto& edge) { return edge.second[0] + edge.second[1] > 2; }));
}

int coincidentFacePairs(const Triangles& triangles) {
    std::map<std::array<std::array<float, 3>, 3>, int> copies;
    for (const Triangle& triangle : triangles) {
        std::array<std::array<float, 3>, 3> corners;
        for (int k = 0; k < 3; ++k) corners[k] = {triangle[k].x, triangle[k].y, triangle[k].z};
        std::ranges::sort(corners);
        ++copies[corners];
    }
    int pairs = 0;
    for (const auto& [corners, count] : copies) pairs += count * (count - 1) / 2;
    return pairs;
}

namespace {

using Plane = std::array<std::array<double, 2>, 3>;

double cross2(const std::array<double, 2>& o, const std::array<double, 2>& a, const std::array<double, 2>& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

/// The area that two triangles of the plane have in common: the one clipped by each edge of the other.
double sharedArea(Plane a, const Plane& b) {
    if (cross2(a[0], a[1], a[2]) < 0) std::swap(a[1], a[2]);
    std::vector<std::array<double, 2>> piece(b.begin(), b.end());
    for (int k = 0; k < 3 && !piece.empty(); ++k) {
        const auto &from = a[k], &to = a[(k + 1) % 3];
        std::vector<std::array<double, 2>> clipped;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const auto &p = piece[i], &q = piece[(i + 1) % piece.size()];
            const double sp = cross2(from, to, p), sq = cross2(from, to, q);
            if (sp >= 0) clipped.push_back(p);
            if ((sp < 0) != (sq < 0)) {
                const double t = sp / (sp - sq);
                clipped.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])});
            }
        }
        piece = std::move(clipped);
    }
    double area = 0;
    for (std::size_t i = 1; i + 1 < piece.size(); ++i) area += cross2(piece[0], piece[i], piece[i + 1]) / 2;
    return area;
}

}  // namespace

int overlappingFlatFacePairs(const Triangles& triangles) {
    std::map<float, std::vector<Plane>> byHeight;
    for (const Triangle& t : triangles) {
        if (t[0].z != t[1].z || t[0].z != t[2].z) continue;
        byHeight[t[0].z].push_back({{{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}}});
    }
    int pairs = 0;
    for (const auto& [z, flats] : byHeight) {
        for (std::size_t i = 0; i < flats.size(); ++i) {
            for (std::size_t j = i + 1; j < flats.size(); ++j) {
                const auto apart = [&](int axis) {
                    const auto [iLow, iHigh] =
                        std::ranges::minmax({flats[i][0][axis], flats[i][1][axis], flats[i][2][axis]});
                    const auto [jLow, jHigh] =
                        std::ranges::minmax({flats[j][0][axis], flats[j][1][axis], flats[j][2][axis]});
                    return iHigh <= jLow || jHigh <= iLow;
                };
                if (!apart(0) && !apart(1)) pairs += sharedArea(flats[i], flats[j]) > 1e-6;
            }
        }
    }
    return pairs;
}

double windingNumber(const Triangles& triangles, const FVector3D& point) {
    const double solidAngle = sumOver(triangles, point, [](auto a, auto b, auto c) {
        const double la = a.length();
        const double lb = b.length();
        const double lc = c.length();
        return 2 * std::atan2(dot(a, cross(b, c)), la * lb * lc + dot(a, b) * lc + dot(b, c) * la + dot(c, a) * lb);
    });
    return solidAngle / (4 * std::numbers::pi);
}

Section sectionAt(const Triangles& triangles, double z) {
    Section section;
    std::map<std::pair<double, double>, int> starts;  // less ends
    forEachCut(triangles, z, [&](const DVector2D& from, const DVector2D& to) {
        ++starts[{from.x, from.y}];
        --starts[{to.x, to.y}];
        section.area += DVector2D::crossProduct(from, to) / 2;
    });
    for (const auto& [point, excess] : starts) section.openEnds += excess != 0;
    return section;
}

int crossingSectionPairs(const Triangles& triangles, double z) {
    std::vector<std::array<DVector2D, 2>> cuts;
    forEachCut(triangles, z, [&](const DVector2D& from, const DVector2D& to) { cuts.push_back({from, to}); });
    const auto lowX = [](const std::array<DVector2D, 2>& cut) { return std::min(cut[0].x, cut[1].x); };
    std::ranges::sort(cuts, {}, lowX);
    const auto turn = [](const DVector2D& a, const DVector2D& b, const DVector2D& c) {
        const double t = DVector2D::crossProduct(b - a, c - a);
        return (t > 0) - (t < 0);
    };
    int pairs = 0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const auto& [a, b] = cuts[i];
        const double highX = std::max(a.x, b.x);
        for (std::size_t j = i + 1; j < cuts.size() && lowX(cuts[j]) <= highX; ++j) {
            const auto& [c, d] = cuts[j];
            // Strictly on both sides of each other: a shared end, a touch or a common line is no crossing.
            pairs += turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
        }
    }
    return pairs;
}

bool facesCross(const Triangle& first, const Triangle& second) {
    // Whether an edge of `edges` passes through the inside of `face`, strictly on both counts.
    const auto pierces = [](const Triangle& edges, const Triangle& face) {
        const DVector3D a(face[0]), b(face[1]), c(face[2]);
        const DVector3D normal = cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) {
            const DVector3D p(edges[k]), q(edges[(k + 1) % 3]);
            const double above = dot(p - a, normal), below = dot(q - a, normal);
            if (!(above * below < 0)) continue;
            const DVector3D meet = p + (q - p) * (above / (above - below));
            const auto inside = [&](const DVector3D& from, const DVector3D& to) {
                return dot(cross(to - from, meet - from), normal) > 0;
            };
            if (inside(a, b) && inside(b, c) && inside(c, a)) return true;
        }
        return false;
    };
    return pierces(first, second) || pierces(second, first);
}

int crossingFacePairs(const Triangles& triangles) {
    const auto sharesCorner = [](const Triangle& first, const Triangle& second) {
        return std::ranges::any_of(first, [&](const FVector3D& corner) { return std::ranges::count(second, corner); });
    };
    std::vector<std::pair<BoundBox, const Triangle*>> boxes;
    for (const Triangle& triangle : triangles) {
        BoundBox box(triangle[0]);
        box.combine(triangle[1]);
        box.combine(triangle[2]);
        boxes.emplace_back(box, &triangle);
    }
    std::ranges::sort(boxes, {}, [](const auto& entry) { return entry.first.min.x; });
    int pairs = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].first.min.x <= boxes[i].first.max.x; ++j) {
            if (!boxes[i].first.overlap(boxes[j].first)) continue;
            const Triangle& one = *boxes[i].second;
            const Triangle& other = *boxes[j].second;
            if (!sharesCorner(one, other) && facesCross(one, other)) ++pairs;
        }
    }
    return pairs;
}

}  // namespace kit
