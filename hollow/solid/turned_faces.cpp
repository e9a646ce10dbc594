#include "hollow/solid/turned_faces.h"

#include <limits>
#include <optional>
#include <unordered_map>

#include "geometry/vexa_math_helper.h"

namespace {

using Face = std::array<int, 3>;

constexpr int kNoFace = -1;

/// The rounded sum, and what the rounding lost.
std::pair<double, double> twoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

/// The sign of the sum, exactly. The running sum is kept as parts that do not overlap, smallest first, so that the
/// largest part has the sign of the whole.
template <std::size_t N>
int signOfSum(const std::array<double, N>& terms) {
    std::array<double, N> parts{};
    std::size_t count = 0;
    for (const double term : terms) {
        double running = term;
        std::size_t kept = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const auto [sum, lost] = twoSum(running, parts[k]);
            running = sum;
            if (lost != 0) parts[kept++] = lost;
        }
        parts[kept++] = running;
        count = kept;
    }
    for (std::size_t k = count; k-- > 0;) {
        if (parts[k] != 0) return parts[k] > 0 ? 1 : -1;
    }
    return 0;
}

/// Sides are directed: the key of (from, to).
std::uint64_t sideKey(int from, int to) { return VexaMathHelper::pntKey(from, to); }

class Relaying {
public:
    Relaying(std::span<const FVector3D> corners, std::vector<Face>& faces,
             const std::unordered_set<std::uint64_t>& kept)
        : corners_(corners), faces_(faces), kept_(kept), alive_(faces.size(), true) {
        for (int face = 0; face < std::ssize(faces_); ++face) enterSides(face);
    }

    void run() {
        // Faces laid anew go on the end, and are walked too.
        for (int face = 0; face < std::ssize(faces_); ++face) {
            if (alive_[face] && turned(face)) relayAround(face);
        }
        std::vector<Face> left;
        for (int face = 0; face < std::ssize(faces_); ++face) {
            if (alive_[face]) left.push_back(faces_[face]);
        }
        faces_ = std::move(left);
    }

private:
    using Region = std::vector<int>;

    const FVector3D& at(int corner) const { return corners_[corner]; }

    bool turned(int face) const {
        const Face& f = faces_[face];
        return turnOf(at(f[0]), at(f[1]), at(f[2])) <= 0;
    }

    void enterSides(int face) {
        const Face& f = faces_[face];
        for (int k = 0; k < 3; ++k) sides_[sideKey(f[k], f[(k + 1) % 3])] = face;
    }

    /// The face on the other side, unless the side is kept or ends the triangulation.
    int across(int face, int side) const {
        const int from = faces_[face][side];
        const int to = faces_[face][(side + 1) % 3];
        if (kept_.contains(VexaMathHelper::edgeKey(from, to))) return kNoFace;
        const auto twin = sides_.find(sideKey(to, from));
        return twin == sides_.end() ? kNoFace : twin->second;
    }

    void relayAround(int seed) {
        Region region{seed};
        std::unordered_set<int> inRegion{seed};
        // The turned faces that meet it, however far they run.
        for (std::size_t k = 0; k < region.size(); ++k) {
            for (int side = 0; side < 3; ++side) {
                const int other = across(region[k], side);
                if (other != kNoFace && turned(other) && inRegion.insert(other).second) region.push_back(other);
            }
        }
        grow(region, inRegion);
        do {
            const std::optional<std::vector<int>> ring = borderOf(region, inRegion);
            if (!ring) continue;
            if (const std::optional<std::vector<Face>> laid = cutIntoEars(*ring)) {
                replace(region, *laid);
                return;
            }
        } while (grow(region, inRegion));
    }

    /// By the faces across its border. False when there are none.
    bool grow(Region& region, std::unordered_set<int>& inRegion) const {
        const std::size_t before = region.size();
        for (std::size_t k = 0; k < before; ++k) {
            for (int side = 0; side < 3; ++side) {
                const int other = across(region[k], side);
                if (other != kNoFace && inRegion.insert(other).second) region.push_back(other);
            }
        }
        return region.size() > before;
    }

