// Drain holes in a model hollowed with a 2 mm wall: a generated ball, or each of the given files. Holes go where a
// click on the outside would put them, at random places whose inward normal meets the cavity within 4 mm, and are
// judged in the sliced layers: a hole counts when dark pixels join the cavity to the outside. Every second hole is
// also drilled into the model that has the one before, and both must stay open.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "bench/report.h"
#include "host/editing/drill_hole.h"
#include "host/hollowing/hollowing_job.h"
#include "model/stl/stl_mesh_load.h"
#include "tests/kit/layer_paths.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"

namespace {

constexpr int kPlaces = 100;
constexpr unsigned kSeed = 11;
constexpr float kWall = 2;           // mm
constexpr float kReach = 4;          // mm; how near below a place the cavity must be
constexpr float kPitch = 0.05f;      // mm, of the pixels and the layers, as a printer has them
constexpr float kSearchMargin = 8;   // mm round a place; more than the depth and the radius of a hole
constexpr double kRayStart = 1e-4;   // mm; hits nearer than this are of the face that the ray leaves
constexpr int kMostTries = 100'000;  // places drawn before giving up on a model without a cavity near its surface

const DrillHole kHoleSize{.place = {}, .normal = {}, .diameter = 3, .depth = 6};

/// The shell of each face, by corners that are equal bit for bit.
std::vector<int> shellsOf(const kit::Triangles& faces) {
    std::vector<int> parent(faces.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    struct Hash {
        std::size_t operator()(const FVector3D& p) const {
            return std::hash<float>()(p.x) ^ (std::hash<float>()(p.y) << 1) ^ (std::hash<float>()(p.z) << 2);
        }
    };
    std::unordered_map<FVector3D, int, Hash> firstFaceAt;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (const FVector3D& corner : faces[f]) {
            const auto [entry, isNew] = firstFaceAt.try_emplace(corner, int(f));
            if (!isNew) parent[root(int(f))] = root(entry->second);
        }
    }
    std::vector<int> shells(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) shells[f] = root(int(f));
    return shells;
}

struct Hit {
    double distance;
    std::size_t face;
};

/// The nearest face beyond `from` along the ray, by brute force in double.
std::optional<Hit> firstHit(const kit::Triangles& faces, const DVector3D& start, const DVector3D& direction,
                            double from) {
    std::optional<Hit> nearest;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const DVector3D a(faces[f][0]), b(faces[f][1]), c(faces[f][2]);
        const DVector3D ab = b - a, ac = c - a;
        const DVector3D p = DVector3D::crossProduct(direction, ac);
        const double det = DVector3D::dotProduct(ab, p);
        if (std::abs(det) < 1e-18) continue;
        const DVector3D s = start - a;
        const double u = DVector3D::dotProduct(s, p) / det;
        if (u < 0 || u > 1) continue;
        const DVector3D q = DVector3D::crossProduct(s, ab);
        const double v = DVector3D::dotProduct(direction, q) / det;
        if (v < 0 || u + v > 1) continue;
        const double t = DVector3D::dotProduct(ac, q) / det;
        if (t > from && (!nearest || t < nearest->distance)) nearest = Hit{t, f};
    }
    return nearest;
}

/// A click on the outside, and a point of the cavity straight below it.
struct Place {
    FVector3D position, normal, inCavity;
};

class PlaceDraw {
public:
    explicit PlaceDraw(kit::Triangles faces) : faces(std::move(faces)), shells(shellsOf(this->faces)) {
        // The outer shell holds the face that reaches farthest in x.
        std::size_t outermost = 0;
        for (std::size_t f = 0; f < this->faces.size(); ++f) {
            if (maxX(f) > maxX(outermost)) outermost = f;
        }
        outerShell = shells[outermost];
        std::vector<double> areas;
        for (std::size_t f = 0; f < this->faces.size(); ++f) {
            areas.push_back(shells[f] == outerShell ? kit::surfaceArea({this->faces[f]}) : 0);
        }
        pickFace = std::discrete_distribution<std::size_t>(areas.begin(), areas.end());
    }

    std::optional<Place> next() {
        for (int tries = 0; tries < kMostTries; ++tries) {
            const kit::Triangle& face = faces[pickFace(random)];
            const double r = std::sqrt(unit(random)), s = unit(random);
            const DVector3D a(face[0]), b(face[1]), c(face[2]);
            const DVector3D position = a * (1 - r) + b * (r * (1 - s)) + c * (r * s);
            const DVector3D normal = DVector3D::crossProduct(b - a, c - a).normalized();
            const auto wall = firstHit(faces, position, -normal, kRayStart);
            if (!wall || wall->distance > kReach || shells[wall->face] == outerShell) continue;
            // Half-way across the cavity, or 2 mm into it.
            const auto across = firstHit(faces, position, -normal, wall->distance + kRayStart);
            const double depth = across ? std::min(across->distance - wall->distance, 2 * double(kWall)) : 1;
            return Place{FVector3D(position), FVector3D(normal),
                         FVector3D(position - normal * (wall->distance + depth / 2))};
        }
        return std::nullopt;
    }

private:
    float maxX(std::size_t f) const { return std::max({faces[f][0].x, faces[f][1].x, faces[f][2].x}); }

