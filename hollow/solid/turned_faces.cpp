#include "hollow/solid/turned_faces.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "geometry/vexa_math_helper.h"

namespace {

using Face = std::array<int, 3>;

constexpr int kNoFace = -1;
// While every cut of the ring round faces that may turn still leaves some, the ring takes in at most this many rings
// of faces round them. Round faces turned already it goes on as far as the floor reaches.
constexpr int kWidestRelay = 3;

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

/// How an ear is cut: first those that straighten a corner next to them, then the others, then those that are nearly
/// straight themselves; within each, the one with the shortest new edge.
struct EarWeight {
    enum Rank { Straightening, Plain, NearlyStraight, NoEar } rank = NoEar;
    double newEdge = 0;  // squared, mm^2

    auto operator<=>(const EarWeight&) const = default;
};

class Relaying {
public:
    Relaying(std::span<const FVector3D> corners, std::vector<Face>& faces,
             const std::unordered_set<std::uint64_t>& kept, double drift)
        : corners_(corners),
          faces_(faces),
          kept_(kept),
          drift_(drift),
          alive_(faces.size(), true),
          givenUp_(faces.size(), false) {
        for (int face = 0; face < std::ssize(faces_); ++face) enterSides(face);
    }

    void run() {
        // Faces laid anew go on the end, and are walked too.
        for (int face = 0; face < std::ssize(faces_); ++face) {
            if (alive_[face] && !givenUp_[face] && mayTurn(face)) relayAround(face);
        }
        std::vector<Face> left;
        for (int face = 0; face < std::ssize(faces_); ++face) {
            if (alive_[face]) left.push_back(faces_[face]);
        }
        faces_ = std::move(left);
    }

private:
    using Region = std::vector<int>;

    /// A cut of a region's border, and how many of its faces may still turn.
    struct Cut {
        Region region;
        std::vector<Face> laid;
        int mayTurn = 0;
    };

    const FVector3D& at(int corner) const { return corners_[corner]; }

    bool turned(int face) const {
        const Face& f = faces_[face];
        return turnOf(at(f[0]), at(f[1]), at(f[2])) <= 0;
    }

    bool mayTurn(const Face& f) const { return mayTurnOver(at(f[0]), at(f[1]), at(f[2]), drift_); }
    bool mayTurn(int face) const { return mayTurn(faces_[face]); }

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
        // The faces that may turn and meet it, however far they run.
        for (std::size_t k = 0; k < region.size(); ++k) {
            for (int side = 0; side < 3; ++side) {
                const int other = across(region[k], side);
                if (other != kNoFace && mayTurn(other) && inRegion.insert(other).second) region.push_back(other);
            }
        }
        const bool mustMend = std::ranges::any_of(region, [&](int face) { return turned(face); });
        const Region cluster = region;

        std::optional<Cut> best;
        grow(region, inRegion);
        for (int rings = 1;; ++rings) {
            if (const std::optional<std::vector<int>> ring = borderOf(region, inRegion)) {
                if (std::optional<std::vector<Face>> laid = cutIntoEars(*ring)) {
                    const auto left =
                        static_cast<int>(std::ranges::count_if(*laid, [&](const Face& f) { return mayTurn(f); }));
                    if (!best || left < best->mayTurn) best = Cut{region, std::move(*laid), left};
                }
            }
            const bool wideEnough = rings >= kWidestRelay;
            if (best ? best->mayTurn == 0 || wideEnough : wideEnough && !mustMend) break;
            if (!grow(region, inRegion)) break;
        }
        // Where no cut leaves none that may turn, only faces turned already are worth laying again.
        if (best && (best->mayTurn == 0 || mustMend)) {
            replace(best->region, best->laid);
        } else {
            for (const int face : cluster) givenUp_[face] = true;
        }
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