    /// The corners along the border, counter-clockwise, when it is one ring that passes no corner twice.
    std::optional<std::vector<int>> borderOf(const Region& region, const std::unordered_set<int>& inRegion) const {
        std::unordered_map<int, int> nextOf;
        int start = kNoFace;
        for (const int face : region) {
            for (int side = 0; side < 3; ++side) {
                const int other = across(face, side);
                if (other != kNoFace && inRegion.contains(other)) continue;
                const int from = faces_[face][side];
                if (!nextOf.emplace(from, faces_[face][(side + 1) % 3]).second) return std::nullopt;
                if (start == kNoFace) start = from;
            }
        }
        std::vector<int> ring;
        for (int corner = start; ring.size() < nextOf.size();) {
            ring.push_back(corner);
            const auto next = nextOf.find(corner);
            if (next == nextOf.end()) return std::nullopt;
            corner = next->second;
            if (corner == start) break;
        }
        if (ring.size() != nextOf.size()) return std::nullopt;
        return ring;
    }

    /// Counter-clockwise ears, each holding no other corner of what is left, the one with the shortest new edge
    /// first. Nothing when some part of the ring cannot be cut so.
    std::optional<std::vector<Face>> cutIntoEars(const std::vector<int>& ring) const {
        const auto n = static_cast<int>(ring.size());
        if (n < 3) return std::nullopt;
        std::vector<int> prev(n);
        std::vector<int> next(n);
        for (int k = 0; k < n; ++k) {
            prev[k] = (k + n - 1) % n;
            next[k] = (k + 1) % n;
        }
        const auto earAt = [&](int k) -> Face { return {ring[prev[k]], ring[k], ring[next[k]]}; };
        const auto isEar = [&](int k) {
            const auto [a, b, c] = earAt(k);
            if (turnOf(at(a), at(b), at(c)) <= 0) return false;
            for (int other = next[next[k]]; other != prev[k]; other = next[other]) {
                const FVector3D& p = at(ring[other]);
                if (turnOf(at(a), at(b), p) >= 0 && turnOf(at(b), at(c), p) >= 0 && turnOf(at(c), at(a), p) >= 0) {
                    return false;
                }
            }
            return true;
        };
        constexpr double kNoEar = std::numeric_limits<double>::infinity();
        std::vector<double> newEdge(n);
        const auto weigh = [&](int k) {
            newEdge[k] = isEar(k) ? VexaMathHelper::sqDist(at(ring[prev[k]]), at(ring[next[k]])) : kNoEar;
        };
        const auto shortest = [&](int from) {
            int best = from;
            for (int k = next[from]; k != from; k = next[k]) {
                if (newEdge[k] < newEdge[best]) best = k;
            }
            return best;
        };

        for (int k = 0; k < n; ++k) weigh(k);
        std::vector<Face> laid;
        int live = 0;
        for (int left = n; left > 3; --left) {
            int ear = shortest(live);
            if (newEdge[ear] == kNoEar) {
                // Cutting only ever makes more ears, and those away from the cut are not weighed again as it goes.
                for (int k = next[live];; k = next[k]) {
                    weigh(k);
                    if (k == live) break;
                }
                ear = shortest(live);
                if (newEdge[ear] == kNoEar) return std::nullopt;
            }
            laid.push_back(earAt(ear));
            next[prev[ear]] = next[ear];
            prev[next[ear]] = prev[ear];
            live = next[ear];
            weigh(prev[ear]);
            weigh(next[ear]);
        }
        const Face last = earAt(live);
        if (turnOf(at(last[0]), at(last[1]), at(last[2])) <= 0) return std::nullopt;
        laid.push_back(last);
        return laid;
    }

    void replace(const Region& region, const std::vector<Face>& laid) {
        for (const int face : region) {
            alive_[face] = false;
            const Face& f = faces_[face];
            for (int k = 0; k < 3; ++k) sides_.erase(sideKey(f[k], f[(k + 1) % 3]));
        }
        for (const Face& face : laid) {
            faces_.push_back(face);
            alive_.push_back(true);
            enterSides(static_cast<int>(faces_.size()) - 1);
        }
    }

    std::span<const FVector3D> corners_;
    std::vector<Face>& faces_;
    const std::unordered_set<std::uint64_t>& kept_;
    std::vector<bool> alive_;
    std::unordered_map<std::uint64_t, int> sides_;  // the face that runs each side
};

}  // namespace

int turnOf(const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    // The product of two floats is exact in a double, so only the sum needs care.
    const auto times = [](float u, float v) { return double{u} * double{v}; };
    return signOfSum(std::array{times(b.x, c.y), -times(b.x, a.y), -times(a.x, c.y), -times(b.y, c.x), times(b.y, a.x),
                                times(a.y, c.x)});
}

void relayTurnedFaces(std::span<const FVector3D> corners, std::vector<std::array<int, 3>>& faces,
                      const std::unordered_set<std::uint64_t>& kept) {
    Relaying(corners, faces, kept).run();
}
