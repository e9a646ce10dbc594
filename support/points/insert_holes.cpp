#include <algorithm>
#include <numbers>
#include <optional>
#include <utility>

#include "geometry/vexa_math_helper.h"
#include "model/model_base.h"
#include "support/points/determine_sup_pnt.h"
#include "support/points/surface_index.h"

namespace {

constexpr float kSharpEdge = 0.77f;  // cosine; faces that turn by more than 40 degrees meet in a rim
constexpr std::size_t kFewestRimPoints = 8;
constexpr float kRoundness = 0.05f;  // of the radius: how far a rim may stray from its circle
constexpr float kUpright = 0.7f;     // cosine; how squarely a hole's wall faces its axis

/// A sharp convex edge, as the face on its left runs along it.
struct RimEdge {
    std::uint32_t to = 0;
    FVector3D leftNormal;
    FVector3D rightNormal;
};

/// By the vertex they leave; every edge is there in both directions.
using RimEdges = std::vector<std::vector<RimEdge>>;

RimEdges findRimEdges(const SurfaceIndex& surface, const VertexElement& mesh) {
    const auto nextWord = [](std::size_t word) { return word % 3 == 2 ? word - 2 : word + 1; };
    std::vector<std::pair<std::uint64_t, std::size_t>> sides;
    for (std::size_t word = 0; word < mesh.indices.size(); ++word) {
        const auto from = static_cast<int>(mesh.indices[word]);
        sides.emplace_back(VexaMathHelper::edgeKey(from, static_cast<int>(mesh.indices[nextWord(word)])), word);
    }
    std::ranges::sort(sides);

    RimEdges edges(mesh.vertices.size());
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        if (sides[i].first != sides[i + 1].first) continue;
        const std::size_t word = sides[i].second;
        const FVector3D left = surface.faces()[word / 3].normal();
        const FVector3D right = surface.faces()[sides[i + 1].second / 3].normal();
        const std::uint32_t from = mesh.indices[word];
        const std::uint32_t to = mesh.indices[nextWord(word)];
        const bool convex =
            FVector3D::dotProduct(FVector3D::crossProduct(left, right), mesh.vertices[to] - mesh.vertices[from]) > 0;
        if (!convex || FVector3D::dotProduct(left, right) > kSharpEdge) continue;
        edges[from].push_back({to, left, right});
        edges[to].push_back({from, right, left});
    }
    return edges;
}

/// The edges from `first` round to it again; none where the rim forks or ends.
std::vector<RimEdge> traceRim(const RimEdges& edges, std::uint32_t first, std::vector<bool>& visited) {
    std::vector<RimEdge> rim;
    for (std::uint32_t vertex = first, previous = first; !visited[vertex] && edges[vertex].size() == 2;) {
        visited[vertex] = true;
        rim.push_back(edges[vertex][edges[vertex][0].to == previous ? 1 : 0]);
        previous = std::exchange(vertex, rim.back().to);
        if (vertex == first) return rim;
    }
    return {};
}

struct Hole {
    FVector3D centre;
    FVector3D axis;
    float radius = 0;
    FindInsertHoleCircInfo rim;
};

/// The hole whose mouth the rim is: it must be a circle, with a wall on its inner side that faces the axis.
std::optional<Hole> holeInside(const std::vector<RimEdge>& rim, const VertexElement& mesh) {
    if (rim.size() < kFewestRimPoints) return std::nullopt;
    Hole hole;
    for (const RimEdge& edge : rim) hole.rim.points.push_back(mesh.vertices[edge.to]);
    const auto& points = hole.rim.points;

    // Weighted by length, since points may crowd on one side.
    DVector3D sum;
    double length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FVector3D& next = points[(i + 1) % points.size()];
        sum += DVector3D(points[i] + next) * (points[i].distanceToPoint(next) / 2.0);
        length += points[i].distanceToPoint(next);
    }
    hole.centre = FVector3D(sum / length);
    hole.radius = static_cast<float>(length / (2 * std::numbers::pi));
    hole.axis = VexaMathHelper::area(points).normalized();

    // The inner side is the left one seen along the rim's own axis, and the right one seen from behind.
    const bool wallOnLeft = FVector3D::dotProduct(rim.front().leftNormal + rim.front().rightNormal, hole.axis) > 0;
    if (!wallOnLeft) hole.axis = -hole.axis;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const FVector3D inward = hole.centre - points[i];
        const FVector3D& wall = wallOnLeft ? rim[i].leftNormal : rim[i].rightNormal;
        if (std::abs(inward.length() - hole.radius) > kRoundness * hole.radius ||
            std::abs(FVector3D::dotProduct(inward, hole.axis)) > kRoundness * hole.radius ||
            FVector3D::dotProduct(wall, inward.normalized()) < kUpright) {
            return std::nullopt;
        }
        hole.rim.normals.push_back(wall);
    }
    return hole;
}

}  // namespace

void DetermineSupPnt::determineInsertHolePnts() {
    if (!model) return;
    model->insertHoleCentres.clear();
    model->insertHoleAxes.clear();
    model->insertHoleSqRadii.clear();
    model->insertHolePnts.clear();
    model->insertHoleCircles.clear();

    VertexElement mesh;
    surface().weldInto(mesh);
    const RimEdges edges = findRimEdges(surface(), mesh);
    std::vector<bool> visited(edges.size());
    for (std::uint32_t vertex = 0; vertex < edges.size(); ++vertex) {
        std::optional<Hole> hole = holeInside(traceRim(edges, vertex, visited), mesh);
        if (!hole) continue;
        model->insertHoleCentres.push_back(hole->centre);
        model->insertHoleAxes.push_back(hole->axis);
        model->insertHoleSqRadii.push_back(hole->radius * hole->radius);
        model->insertHolePnts.push_back(std::ranges::min(hole->rim.points, {}, &FVector3D::z));
        model->insertHoleCircles.push_back(std::move(hole->rim));
    }
    model->insertHoleDetermined = true;
}
