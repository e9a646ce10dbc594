#include "tests/kit/support_oracles.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "support/structure/support.h"
#include "tests/kit/mesh_oracles.h"

namespace kit {
namespace {

using enum SupportType;

constexpr float kTouching = 0.005f;  // mm

std::string describe(const Support& element, const char* fault) {
    std::ostringstream text;
    const auto write = [&text](const FVector3D& p) { text << '(' << p.x << ", " << p.y << ", " << p.z << ')'; };
    text << "type " << static_cast<int>(element.type) << " from ";
    write(element.topPnt);
    text << " to ";
    write(element.bottomPnt);
    text << ' ' << fault;
    return text.str();
}

bool isBall(const Support& element) {
    return element.type == Joint || element.type == UpwardTouch || element.type == DownwardTouch;
}

/// Where an element passes its load on.
FVector3D restingPoint(const Support& element) {
    if (isBall(element)) return element.midPnt();
    return element.topPnt.z < element.bottomPnt.z ? element.topPnt : element.bottomPnt;
}

bool liesOnAxis(const FVector3D& p, const Support& element) {
    const FVector3D axis = element.topPnt - element.bottomPnt;
    const float along = FVector3D::dotProduct(p - element.bottomPnt, axis) / std::max(axis.lengthSquared(), 1e-12f);
    return p.distanceToPoint(element.bottomPnt + axis * std::clamp(along, 0.0f, 1.0f)) < kTouching;
}

/// How often a segment passes the surface; an edge that two triangles share counts once.
int crossingCount(const FVector3D& from, const FVector3D& to, const Triangles& model) {
    const DVector3D start(from);
    const DVector3D way = DVector3D(to) - start;
    std::vector<double> shares;
    for (const Triangle& triangle : model) {
        const DVector3D corner(triangle[0]);
        const DVector3D side1 = DVector3D(triangle[1]) - corner;
        const DVector3D side2 = DVector3D(triangle[2]) - corner;
        const auto volume = [](const DVector3D& a, const DVector3D& b, const DVector3D& c) {
            return DVector3D::dotProduct(a, DVector3D::crossProduct(b, c));
        };
        const double whole = volume(side1, side2, -way);
        if (std::abs(whole) < 1e-14) continue;
        const double u = volume(start - corner, side2, -way) / whole;
        const double v = volume(side1, start - corner, -way) / whole;
        const double share = volume(side1, side2, start - corner) / whole;
        if (u >= -1e-9 && v >= -1e-9 && u + v <= 1 + 1e-9 && share >= 0 && share <= 1) shares.push_back(share);
    }
    std::ranges::sort(shares);
    const auto repeats = std::ranges::unique(shares, [](double a, double b) { return b - a < 1e-4; });
    return static_cast<int>(repeats.begin() - shares.begin());
}

class Inspection {
public:
    Inspection(const std::vector<Support*>& all, const Triangles& mesh, float platform)
        : elements(all), model(mesh), ground(platform) {
        for (const Support* element : elements) {
            if (element->type == Raft) raft = joined(std::move(raft), liveFaces(element->mesh));
        }
    }

    void checkLoadPaths() {
        std::vector<const Support*> carried;
        std::vector<const Support*> loose;
        for (const Support* element : elements) {
            if (element->type != Raft) (standsByItself(*element) ? carried : loose).push_back(element);
        }
        for (std::size_t next = 0; next < carried.size(); ++next) {
            const Support& carrier = *carried[next];
            std::erase_if(loose, [&](const Support* element) {
                if (!liesOnAxis(restingPoint(*element), carrier)) return false;
                carried.push_back(element);
                return true;
            });
        }
        for (const Support* element : loose) faults.push_back(describe(*element, "has no load path"));
    }

    void checkAgainstModel(const Support& element) {
        if (element.type == Raft || isBall(element)) return;
        const bool isTip = element.isTip() && element.supPntInfo.normal != FVector3D();
        const int contacts = element.type == Slim ? 2 : isTip || element.type == DownwardHorn ? 1 : 0;
        const int crossings = crossingCount(element.topPnt, element.bottomPnt, model);
        if (crossings > contacts || (crossings == 0 && isInside(model, element.midPnt()))) {
            faults.push_back(describe(element, "runs through the model"));
        }
        if (isTip && !reachesModel(element, element.topPnt)) faults.push_back(describe(element, "touches nothing"));
    }

    void checkMesh(const Support& element) {
        const Triangles faces = liveFaces(element.mesh);
        if (faces.empty()) faults.push_back(describe(element, "has no triangles"));
        if (!std::isfinite(volume(faces))) faults.push_back(describe(element, "is not finite"));
        if (bounds(faces).min.z < ground - kTouching) faults.push_back(describe(element, "lies below the platform"));
    }

    void checkUnique(const Support& element) {
        const auto same = [](const FVector3D& a, const FVector3D& b) { return a.distanceToPoint(b) < kTouching; };
        const auto copies = std::ranges::count_if(elements, [&](const Support* other) {
            return other->type == element.type &&
                   ((same(other->topPnt, element.topPnt) && same(other->bottomPnt, element.bottomPnt)) ||
                    (same(other->topPnt, element.bottomPnt) && same(other->bottomPnt, element.topPnt)));
        });
        if (copies > 1) faults.push_back(describe(element, "is there twice"));
    }

    std::vector<std::string> faults;

private:
    /// Whether the model is met on the axis near `end`, or within a ball round it.
    bool reachesModel(const Support& element, const FVector3D& end) const {
        float beyond = 0;
        for (const Support* ball : elements) {
            if (isBall(*ball) && ball->midPnt().distanceToPoint(end) < kTouching) beyond = ball->topRadius;
        }
        const FVector3D outwards = (end - element.midPnt()).normalized();
        return crossingCount(element.midPnt(), end + outwards * (beyond + kTouching), model) > 0 ||
               isInside(model, end);
    }

    bool standsByItself(const Support& element) const {
        const FVector3D rest = restingPoint(element);
        if (element.type == DownwardHorn || element.type == Slim) return reachesModel(element, rest);
        if (isBall(element)) return false;
        return rest.z < ground + kTouching || isInside(raft, rest - FVector3D(0, 0, 2 * kTouching));
    }

    const std::vector<Support*>& elements;
    const Triangles& model;
    const float ground;
    Triangles raft;
};

}  // namespace

std::vector<std::string> supportFaults(const std::vector<Support*>& elements, const Triangles& model, float ground) {
    Inspection inspection(elements, model, ground);
    inspection.checkLoadPaths();
    for (const Support* element : elements) {
        inspection.checkAgainstModel(*element);
        inspection.checkMesh(*element);
        inspection.checkUnique(*element);
    }
    return inspection.faults;
}

}  // namespace kit