    /// Counter-clockwise ears, each holding no other corner of what is left, in the order of `EarWeight`. A nearly
    /// straight corner is best cleared by cutting its neighbours, which gives it a far corner to make a face with.
    /// Nothing when some part of the ring cannot be cut so.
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
        const auto straightAt = [&](int k) {
            const auto [a, b, c] = earAt(k);
            return nearlyInLine(at(a), at(b), at(c), drift_);
        };
        std::vector<EarWeight> weights(n);
        const auto weigh = [&](int k) {
            using enum EarWeight::Rank;
            EarWeight& weight = weights[k];
            weight.newEdge = VexaMathHelper::sqDist(at(ring[prev[k]]), at(ring[next[k]]));
            if (!isEar(k)) {
                weight.rank = NoEar;
            } else if (straightAt(k)) {
                weight.rank = NearlyStraight;
            } else {
                weight.rank = straightAt(prev[k]) || straightAt(next[k]) ? Straightening : Plain;
            }
        };
        const auto best = [&](int from) {
            int chosen = from;
            for (int k = next[from]; k != from; k = next[k]) {
                if (weights[k] < weights[chosen]) chosen = k;
            }
            return chosen;
        };

        for (int k = 0; k < n; ++k) weigh(k);
        std::vector<Face> laid;
        int live = 0;
        for (int left = n; left > 3; --left) {
            int ear = best(live);
            if (weights[ear].rank == EarWeight::NoEar) {
                // Cutting only ever makes more ears, and those away from the cut are not weighed again as it goes.
                for (int k = next[live];; k = next[k]) {
                    weigh(k);
                    if (k == live) break;
                }
                ear = best(live);
                if (weights[ear].rank == EarWeight::NoEar) return std::nullopt;
            }
            laid.push_back(earAt(ear));
            next[prev[ear]] = next[ear];
            prev[next[ear]] = prev[ear];
            live = next[ear];
            // The corners either side have new ears, and the straightness of their neighbours' neighbours changed.
            for (const int k : {prev[prev[ear]], prev[ear], next[ear], next[next[ear]]}) weigh(k);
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
            // Those that may still turn were the fewest any cut left.
            givenUp_.push_back(true);
            enterSides(static_cast<int>(faces_.size()) - 1);
        }
    }

    std::span<const FVector3D> corners_;
    std::vector<Face>& faces_;
    const std::unordered_set<std::uint64_t>& kept_;
    double drift_;
    std::vector<bool> alive_;
    std::vector<bool> givenUp_;                     // faces not to seed a ring again
    std::unordered_map<std::uint64_t, int> sides_;  // the face that runs each side
};

}  // namespace

int turnOf(const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    // The product of two floats is exact in a double, so only the sum needs care.
    const auto times = [](float u, float v) { return double{u} * double{v}; };
    return signOfSum(std::array{times(b.x, c.y), -times(b.x, a.y), -times(a.x, c.y), -times(b.y, c.x), times(b.y, a.x),
                                times(a.y, c.x)});
}

bool nearlyInLine(const FVector3D& a, const FVector3D& b, const FVector3D& c, double drift) {
    // Moving each coordinate by e at most changes the doubled area by at most e times the sides' lengths summed over
    // both axes, and by 6 e^2. The differences of floats are exact in doubles; the rounding of the products is far
    // below that bound.
    const double abx = double{b.x} - a.x, aby = double{b.y} - a.y;
    const double acx = double{c.x} - a.x, acy = double{c.y} - a.y;
    const double doubledArea = abx * acy - aby * acx;
    const double sides =
        std::abs(abx) + std::abs(aby) + std::abs(acx) + std::abs(acy) + std::abs(acx - abx) + std::abs(acy - aby);
    return std::abs(doubledArea) <= drift * sides + 6 * drift * drift;
}

bool mayTurnOver(const FVector3D& a, const FVector3D& b, const FVector3D& c, double drift) {
    return turnOf(a, b, c) <= 0 || nearlyInLine(a, b, c, drift);
}

void relayTurnedFaces(std::span<const FVector3D> corners, std::vector<std::array<int, 3>>& faces,
                      const std::unordered_set<std::uint64_t>& kept, double drift) {
    Relaying(corners, faces, kept, drift).run();
}
