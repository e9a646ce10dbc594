#include "hollow/wall/layer_flats.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

bool liesFlatAt(const FVector3D* corners, float z) {
    return corners[0].z == z && corners[1].z == z && corners[2].z == z;
}

/// Keeps the triangles of `corners` for which `keep` holds, in their order.
template <class Keep>
void keepTriangles(std::vector<FVector3D>& corners, Keep keep) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (!keep(&corners[i])) continue;
        std::copy_n(corners.begin() + static_cast<std::ptrdiff_t>(i), 3,
                    corners.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += 3;
    }
    corners.resize(kept);
}

}  // namespace

std::size_t LayerFlats::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const float value : key) hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3u;
    return static_cast<std::size_t>(hash);
}

LayerFlats::Key LayerFlats::keyOf(const Triangle& triangle) {
    const auto tuple = [](const FVector3D& p) { return std::array{p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}; };
    int first = 0;
    for (int k = 1; k < 3; ++k) {
        if (tuple(triangle[k]) < tuple(triangle[first])) first = k;
    }
    Key key;
    for (int k = 0; k < 3; ++k) std::ranges::copy(tuple(triangle[(first + k) % 3]), key.begin() + 3 * k);
    return key;
}

bool LayerFlats::cancelReverseOf(const Triangle& triangle) {
    const auto it = heldAt_.find(keyOf(reversed(triangle)));
    if (it == heldAt_.end()) return false;
    cancelled_[it->second.back()] = true;
    it->second.pop_back();
    if (it->second.empty()) heldAt_.erase(it);
    return true;
}

void LayerFlats::hold(std::vector<FVector3D>& corners, float z) {
    keepTriangles(corners, [&](const FVector3D* triangle) {
        if (!liesFlatAt(triangle, z)) return true;
        const Triangle& flat = held_.emplace_back(Triangle{triangle[0], triangle[1], triangle[2]});
        cancelled_.push_back(false);
        heldAt_[keyOf(flat)].push_back(held_.size() - 1);
        return false;
    });
}

void LayerFlats::cancel(std::vector<FVector3D>& corners, float z) {
    if (heldAt_.empty()) return;
    keepTriangles(corners, [&](const FVector3D* triangle) {
        return !liesFlatAt(triangle, z) || !cancelReverseOf({triangle[0], triangle[1], triangle[2]});
    });
}

void LayerFlats::cancel(LayerFlats& other) {
    for (std::size_t i = 0; i < held_.size() && !other.heldAt_.empty(); ++i) {
        if (cancelled_[i] || !other.cancelReverseOf(held_[i])) continue;
        const auto it = heldAt_.find(keyOf(held_[i]));
        std::erase(it->second, i);
        if (it->second.empty()) heldAt_.erase(it);
        cancelled_[i] = true;
    }
}

void LayerFlats::release(std::vector<FVector3D>& wall) {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (!cancelled_[i]) wall.insert(wall.end(), held_[i].begin(), held_[i].end());
    }
    held_.clear();
    cancelled_.clear();
    heldAt_.clear();
}