    const kit::Triangles faces;
    const std::vector<int> shells;
    int outerShell = 0;
    std::mt19937 random{kSeed};
    std::discrete_distribution<std::size_t> pickFace;
    std::uniform_real_distribution<double> unit{0, 1};
};

kit::LayerPath layerPathAt(TriModelBase& model, const Place& place) {
    return kit::layerPathFrom(model, place.inCavity, BoundBox(place.position).offsetCpy(kSearchMargin), kPitch);
}

DrillHole holeAt(const Place& place) {
    DrillHole hole = kHoleSize;
    hole.place = place.position;
    hole.normal = place.normal;
    return hole;
}

struct Tally {
    int opened = 0, refused = 0, closed = 0, undecided = 0;
    int pairs = 0, pairsOpen = 0, pairsRefused = 0;
    double drillSeconds = 0;
};

/// Drills a hole for each place into the hollow model, and every second one into the model with the one before.
Tally drillAndJudge(ModelBase& hollow) {
    const kit::Triangles before = kit::liveFaces(hollow.mesh);
    PlaceDraw draw(kit::translated(before, hollow.getOffset()));
    Tally tally;
    std::optional<Place> previousPlace;
    std::unique_ptr<ModelBase> previous;
    for (int k = 0; k < kPlaces;) {
        const std::optional<Place> place = draw.next();
        if (!place) break;
        // Drawn again when the layers do not show this place to be in a closed cavity.
        if (const kit::LayerPath path = layerPathAt(hollow, *place); path != kit::LayerPath::Closed) {
            ++tally.undecided;
            std::printf("drawn again: the cavity below %g %g %g is %s in the layers\n", place->position.x,
                        place->position.y, place->position.z, (std::ostringstream() << path).str().c_str());
            continue;
        }
        ++k;
        EditOutcome outcome;
        tally.drillSeconds += bench::seconds([&] { outcome = drillHole(hollow, holeAt(*place)); });
        if (outcome.models.empty()) {
            ++tally.refused;
            std::printf("refused: %s\n", outcome.message.c_str());
            if (outcome.message.empty() || kit::liveFaces(hollow.mesh) != before) ++tally.closed;
        } else if (layerPathAt(*outcome.models.at(0), *place) == kit::LayerPath::Open) {
            ++tally.opened;
        } else {
            ++tally.closed;
            std::printf("closed in the layers: a hole at %g %g %g\n", place->position.x, place->position.y,
                        place->position.z);
        }

        if (previous) {
            ++tally.pairs;
            const EditOutcome second = drillHole(*previous, holeAt(*place));
            if (second.models.empty()) {
                ++tally.pairsRefused;
            } else if (layerPathAt(*second.models[0], *previousPlace) == kit::LayerPath::Open &&
                       layerPathAt(*second.models[0], *place) == kit::LayerPath::Open) {
                ++tally.pairsOpen;
            }
            previous.reset();
        } else if (!outcome.models.empty()) {
            previous = std::move(outcome.models[0]);
            previousPlace = place;
        }
    }
    return tally;
}

bool report(const std::string& name, ModelBase& solid) {
    HollowingSettings settings;
    settings.wallThickness = kWall;
    const auto job = HollowingJob::Create({&solid}, settings);
    job->digEmpty();
    job->waitForEnd();
    HollowingOutcome hollowed = std::move(job->takeOutcomes().at(0));
    if (!hollowed.model) {
        std::printf("%s cannot be hollowed: %s\n", name.c_str(), hollowed.message.c_str());
        return false;
    }
    const Tally tally = drillAndJudge(*hollowed.model);
    const int drilled = tally.opened + tally.refused + tally.closed;
    const std::string of = " in " + name + " hollowed with a 2 mm wall";
    bench::reportFigure("Holes drilled" + of, drilled, "");
    bench::reportFigure("  that open the cavity in the layers", tally.opened, "");
    bench::reportFigure("  that are refused with the model unchanged", tally.refused, "");
    bench::reportFigure("  that leave the cavity closed, or change a refused model", tally.closed, "");
    bench::reportFigure("  places drawn again, not in a closed cavity in the layers", tally.undecided, "");
    bench::reportFigure("Second holes into a drilled model", tally.pairs, "");
    bench::reportFigure("  that leave both holes open", tally.pairsOpen, "");
    bench::reportFigure("  that are refused", tally.pairsRefused, "");
    if (drilled > 0) bench::reportTime("One hole" + of + ", on average", tally.drillSeconds / drilled);
    const int closedPairs = tally.pairs - tally.pairsOpen - tally.pairsRefused;
    return drilled == kPlaces && tally.closed == 0 && tally.opened >= kPlaces * 98 / 100 && closedPairs == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc == 1) {
        ModelBase ball;
        kit::fill(ball.mesh, kit::sphere({}, 15, 96));
        ball.proceseModelAfterLoad(false, /*addToTranslation=*/false);
        return report("a ball", ball) ? 0 : 1;
    }
    bool good = true;
    for (const std::filesystem::path path : std::span(argv + 1, argv + argc)) {
        ModelBase model;
        if (STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/true) != MeshLoadBase::kSuccess) return 1;
        good &= report(path.filename(), model);
    }
    return good ? 0 : 1;
}
