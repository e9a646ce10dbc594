#include "hollow/seams/ring_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr auto dot = DVector3D::dotProduct;
constexpr auto cross = DVector3D::crossProduct;

// mm²; twice the area below which a triangle has no inside that a facing could be told from.
constexpr double kLeastDoubleArea = 1e-12;
// Of the angle between the facings of two triangles across an edge: beyond about 162° one lies back over the other.
constexpr double kFoldCosine = -0.95;
// Each look costs as much as the whole cut so far; a ring that needs many is hardly a sliver.
constexpr int kTimesToLookAgain = 4;

double distanceToSegment(const DVector3D& p, const DVector3D& a, const DVector3D& b) {
    const DVector3D ab = b - a;
    const double lengthSq = dot(ab, ab);
    const double t = lengthSq > 0 ? std::clamp(dot(p - a, ab) / lengthSq, 0.0, 1.0) : 0.0;
    return (p - (a + ab * t)).length();
}

/// How far a triangle reaches from its edges ab and bc: as far as the point of ac where the bisector of the angle at b
/// meets it, which lies as far from both.
double reachOf(const DVector3D& a, const DVector3D& b, const DVector3D& c) {
    const double ab = (b - a).length(), bc = (c - b).length();
    const DVector3D meet = a + (c - a) * (ab / (ab + bc));
    return std::min(distanceToSegment(meet, a, b), distanceToSegment(meet, b, c));
}

/// Whether a triangle facing `unit` lies back over its neighbour: across a shared edge, they face more than 162° apart.
bool foldsOver(const DVector3D& unit, const DVector3D& neighbour) {
    const double length = neighbour.length();
    return !(length > 0) || dot(unit, neighbour) < kFoldCosine * length;
}

bool liesInside(const DVector3D& p, const DVector3D& a, const DVector3D& b, const DVector3D& c,
                const DVector3D& facing) {
    return dot(cross(b - a, p - a), facing) > 0 && dot(cross(c - b, p - b), facing) > 0 &&
           dot(cross(a - c, p - c), facing) > 0;
}

class EarCutter {
public:
    EarCutter(std::span<const DVector3D> ring, std::span<const DVector3D> beyond, double widest, const DVector3D& along)
        : ring_(ring),
          widest_(widest),
          along_(along),
          mayFold_(beyond.empty()),
          next_(ring.size()),
          previous_(ring.size()),
          beyond_(beyond.begin(), beyond.end()),
          reach_(ring.size(), 0),
          ears_(ring.size()) {
        beyond_.resize(ring.size());
        const int n = static_cast<int>(ring.size());
        for (int k = 0; k < n; ++k) {
            next_[k] = (k + 1) % n;
            previous_[k] = (k + n - 1) % n;
        }
    }

    bool cut(std::vector<std::array<int, 3>>& out) {
        for (int k = 0; k < std::ssize(ring_); ++k) ears_[k] = earAt(k);
        std::vector<std::array<int, 3>> cuts;
        int lookedAgain = 0;
        for (std::size_t left = ring_.size(); left >= 3; --left) {
            // The last triangle meets what lies beyond all three of its edges, which an ear looked at earlier did not.
            if (left == 3) lookAgain();
            int best = bestEar();
            if (best < 0 && lookedAgain++ < kTimesToLookAgain) {
                // Cutting an ear can free another one anywhere, not only next to it.
                lookAgain();
                best = bestEar();
            }
            if (best < 0) return false;
            cuts.push_back({previous_[best], best, next_[best]});
            if (left == 3) break;
            cutEar(best);
        }
        out.insert(out.end(), cuts.begin(), cuts.end());
        return true;
    }

private:
    struct Ear {
        double chord;  // mm, the length of its new edge
        double reach;  // mm, how far its new edge may lie from the ring, at most
        DVector3D facing;
    };

    bool alive(int k) const { return next_[k] >= 0; }

    void lookAgain() {
        for (int k = 0; k < std::ssize(ring_); ++k) {
            if (alive(k)) ears_[k] = earAt(k);
        }
    }

    int bestEar() const {
        int best = -1;
        for (int k = 0; k < std::ssize(ring_); ++k) {
            if (alive(k) && ears_[k] && (best < 0 || ears_[k]->chord < ears_[best]->chord)) best = k;
        }
        return best;
    }

    std::optional<Ear> earAt(int k) const {
        const int p = previous_[k], q = next_[k];
        const DVector3D &a = ring_[p], &b = ring_[k], &c = ring_[q];
        const DVector3D facing = cross(b - a, c - b);
        const double doubleArea = facing.length();
        if (!(doubleArea > kLeastDoubleArea)) return std::nullopt;
        const DVector3D unit = facing / doubleArea;
        if (dot(unit, along_) < 0) return std::nullopt;
        if (!mayFold_) {
            if (foldsOver(unit, beyond_[p]) || foldsOver(unit, beyond_[k])) return std::nullopt;
            // The last one closes the ring, and meets what lies beyond its third edge too.
            if (p == next_[q] && foldsOver(unit, beyond_[q])) return std::nullopt;
        }
        // Near its corners, a small triangle is near the ring, whatever its edges were cut from.
        const double longest = std::max({(b - a).length(), (c - b).length(), (a - c).length()});
        const double reach = std::min(reachOf(a, b, c) + std::max(reach_[p], reach_[k]), longest / std::sqrt(3.0));
        if (reach > widest_) return std::nullopt;
        for (int v = next_[q]; v != p; v = next_[v]) {
            const DVector3D& point = ring_[v];
            if (std::abs(dot(point - a, unit)) <= widest_ && liesInside(point, a, b, c, unit)) return std::nullopt;
        }
        const double chord = (c - a).length();
        return Ear{chord, std::min(reach, chord / 2), unit};
    }

    void cutEar(int k) {
        const int p = previous_[k], q = next_[k];
        // The new edge runs from p to q; beyond it lies the ear.
        beyond_[p] = ears_[k]->facing;
        reach_[p] = ears_[k]->reach;
        next_[p] = q;
        previous_[q] = p;
        next_[k] = previous_[k] = -1;
        ears_[k].reset();
        ears_[p] = earAt(p);
        ears_[q] = earAt(q);
    }

    std::span<const DVector3D> ring_;
    double widest_;
    DVector3D along_;  // what every ear faces with, if not 0
    bool mayFold_;
    std::vector<int> next_, previous_;  // -1 once cut off
    std::vector<DVector3D> beyond_;     // by the corner that an edge starts from
    std::vector<double> reach_;         // by the corner that an edge starts from
    std::vector<std::optional<Ear>> ears_;
};

}  // namespace

bool fillRing(std::span<const DVector3D> ring, std::span<const DVector3D> beyond, double widest,
              std::vector<std::array<int, 3>>& out) {
    if (ring.size() < 3 || (!beyond.empty() && beyond.size() != ring.size())) return false;
    // Where the surfaces beyond stand across the ring, they tell an ear from one turned over no better than a flat
    // ring's own turn does; ears facing along the ring's area come first. A ring curved all round has none.
    DVector3D area;
    for (std::size_t k = 0; k < ring.size(); ++k)
        area += cross(ring[k] - ring[0], ring[(k + 1) % ring.size()] - ring[0]);
    return (area.length() > kLeastDoubleArea && EarCutter(ring, beyond, widest, area).cut(out)) ||
           EarCutter(ring, beyond, widest, {}).cut(out);
}
