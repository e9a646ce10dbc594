#include "host/hollowing/hollowing_job.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <tuple>

#include "host/hollowing/add_base.h"
#include "host/hollowing/base_opening.h"
#include "host/hollowing/cavity_shells.h"
#include "host/hollowing/open_edges.h"
#include "model/boolean/tris_bool_op.h"
#include "tests/hollow/cups.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/hollow_fixtures.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/support_fixtures.h"
#include "tests/kit/vector_checks.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const kit::Triangles kCube = kit::box({0, 0, 0}, {12, 12, 12});
constexpr const char* kBaseTooSmall = "The base is too small to be opened.";

kit::Triangles placedFaces(const ModelBase& model) {
    return kit::translated(kit::liveFaces(model.mesh), model.getOffset());
}

/// A slab 3 mm thick, with a square hole straight through it.
kit::Triangles frame() {
    kit::Triangles faces =
        kit::joined(kit::box({0, 0, 0}, {20, 20, 3}), kit::flipped(kit::box({5, 5, 0}, {15, 15, 3})));
    std::erase_if(faces, [](const kit::Triangle& face) { return face[0].z == face[1].z && face[1].z == face[2].z; });
    const FVector2D outer[] = {{0, 0}, {0, 20}, {20, 20}, {20, 0}};
    const FVector2D inner[] = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};
    for (int k = 0; k < 4; ++k) {
        const int next = (k + 1) % 4;
        for (const float z : {0.f, 3.f}) {
            const auto at = [z](const FVector2D& point) { return FVector3D(point.x, point.y, z); };
            kit::Triangles ring = {{at(outer[k]), at(outer[next]), at(inner[next])},
                                   {at(outer[k]), at(inner[next]), at(inner[k])}};
            faces = kit::joined(faces, z == 0 ? ring : kit::flipped(ring));
        }
    }
    return faces;
}

/// A box 20 mm on a side whose base is fanned from its centre, each edge split 1e-5 of its length from the end nearer
/// that centre: round the centre lie faces of about 1e-8 mm², which the mesh keeps with no normal.
kit::Triangles boxWithSliversInItsBase() {
    const FVector3D centre(10, 10, 0);
    kit::Triangles fanned;
    for (const kit::Triangle& face : kit::box({0, 0, 0}, {20, 20, 20})) {
        if (face[0].z != 0 || face[1].z != 0 || face[2].z != 0) fanned.push_back(face);
    }
    const FVector3D rim[] = {{0, 0, 0}, {0, 20, 0}, {20, 20, 0}, {20, 0, 0}};  // clockwise seen from above
    for (int k = 0; k < 4; ++k) fanned.push_back({centre, rim[k], rim[(k + 1) % 4]});

    const auto nearer = [&](const FVector3D& a, const FVector3D& b) {
        const double da = (a - centre).length(), db = (b - centre).length();
        return da != db ? da < db : std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    const auto split = [&](const FVector3D& a, const FVector3D& b) {
        const DVector3D from(nearer(a, b) ? a : b), to(nearer(a, b) ? b : a);
        return FVector3D(from + (to - from) * 1e-5);
    };
    kit::Triangles faces;
    for (const auto& [a, b, c] : fanned) {
        const FVector3D ab = split(a, b), bc = split(b, c), ca = split(c, a);
        faces.insert(faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    return faces;
}

/// Two thin rings that cross, lying flat, as one solid.
std::unique_ptr<ModelBase> figureEight() {
    const auto model = modelOf(kit::torus({-6, 0, 2}, 8, 2, 32));
    const auto other = modelOf(kit::torus({6, 0, 2}, 8, 2, 32));
    TrisBoolOp(TrisBoolOp::kUsualScale).exec(model.get(), other.get(), TrisBoolOpType::Union, 0);
    model->calculateModelSize();
    return modelOf(kit::liveFaces(model->mesh));
}

/// A tray 60 x 40 x 30 mm of six compartments, its walls and dividers 2.5 mm thick over a floor of 3 mm.
kit::Triangles dividedBox() {
    kit::Triangles box = kit::box({0, 0, 0}, {60, 40, 30});
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float x = 2.5f + i * (50.0f / 3 + 2.5f), y = 2.5f + j * 18.75f;
            box = kit::subtracted(box, kit::box({x, y, 3}, {x + 50.0f / 3, y + 16.25f, 31}));
        }
    }
    return box;
}

class HollowingJobTest : public testing::Test {
protected:
    static HollowingOutcome hollow(const ModelBase& source, const HollowingSettings& settings) {
        const auto job = HollowingJob::Create({&source}, settings);
        job->digEmpty();
        job->waitForEnd();
        return std::move(job->takeOutcomes().at(0));
    }

    const kit::SharedPool pool{4};
};

TEST_F(HollowingJobTest, HollowsACopyAsItIsScaledAndLeavesItInPlace) {
    const auto source = modelOf(kCube);
    source->proceseModelAfterLoad(false, false);
    source->translation = {30, -5, 6};
    source->setZDistanceFromPlatform(5);
    source->scale = {-2, 1, 1};
    const kit::Triangles before = kit::liveFaces(source->mesh);

    const HollowingOutcome outcome = hollow(*source, {});
    ASSERT_TRUE(outcome.model);
    EXPECT_TRUE(outcome.trapsResin);
    const kit::Triangles shell = placedFaces(*outcome.model);
    EXPECT_EQ(kit::bounds(shell), BoundBox({18, -11, 5}, {42, 1, 17}));
    EXPECT_NEAR(kit::volume(shell), 24 * 12 * 12 - 20 * 8 * 8, 2);
    EXPECT_EQ(kit::liveFaces(source->mesh), before);
}

/// The pieces of a mesh: faces joined through equal corners.
std::vector<kit::Triangles> piecesOf(const kit::Triangles& faces) {
    std::map<std::tuple<float, float, float>, int> pointOf;
    std::vector<int> parent;
    const auto rootOf = [&](int point) {
        while (parent[point] != point) point = parent[point] = parent[parent[point]];
        return point;
    };
    std::vector<std::array<int, 3>> corners;
    for (const kit::Triangle& face : faces) {
        std::array<int, 3>& points = corners.emplace_back();
        for (int k = 0; k < 3; ++k) {
            const auto [at, added] = pointOf.try_emplace({face[k].x, face[k].y, face[k].z}, std::ssize(parent));
            if (added) parent.push_back(at->second);
            points[k] = at->second;
        }
        parent[rootOf(points[1])] = parent[rootOf(points[2])] = rootOf(points[0]);
    }
    std::map<int, kit::Triangles> pieces;
    for (std::size_t face = 0; face < faces.size(); ++face) pieces[rootOf(corners[face][0])].push_back(faces[face]);
    std::vector<kit::Triangles> all;
    for (auto& [root, piece] : pieces) all.push_back(std::move(piece));
    return all;
}

/// The volumes of the pieces of a mesh that enclose solid, summed to more than 0.
std::vector<double> solidPieceVolumes(const kit::Triangles& faces) {
    std::vector<double> volumes;
    for (const kit::Triangles& piece : piecesOf(faces)) {
        if (const double volume = kit::volume(piece); volume > 0) volumes.push_back(volume);
    }
    return volumes;
}

/// How far the lowest cavity of a mesh lies over its lowest point; none, infinity.
float floorUnderCavities(const kit::Triangles& faces) {
    const float base = kit::bounds(faces).min.z;
    float floor = std::numeric_limits<float>::infinity();
    for (const kit::Triangles& piece : piecesOf(faces)) {
        if (kit::volume(piece) < 0) floor = std::min(floor, kit::bounds(piece).min.z - base);
    }
    return floor;
}

TEST_F(HollowingJobTest, AnOpenBottomDrainsOnlyThroughAFlatBase) {
    const HollowingOutcome flat = hollow(*modelOf(kCube), {.openBottom = true});
    EXPECT_FALSE(flat.trapsResin);
    EXPECT_THAT(findCavityShells(flat.model->mesh), testing::IsEmpty());

    // A block over a post too thin for a cavity.
    const auto onPost = [](const kit::Triangles& below, float top) {
        return kit::united(kit::united(below, kit::box({7, 7, top - 1}, {9, 9, top + 11})),
                           kit::box({0, 0, top + 10}, {16, 16, top + 20}));
    };
    const std::tuple<const char*, kit::Triangles, float, const char*> cases[] = {
        // The cut opens the lower block's cavity; the upper one stays closed.
        {"stacked blocks", onPost(kit::box({0, 0, 0}, {16, 16, 10}), 10), 2, ""},
        // Taken to go on below the cut as narrow as there, the ball had its cavity 1.5 mm over the base, and the
        // arch its cavities 2.2 mm.
        {"a ball on its lowest point", kit::sphere({}, 6, 24), 2, kBaseTooSmall},
        // At a thicker wall, its cavity begins higher up, where the wall's layers are all the ball's own.
        {"a ball on its lowest point, at a thick wall", kit::sphere({}, 6, 24), 3,
         "The base is too small to be opened."},
        // Where the cut meets them, they are a hair wider than two walls.
        {"an arch on legs 6 mm wide", kit::arch(), 3, kBaseTooSmall},
        // As wide as the block, but too thin for a cavity of its own, a plate under the post holds the cavity off.
        {"a block on a post on a plate", onPost(kit::box({0, 0, 0}, {16, 16, 1.5f}), 1.5f), 2,
         "The bottom was left closed: the cavity does not reach down to the base."},
        // The cut takes the whole raft, and the wall's first layer finds nothing: the raft goes back.
        {"a block clear of a raft as thick as the cut",
         kit::joined(kit::box({-4, -4, 0}, {20, 20, 0.2f}), kit::box({0, 0, 0.25f}, {16, 16, 10})), 2,
         "The bottom was left closed: the cavity does not reach down to the base."},
        {"a block clear of a raft under the cut",
         kit::joined(kit::box({-4, -4, 0}, {20, 20, 0.1999f}), kit::box({0, 0, 0.25f}, {16, 16, 10})), 2,
         "The bottom was left closed: the cavity does not reach down to the base."},
        // Turned by a hair, the block's underside dips through the cut beside the plinth, and just above the cut the
        // block reaches further out than the cut's outline by more than the wall.
        {"a block on a plinth as thick as the cut, turned a hair",
         kit::rotated(kit::united(kit::box({-5, -5, 0}, {5, 5, 0.2f}), kit::box({-20, -20, 0.2f}, {20, 20, 8})),
                      {1, 0, 0}, 0.003),
         1.2f, "The bottom was left closed: the cavity reaches beyond the base's outline at the cut."},
    };
    for (const auto& [name, solid, wall, warning] : cases) {
        SCOPED_TRACE(name);
        const HollowingOutcome outcome = hollow(*modelOf(solid), {.wallThickness = wall, .openBottom = true});
        ASSERT_TRUE(outcome.model) << outcome.message;
        EXPECT_TRUE(kit::isClosed(placedFaces(*outcome.model)));
        EXPECT_TRUE(outcome.trapsResin);
        EXPECT_EQ(outcome.message, warning);
        // A cavity left closed has a wall under it.
        EXPECT_GE(floorUnderCavities(placedFaces(*outcome.model)), wall - 1e-4f);
    }
    // Every warning that holds is told, not only the last.
    const HollowingOutcome bare =
        hollow(*modelOf(kit::sphere({}, 6, 24)), {.openBottom = true, .infill = InfillKind::Cross});
    EXPECT_THAT(bare.message, AllOf(HasSubstr("base is too small"), HasSubstr("cross infill needs a closed bottom")));
}

TEST_F(HollowingJobTest, OpenColumnsTakeEveryFaceOfAFlatBaseHoweverSmall) {
    const kit::Triangles box = boxWithSliversInItsBase();
    ASSERT_TRUE(kit::isClosed(box));
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const HollowingOutcome outcome = hollow(*modelOf(box), {.openBottom = true, .infill = kind});
        ASSERT_TRUE(outcome.model) << outcome.message;
        // A sliver kept out of the base would leave a hole in it, taken for its rim, and stay on the base laid anew.
        EXPECT_THAT(outcome.message, testing::Not(HasSubstr("left out")));
        const kit::Triangles result = placedFaces(*outcome.model);
        const FVector3D middle = (kit::bounds(result).min + kit::bounds(result).max) * 0.5f;
        const FVector3D baseCentre(middle.x, middle.y, kit::bounds(result).min.z);
        EXPECT_EQ(std::ranges::count_if(result,
                                        [&](const kit::Triangle& face) {
                                            return std::ranges::all_of(face, [&](const FVector3D& corner) {
                                                return (corner - baseCentre).length() < 0.01f;
                                            });
                                        }),
                  0);
        EXPECT_TRUE(kit::isClosed(result));
        // As built: closing the seams after found none where the base, the cells and the sides meet.
        EXPECT_EQ(outcome.seamsMended, 0u);
    }
}

TEST_F(HollowingJobTest, BothStripsOfALayerTakeItsContoursAsTheNodingOfItsPairLeavesThem) {
    // A disc 7 mm across and 6.2 mm thick, tilted so that at a 3 mm wall its cavity is a slab 0.2 mm thick, sliced
    // into layers whose contours run within the grid's rounding of one another. Noding one pair of its layers leaves
    // contours that a second noding cuts again: a layer's two rings, which touch along a side, come to touch at one
    // more point. The strip below that layer took the new point into its contours, the strip above only into its
    // triangles, and the two faced the sliver between the rings opposite ways: eight edges for the safety net.
    const std::array<FVector3D, 40> under{{
        {3.2653596f, 6.786813f, 6.181359f},     {3.0373535f, 6.5937057f, 5.124351f},
        {2.8092158f, 6.2340794f, 4.111847f},    {2.5865643f, 5.7167897f, 3.1687777f},
        {2.3748813f, 5.0545735f, 2.3183649f},   {2.179379f, 4.263737f, 1.581548f},
        {2.0048714f, 3.3637538f, 0.9764699f},   {1.8556556f, 2.3767836f, 0.5180304f},
        {1.7354056f, 1.3271292f, 0.2175169f},   {1.6470824f, 0.2406369f, 0.082329504f},
        {1.592861f, -0.8559407f, 0.11579736f},  {1.5740763f, -1.9356021f, 0.3170957f},
        {1.5911908f, -2.9717624f, 0.68126816f}, {1.6437833f, -3.9389079f, 1.1993474f},
        {1.7305586f, -4.8132243f, 1.858577f},   {1.8493803f, -5.5731826f, 2.6427245f},
        {1.9973221f, -6.200071f, 3.532481f},    {2.1707416f, -6.6784525f, 4.505938f},
        {2.3653686f, -6.9965487f, 5.5391264f},  {2.5764105f, -7.1465263f, 6.606605f},
        {2.798671f, -7.1246924f, 7.6820893f},   {3.0266771f, -6.931585f, 8.739098f},
        {3.2548149f, -6.5719585f, 9.751601f},   {3.4774663f, -6.0546694f, 10.694671f},
        {3.6891496f, -5.392453f, 11.545084f},   {3.8846517f, -4.6016164f, 12.2819f},
        {4.0591593f, -3.7016332f, 12.886979f},  {4.208375f, -2.714663f, 13.345418f},
        {4.328625f, -1.6650088f, 13.645932f},   {4.4169483f, -0.5785165f, 13.781119f},
        {4.4711695f, 0.5180611f, 13.747651f},   {4.4899545f, 1.5977224f, 13.546353f},
        {4.47284f, 2.6338828f, 13.18218f},      {4.4202476f, 3.6010284f, 12.664102f},
        {4.3334723f, 4.4753447f, 12.004871f},   {4.2146506f, 5.235303f, 11.220724f},
        {4.0667086f, 5.8621917f, 10.330968f},   {3.893289f, 6.340573f, 9.357511f},
        {3.698662f, 6.658669f, 8.324322f},      {3.48762f, 6.808647f, 7.256843f},
    }};
    const std::array<FVector3D, 40> over{{
        {-2.798671f, 7.1246924f, 7.427703f},    {-3.0266771f, 6.931585f, 6.370695f},
        {-3.2548149f, 6.5719585f, 5.358191f},   {-3.4774663f, 6.0546694f, 4.4151216f},
        {-3.6891496f, 5.392453f, 3.5647087f},   {-3.8846517f, 4.6016164f, 2.8278918f},
        {-4.0591593f, 3.7016332f, 2.2228138f},  {-4.208375f, 2.714663f, 1.7643744f},
        {-4.328625f, 1.6650088f, 1.4638609f},   {-4.4169483f, 0.5785165f, 1.3286735f},
        {-4.4711695f, -0.5180611f, 1.3621414f}, {-4.4899545f, -1.5977224f, 1.5634397f},
        {-4.47284f, -2.6338828f, 1.9276122f},   {-4.4202476f, -3.6010284f, 2.4456913f},
        {-4.3334723f, -4.4753447f, 3.104921f},  {-4.2146506f, -5.235303f, 3.8890686f},
        {-4.0667086f, -5.8621917f, 4.778825f},  {-3.893289f, -6.340573f, 5.752282f},
        {-3.698662f, -6.658669f, 6.7854705f},   {-3.48762f, -6.808647f, 7.852949f},
        {-3.2653596f, -6.786813f, 8.928433f},   {-3.0373535f, -6.5937057f, 9.985441f},
        {-2.8092158f, -6.2340794f, 10.997946f}, {-2.5865643f, -5.7167897f, 11.941015f},
        {-2.3748813f, -5.0545735f, 12.791428f}, {-2.179379f, -4.263737f, 13.528245f},
        {-2.0048714f, -3.3637538f, 14.133323f}, {-1.8556556f, -2.3767836f, 14.591763f},
        {-1.7354056f, -1.3271292f, 14.892276f}, {-1.6470824f, -0.2406369f, 15.027463f},
        {-1.592861f, 0.8559407f, 14.993996f},   {-1.5740763f, 1.9356021f, 14.792697f},
        {-1.5911908f, 2.9717624f, 14.428525f},  {-1.6437833f, 3.9389079f, 13.910445f},
        {-1.7305586f, 4.8132243f, 13.251216f},  {-1.8493803f, 5.5731826f, 12.467069f},
        {-1.9973221f, 6.200071f, 11.5773115f},  {-2.1707416f, 6.6784525f, 10.603854f},
        {-2.3653686f, 6.9965487f, 9.570666f},   {-2.5764105f, 7.1465263f, 8.503187f},
    }};
    kit::Triangles disc;
    const std::size_t n = under.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        disc.push_back({under[i], under[j], over[j]});
        disc.push_back({under[i], over[j], over[i]});
    }
    for (std::size_t k = 1; k + 1 < n; ++k) {
        disc.push_back({under[0], under[k + 1], under[k]});
        disc.push_back({over[0], over[k], over[k + 1]});
    }
    ASSERT_TRUE(kit::isClosed(disc));
    const HollowingOutcome outcome = hollow(*modelOf(disc), {.wallThickness = 3});
    ASSERT_TRUE(outcome.model) << outcome.message;
    EXPECT_EQ(outcome.wallSeamsMended, 0u);
}

TEST_F(HollowingJobTest, AnOpenOrEmptyMeshEndsWithAResultOrAMessage) {
    kit::Triangles torn = kit::sphere({}, 8, 24);
    std::erase_if(torn, [n = 0](const auto&) mutable { return ++n % 17 == 0; });
    const HollowingOutcome outcome = hollow(*modelOf(torn), {});
    ASSERT_TRUE(outcome.model);
    EXPECT_NEAR(kit::windingNumber(placedFaces(*outcome.model), {}), 0, 0.1);
    // Its holes stay, and the user is told of them.
    EXPECT_THAT(outcome.message,
                StartsWith("The model is not closed: " + std::to_string(kit::openEdgeCount(torn)) + " of its edges"));

    EXPECT_EQ(hollow(*modelOf({}), {}).message, "Cann't hollow with the thickness ! The model has no faces.");
}

TEST_F(HollowingJobTest, AModelThatIsHollowAlreadyIsHollowedAnewAsOnceFilled) {
    // A closed cavity is filled first: hollowed at 3 mm and then at 1.2 mm, a cube comes back as if hollowed at 1.2 mm
    // alone.
    const HollowingOutcome shell = hollow(*modelOf(kCube), {.wallThickness = 3});
    ASSERT_TRUE(shell.model) << shell.message;
    const HollowingOutcome again = hollow(*shell.model, {.wallThickness = 1.2f});
    ASSERT_TRUE(again.model) << again.message;
    const HollowingOutcome once = hollow(*modelOf(kCube), {.wallThickness = 1.2f});
    ASSERT_TRUE(once.model) << once.message;
    EXPECT_EQ(again.message, once.message);
    EXPECT_TRUE(again.trapsResin);
    EXPECT_EQ(placedFaces(*again.model), placedFaces(*once.model));
    // A cavity that opens through the base is the user's to fill.
    const HollowingOutcome cover = hollow(*modelOf(kCube), {.openBottom = true});
    ASSERT_TRUE(cover.model) << cover.message;
    EXPECT_FALSE(cover.trapsResin);
    const HollowingOutcome coverAgain = hollow(*cover.model, {.openBottom = true});
    EXPECT_FALSE(coverAgain.model);
    EXPECT_EQ(coverAgain.message,
              "Cann't hollow with the thickness ! The model is hollow already, and its cavity opens through the base: "
              "fill it solid first to hollow it anew.");
    // Said only where the model, filled, has room for the wall; elsewhere the reason is the filled model's own.
    const kit::Triangles plate = kit::box({-15, -2.5f, 0}, {15, 2.5f, 30});
    const kit::Triangles withPocket = kit::joined(plate, kit::flipped(kit::box({-5, -0.5f, 10}, {5, 0.5f, 20})));
    const kit::Triangles withSlot = kit::subtracted(plate, kit::box({-5, -0.5f, -1}, {5, 0.5f, 20}));
    const kit::Triangles block = kit::box({0, 0, 0}, {10, 10, 10});
    for (const auto& [name, asItIs, filled, settings] : {
             std::tuple("plate 5 mm thick with a pocket", withPocket, plate, HollowingSettings{.wallThickness = 3}),
             {"the plate over an open bottom", withPocket, plate, {.wallThickness = 3, .openBottom = true}},
             {"cup opening through its base", cup(), block, {.wallThickness = 2}},
             {"plate with a slot up from its base", withSlot, plate, {.wallThickness = 3}},
             {"the plate with a slot, hex columns",
              withSlot,
              plate,
              {.wallThickness = 3, .infill = InfillKind::HexColumns}},
         }) {
        SCOPED_TRACE(name);
        const HollowingOutcome refused = hollow(*modelOf(asItIs), settings);
        const HollowingOutcome once = hollow(*modelOf(filled), settings);
        EXPECT_FALSE(refused.model);
        if (once.model) {
            EXPECT_THAT(refused.message, HasSubstr("hollow already"));
        } else {
            EXPECT_EQ(refused.message, once.message);
        }
    }
    // A model that is merely too thin is told so, even with a bubble in it, which filling would not mend.
    const kit::Triangles sheet = kit::box({0, 0, 0}, {12, 12, 2});
    for (const kit::Triangles& thin : {sheet, kit::joined(sheet, kit::flipped(kit::box({5, 5, 0.8f}, {7, 7, 1.2f})))}) {
        EXPECT_THAT(hollow(*modelOf(thin), {}).message, HasSubstr("too low"));
    }
}

TEST_F(HollowingJobTest, ACavityBesideOneThatOpensKeepsAWallUnderIt) {
    // The box's cavity opens through the base, which stays open. The ball's base is too small to open, and its cavity
    // was floored 1.5 mm over its lowest point at a 2 mm wall, where the layers took the ball to go on below the cut as
    // wide as there; joined to the box by a bar along the plate, one section with the box's at the cut, it was too,
    // and nothing was said of it.
    const kit::Triangles box = kit::box({0, -10, 0}, {20, 10, 20});
    const kit::Triangles ball = kit::sphere({-20, 0, 6}, 6, 24);
    const std::tuple<const char*, kit::Triangles> cases[] = {
        {"apart", kit::joined(ball, box)},
        {"joined by a bar", kit::united(kit::united(ball, kit::box({-20.5f, -0.5f, 0}, {0.5f, 0.5f, 1})), box)},
    };
    const float wall = 2;
    for (const auto& [name, solid] : cases) {
        SCOPED_TRACE(name);
        const HollowingOutcome outcome = hollow(*modelOf(solid), {.wallThickness = wall, .openBottom = true});
        ASSERT_TRUE(outcome.model) << outcome.message;
        const kit::Triangles faces = placedFaces(*outcome.model);
        EXPECT_TRUE(kit::isClosed(faces));
        EXPECT_EQ(outcome.message, "");
        // The ball's cavity alone is closed.
        EXPECT_TRUE(outcome.trapsResin);
        EXPECT_EQ(findCavityShells(outcome.model->mesh).size(), 1u);
        EXPECT_GE(floorUnderCavities(faces), wall - 1e-4f);
    }
}

TEST_F(HollowingJobTest, AnOpeningTooNarrowForResinIsNoDrain) {
    // Turned, the ball's lowest faces lie so that at a 2 mm wall its cavity reaches the cut only 0.12 mm across.
    const kit::Triangles ball = kit::placed(kit::rotated(kit::sphere({}, 12, 48), {1, 0.3f, 0}, 33));
    const HollowingOutcome pinhole = hollow(*modelOf(ball), {.wallThickness = 2, .openBottom = true});
    ASSERT_TRUE(pinhole.model) << pinhole.message;
    EXPECT_TRUE(pinhole.trapsResin);
    EXPECT_THAT(pinhole.message, HasSubstr("A cavity that opens through the base does not drain there: no disc 0.1"));
    EXPECT_THAT(pinhole.message, HasSubstr("It counts as closed."));
    // Beside a box whose cavity opens wide, the ball's cavity still keeps its resin.
    const HollowingOutcome beside = hollow(*modelOf(kit::joined(ball, kit::box({20, -10, 0}, {40, 10, 20}))),
                                           {.wallThickness = 2, .openBottom = true});
    ASSERT_TRUE(beside.model) << beside.message;
    EXPECT_TRUE(beside.trapsResin);
    EXPECT_THAT(beside.message, HasSubstr("A cavity that opens through the base does not drain there"));
    // An opening 11 mm across under a block 100 mm wide drains, however small a share of the base it is.
    const kit::Triangles onFoot =
        kit::united(kit::cylinder({0, 0, 0}, 7.5f, 4, 64), kit::box({-50, -50, 3}, {50, 50, 20}));
    const HollowingOutcome wide = hollow(*modelOf(onFoot), {.wallThickness = 2, .openBottom = true});
    ASSERT_TRUE(wide.model) << wide.message;
    EXPECT_FALSE(wide.trapsResin);
    EXPECT_EQ(wide.message, "");
}

TEST_F(HollowingJobTest, ACavityThatCannotOpenThroughTheBaseKeepsAWallUnderIt) {
    // A block on a foot that widens from 2.5 mm at the base: at the cut there is no room inside the wall for an
    // opening, and the cavity begins less than a wall above the base. Over an open bottom the wall takes the model to
    // go straight on below the cut, as wide as the foot, and floored that cavity 1.8 mm over the base at a 2 mm wall.
    const kit::Triangles foot = kit::boxOfCorners({FVector3D{-3, -3, 1.75f},
                                                   {3, -3, 1.75f},
                                                   {3, 3, 1.75f},
                                                   {-3, 3, 1.75f},
                                                   {1.25f, -1.25f, 0},
                                                   {1.25f, 1.25f, 0},
                                                   {-1.25f, -1.25f, 0},
                                                   {-1.25f, 1.25f, 0}});
    const kit::Triangles block = kit::united(foot, kit::box({-3, -3, 1.75f}, {3, 3, 6}));
    const float wall = 2;
    const HollowingOutcome outcome = hollow(*modelOf(block), {.wallThickness = wall, .openBottom = true});
    ASSERT_TRUE(outcome.model) << outcome.message;
    EXPECT_EQ(outcome.message, kBaseTooSmall);
    const kit::Triangles faces = placedFaces(*outcome.model);
    EXPECT_TRUE(kit::isClosed(faces));
    EXPECT_GE(floorUnderCavities(faces), wall - 1e-4f);
    EXPECT_LT(floorUnderCavities(faces), wall + 0.1f);

    // A plate 4 mm thick on 36 legs 1.5 mm wide has no room for a cavity between two walls of 2 mm. Over an open
    // bottom that nothing opens through, its wall's lowest layers were the copies of the first height, which left
    // cavities a third of a millimetre high over the legs, with floors thinner than the wall.
    kit::Triangles table = kit::box({-15, -15, 4}, {15, 15, 8});
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            const float x = -13.75f + 5.2f * static_cast<float>(i), y = -13.75f + 5.2f * static_cast<float>(j);
            table = kit::united(table, kit::box({x, y, 0}, {x + 1.5f, y + 1.5f, 4}));
        }
    }
    const HollowingOutcome closed = hollow(*modelOf(table), {.wallThickness = wall});
    ASSERT_FALSE(closed.model);
    const HollowingOutcome open = hollow(*modelOf(table), {.wallThickness = wall, .openBottom = true});
    EXPECT_FALSE(open.model);
    EXPECT_THAT(open.message,
                AllOf(HasSubstr(kBaseTooSmall), HasSubstr(closed.message.substr(closed.message.find('!') + 2))));
}

TEST_F(HollowingJobTest, AModelHollowAlreadyLeavesNoBodyLooseInANewCavity) {
    // A 30 mm box round a cavity of 20 mm: its walls of 5 mm have room for a cavity of their own between walls of 2 mm,
    // which would part the inner half of each wall from the outer, and leave it loose round the old cavity.
    const kit::Triangles hollowBox =
        kit::joined(kit::box({0, 0, 0}, {30, 30, 30}), kit::flipped(kit::box({5, 5, 5}, {25, 25, 25})));
    for (const bool openBottom : {false, true}) {
        SCOPED_TRACE(openBottom);
        const HollowingOutcome outcome = hollow(*modelOf(hollowBox), {.wallThickness = 2, .openBottom = openBottom});
        if (!outcome.model) {
            EXPECT_THAT(outcome.message, HasSubstr("hollow already"));
            continue;
        }
        EXPECT_EQ(solidPieceVolumes(placedFaces(*outcome.model)).size(), 1u);
    }
}

TEST_F(HollowingJobTest, CrossInfillOverAnOpenBottomIsLeftOutOfAModelThatIsHollowAlready) {
    // A ball in a void, as nested dolls are, and a hollow ball with too thin a shell for a second wall.
    const kit::Triangles shell = kit::joined(kit::sphere({}, 10, 24), kit::flipped(kit::sphere({}, 7, 24)));
    const kit::Triangles nested = kit::joined(shell, kit::sphere({0, 0, -2}, 4.5f, 24));
    const HollowingOutcome plain = hollow(*modelOf(nested), {.openBottom = true});
    ASSERT_TRUE(plain.model) << plain.message;
    const HollowingOutcome crossed = hollow(*modelOf(nested), {.openBottom = true, .infill = InfillKind::Cross});
    ASSERT_TRUE(crossed.model) << crossed.message;
    EXPECT_THAT(crossed.message,
                HasSubstr("No infill was added: cross infill needs a closed bottom, and an open one was asked for."));
    EXPECT_EQ(placedFaces(*crossed.model), placedFaces(*plain.model));

    // Hollowed as without infill, the shell is filled first, and has room for a wall then.
    const HollowingOutcome thin = hollow(*modelOf(shell), {.openBottom = true, .infill = InfillKind::Cross});
    const HollowingOutcome ball = hollow(*modelOf(kit::sphere({}, 10, 24)), {.openBottom = true});
    ASSERT_TRUE(thin.model) << thin.message;
    ASSERT_TRUE(ball.model) << ball.message;
    EXPECT_EQ(placedFaces(*thin.model), placedFaces(*ball.model));
}

TEST_F(HollowingJobTest, CrossInfillOverAnOpenBottomIsLeftOutOfAModelWhoseBottomStaysClosed) {
    // Wider just above the cut than its base, the block is hollowed again over a closed bottom; the infill asked for
    // is still left out, as over any open bottom, and the model is neither turned nor latticed.
    const kit::Triangles block = kit::rotated(
        kit::united(kit::box({-5, -5, 0}, {5, 5, 0.2f}), kit::box({-20, -20, 0.2f}, {20, 20, 8})), {1, 0, 0}, 0.003);
    const HollowingOutcome plain = hollow(*modelOf(block), {.wallThickness = 1.2f, .openBottom = true});
    ASSERT_TRUE(plain.model) << plain.message;
    ASSERT_THAT(plain.message, HasSubstr("the cavity reaches beyond the base's outline at the cut"));
    const HollowingOutcome crossed =
        hollow(*modelOf(block), {.wallThickness = 1.2f, .openBottom = true, .infill = InfillKind::Cross});
    ASSERT_TRUE(crossed.model) << crossed.message;
    EXPECT_THAT(crossed.message,
                HasSubstr("No infill was added: cross infill needs a closed bottom, and an open one was asked for."));
    // Turned for a grid, the model would stand on its corner.
    EXPECT_TRUE(placedFaces(*crossed.model) == placedFaces(*plain.model));
}

TEST_F(HollowingJobTest, SaysWhyNothingWasBuilt) {
    using enum InfillKind;
    const kit::Triangles slab = kit::box({0, 0, 0}, {40, 30, 4});
    // Within the wall, a slim post lies inside one wide column, clear of its corners.
    const kit::Triangles post = kit::cylinder({0.3f, 0.2f, 0}, 3, 20);
    // Thinner than twice the wall everywhere: the plinth is 3.8 mm high, the post 1.6 mm across.
    const kit::Triangles postOnPlinth =
        kit::united(kit::box({-6, -6, 0}, {6, 6, 3.8f}), kit::cylinder({0, 0, 3}, 0.8f, 20));
    // Tip down: its cavity begins well above the lowest point.
    const kit::Triangles cone = kit::rotated(kit::cone({0, 0, 0}, 10, 20), {1, 0, 0}, 180);
    // Hollow already: the cells stand in its slot, and none fits there.
    const kit::Triangles slotted =
        kit::joined(kit::box({0, 0, 0}, {20, 20, 20}), kit::flipped(kit::box({3, 3, 3}, {5, 17, 17})));
    // Its floor and sides are thinner than two walls: no cavity, so open columns would only dent the base.
    const kit::Triangles tray =
        kit::subtracted(kit::box({0, 0, 0}, {30, 24, 12}), kit::box({2.5f, 2.5f, 2}, {27.5f, 21.5f, 13}));
    // Thicker than twice the wall by a hair, and tilted so far that no two layers of that hair lie over each other.
    const kit::Triangles thinTiltedPlate = kit::rotated(kit::box({0, 0, 0}, {40, 30, 2.5f}), {1, 0.4f, 0}, 17);
    // A die 2.6 mm on a side: thicker than two walls of 1.2 mm by less than the narrowest cavity.
    const kit::Triangles die = kit::box({0, 0, 0}, {2.6f, 2.6f, 2.6f});
    // Hollow underneath, open at the base: the wall finds a cavity in its sides and top, where no column fits.
    const kit::Triangles cover = kit::subtracted(kit::box({0, 0, 0}, {30, 30, 20}), kit::box({4, 4, -1}, {26, 26, 16}));
    // Two upright plates 1 mm apart, turned across the columns, each with a slot of cavity 1 mm wide.
    const kit::Triangles twinPlates = kit::rotated(
        kit::joined(kit::box({0, 0, 0}, {3.4f, 40, 20}), kit::box({4.4f, 0, 0}, {7.8f, 40, 20})), {0, 0, 1}, 45);
    const std::tuple<const char*, kit::Triangles, HollowingSettings, const char*> cases[] = {
        {"slab", slab, {.wallThickness = 2}, "too low"},
        // Too small for the grid of the pillars as well.
        {"tiny ball, cross infill", kit::sphere({}, 0.25f, 24), {.infill = Cross}, "too low"},
        {"tiny ball, columns", kit::sphere({}, 0.25f, 24), {.infill = HexColumns}, "too low"},
        // The open bottom's cut takes all of it.
        {"sheet", kit::box({0, 0, 0}, {40, 30, 0.15f}), {.openBottom = true}, "too low"},
        {"sheet with columns",
         kit::box({0, 0, 0}, {40, 30, 0.15f}),
         {.openBottom = true, .infill = HexColumns},
         "too thin"},
        {"inside out", kit::flipped(kCube), {}, "inside out"},
        {"inside out, open bottom", kit::flipped(kCube), {.openBottom = true}, "inside out"},
        {"slab with columns", slab, {.wallThickness = 2, .infill = HexColumns}, "too low"},
        {"slabs", kit::joined(slab, kit::box({0, 0, 7}, {40, 30, 11})), {.wallThickness = 2}, "taller than twice"},
        {"low slabs, open bottom",
         kit::joined(kit::box({0, 0, 0}, {40, 30, 2}), kit::box({0, 0, 7}, {40, 30, 9})),
         {.wallThickness = 2, .openBottom = true},
         "taller than the wall above a cavity that opens"},
        // Over an open bottom the cavity needs one wall above it, and a step of the wall's layers more.
        {"low slab, open bottom",
         kit::box({0, 0, 0}, {40, 30, 3.2f}),
         {.wallThickness = 3, .openBottom = true},
         "too low for a cavity that opens through its base"},
        // Nearly 11 mm high, its sections lie clear of each other from one layer to the next.
        {"needle lying nearly flat",
         kit::rotated(kit::cylinder({0, 0, 0}, 0.2f, 60, 12), {1, 0, 0}, 80),
         {.wallThickness = 3},
         "thick enough for a cavity"},
        // Less than 5 mm high: lower than twice the wall, but over an open bottom tall enough for the wall above a
        // cavity. Its sections lie clear of each other all the same.
        {"short needle lying nearly flat, open bottom",
         kit::rotated(kit::cylinder({0, 0, 0}, 0.2f, 25, 12), {1, 0, 0}, 80),
         {.wallThickness = 3, .openBottom = true},
         "thick enough for a cavity"},
        {"tilted slab", kit::rotated(slab, {1, 0.4f, 0}, 30), {.wallThickness = 2}, "thick enough for a cavity"},
        // Thicker than twice the wall by less than the narrowest cavity.
        {"upright plate", kit::box({0, 0, 0}, {2.5f, 30, 10}), {.wallThickness = 1.2f}, "thick enough for a cavity"},
        // The wall finds no more in it than the tip of a cavity, a single point with no room.
        {"divided box with columns",
         dividedBox(),
         {.wallThickness = 2, .infill = HexColumns},
         "thick enough for a cavity"},
        // Its floor is twice the wall thick: the wall finds a cavity on one layer alone.
        {"cup with columns",
         kit::subtracted(kit::cylinder({0, 0, 0}, 20, 40), kit::cylinder({0, 0, 6}, 15.5f, 35)),
         {.wallThickness = 3, .infill = SquareColumns},
         "thick enough for a cavity"},
        // Under the post the wall finds a cavity on its lowest layer alone, which has no height.
        {"post on a plinth with columns",
         postOnPlinth,
         {.wallThickness = 2, .infill = SquareColumns},
         "thick enough for a cavity"},
        // What is left between its insets moves sideways by more than its width from layer to layer: the floor and
        // ceiling of each layer cover the same ground, and the columns find no more room than the wall does.
        {"slightly tilted slab",
         kit::rotated(slab, {1, 0.4f, 0}, 10),
         {.wallThickness = 2, .infill = SquareColumns},
         "thick enough for a cavity"},
        {"thin tilted plate with columns",
         thinTiltedPlate,
         {.wallThickness = 1.2f, .infill = HexColumns},
         "thick enough for a cavity"},
        {"tray with open columns",
         tray,
         {.wallThickness = 3, .openBottom = true, .infill = HexColumns},
         "thick enough for a cavity"},
        {"tray with open columns",
         tray,
         {.wallThickness = 3, .openBottom = true, .infill = SquareColumns},
         "thick enough for a cavity"},
        // No column corner lies on its base inside the wall, and no base is left inside a wall of 3; smaller columns
        // or a wider base would not help, since the wall finds no cavity for the cells either.
        {"die", die, {.wallThickness = 1.2f, .openBottom = true, .infill = HexColumns}, "thick enough for a cavity"},
        {"die",
         die,
         {.wallThickness = 3, .openBottom = true, .infill = SquareColumns},
         "too low for a cavity that opens through its base"},
        {"post", post, {.infill = HexColumns, .columnSize = 20}, "narrower than a column"},
        {"post", post, {.infill = SquareColumns, .columnSize = 20}, "narrower than a column"},
        {"cone", cone, {.wallThickness = 2, .infill = HexColumns, .columnHeight = 3}, "two layers high"},
        {"cone", cone, {.wallThickness = 2, .infill = SquareColumns, .columnHeight = 3}, "two layers high"},
        {"slotted", slotted, {.infill = SquareColumns}, "own cavity"},
        {"cover", cover, {.wallThickness = 2, .infill = SquareColumns}, "narrower than a column"},
        // Each column that meets the cavity meets both of its slots, and splits on every layer.
        {"twin plates",
         twinPlates,
         {.wallThickness = 1.2f, .infill = SquareColumns, .columnSize = 6},
         "over two layers"},
        {"low columns",
         kit::box({0, 0, 0}, {20, 20, 20}),
         {.wallThickness = 2, .infill = HexColumns, .columnHeight = 2},
         "end inside the bottom wall"},
        // An open bottom has no wall under the cells, which rise from the base: what they lack lies elsewhere.
        {"narrow ring with low open columns",
         kit::torus({0, 0, 3}, 11, 3),
         {.wallThickness = 2, .openBottom = true, .infill = HexColumns, .columnHeight = 1.5f},
         "base wider than twice the wall"},
        {"open columns lower than the wall's first layer",
         kit::box({0, 0, 0}, {20, 20, 20}),
         {.wallThickness = 2, .openBottom = true, .infill = HexColumns, .columnHeight = 0.1f},
         "below the lowest layer of the wall"},
    };
    for (const auto& [name, solid, settings, lack] : cases) {
        SCOPED_TRACE(name);
        const HollowingOutcome refused = hollow(*modelOf(solid), settings);
        EXPECT_FALSE(refused.model);
        EXPECT_THAT(refused.message, testing::StartsWith("Cann't hollow with the thickness ! "));
        EXPECT_THAT(refused.message, HasSubstr(lack));
    }

    // The wall of a model that is hollow already is measured round its widest outline only, and the task says nothing.
    const kit::Triangles besideASolid =
        kit::joined(kit::joined(kit::box({0, 0, 0}, {40, 40, 20}), kit::box({50, 0, 0}, {62, 12, 12})),
                    kit::flipped(kit::box({52, 2, 2}, {60, 10, 10})));
    EXPECT_THAT(hollow(*modelOf(besideASolid), {.infill = Cross}).message, HasSubstr("cannot be measured"));

    // A model that is hollow already keeps its cavity as it was where no pillar fits in it.
    const kit::Triangles core =
        kit::joined(kit::joined(kit::box({0, 0, 0}, {20, 20, 20}), kit::flipped(kit::box({5, 5, 5}, {15, 15, 15}))),
                    kit::box({8, 8, 8}, {12, 12, 12}));
    const HollowingOutcome kept = hollow(*modelOf(core), {.infill = Cross});
    ASSERT_TRUE(kept.model) << kept.message;
    EXPECT_THAT(kept.message, HasSubstr("No infill was added"));
    EXPECT_EQ(placedFaces(*kept.model), core);
}

TEST_F(HollowingJobTest, ARefusalForWantOfHeightOrRoomSaysHowMuchMoreTheCavityNeeds) {
    // Each model is thicker than two walls, along one axis, by `over`: where that is less than what the refusal says
    // the cavity needs, it is refused; twice as much more is hollowed.
    constexpr float kWall = 1.2f;
    const auto plate = [](float height) { return kit::box({0, 0, 0}, {30, 24, height}); };
    const auto upright = [](float thickness) { return kit::box({0, 0, 0}, {thickness, 30, 10}); };
    const std::tuple<const char*, std::function<kit::Triangles(float)>, float> cases[] = {
        {"plate", plate, 0.05f},
        {"upright plate", upright, 0.15f},
    };
    const std::regex millimetres(R"(([0-9.]+) mm)");
    for (const auto& [name, solid, over] : cases) {
        SCOPED_TRACE(name);
        const HollowingOutcome refused = hollow(*modelOf(solid(2 * kWall + over)), {.wallThickness = kWall});
        ASSERT_FALSE(refused.model);
        std::smatch needed;
        ASSERT_TRUE(std::regex_search(refused.message, needed, millimetres)) << refused.message;
        const float more = std::stof(needed[1]);
        EXPECT_LT(over, more) << refused.message;
        EXPECT_TRUE(hollow(*modelOf(solid(2 * kWall + 2 * more)), {.wallThickness = kWall}).model);
    }
}

TEST_F(HollowingJobTest, OpensAModelUnderTwiceTheWallHighUnderItsWallAbove) {
    constexpr float kWall = 3;
    // 5 and 6 heights of a 1 mm step, where two windows of them would need 7.
    for (const float height : {4.0f, 5.0f}) {
        SCOPED_TRACE(height);
        const HollowingOutcome outcome =
            hollow(*modelOf(kit::box({0, 0, 0}, {40, 30, height})), {.wallThickness = kWall, .openBottom = true});
        ASSERT_TRUE(outcome.model) << outcome.message;
        EXPECT_FALSE(outcome.trapsResin);
        const kit::Triangles shell = placedFaces(*outcome.model);
        EXPECT_TRUE(kit::isClosed(shell));
        for (const double z : {0.1, 0.3, 0.6, 1.0}) EXPECT_EQ(kit::crossingSectionPairs(shell, z), 0) << z;
        // Open from the base up to the wall under the top, and solid within the wall at the sides.
        EXPECT_FALSE(kit::isInside(shell, {20, 15, 0.5f}));
        EXPECT_TRUE(kit::isInside(shell, {20, 15, height - kWall + 0.5f}));
        EXPECT_TRUE(kit::isInside(shell, {1.5f, 15, 0.5f}));
    }
}

TEST_F(HollowingJobTest, AHoleThroughTheModelIsNoCavity) {
    const auto cupModel = modelOf(cup());
    EXPECT_TRUE(opensThroughBase(*cupModel, 2));
    EXPECT_FALSE(opensThroughBase(*cupModel, 8));  // its roof is 8 mm up

    // The frame's bars are 5 mm wide and 3 mm high: room for a channel under a roof of 2 mm, open at the base.
    const std::tuple<const char*, std::unique_ptr<ModelBase>, bool> solids[] = {
        {"ring", modelOf(kit::torus({0, 0, 2}, 8, 2, 32)), false},
        {"frame", modelOf(frame()), true},
        {"figure-eight", figureEight(), false}};
    for (const auto& [name, solid, openedUnderARoof] : solids) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(kit::isClosed(kit::liveFaces(solid->mesh)));
        EXPECT_FALSE(opensThroughBase(*solid, 2));
        if (openedUnderARoof) {
            const HollowingOutcome opened = hollow(*solid, {.openBottom = true});
            ASSERT_TRUE(opened.model) << opened.message;
            const kit::Triangles shell = placedFaces(*opened.model);
            EXPECT_TRUE(kit::isClosed(shell));
            EXPECT_FALSE(kit::isInside(shell, {10, 2.5f, 0.5f}));  // the channel
            EXPECT_FALSE(kit::isInside(shell, {10, 10, 1.5f}));    // the hole stays a hole
            EXPECT_TRUE(kit::isInside(shell, {10, 2.5f, 2.5f}));   // the roof
        }
        // Too thin for a wall of 2 mm; a hollow model would have been told to be filled first.
        for (const bool openBottom : {false, true}) {
            if (openBottom && openedUnderARoof) continue;
            const HollowingOutcome outcome = hollow(*solid, {.openBottom = openBottom});
            EXPECT_FALSE(outcome.model);
            EXPECT_THAT(outcome.message, StartsWith("Cann't hollow with the thickness ! "));
            EXPECT_THAT(outcome.message, testing::Not(HasSubstr("hollow already")));
        }
        const HollowingOutcome filled = hollow(*solid, {.fillSolid = true});
        EXPECT_THAT(filled.message, HasSubstr("no cavity"));
    }
}

TEST_F(HollowingJobTest, AnOpeningIsACavityWhereMostOfItLiesUnderARoof) {
    // The cup is 10 mm wide, its cavity 6 mm wide and 8 mm high.
    const kit::Triangles ventedCup = kit::subtracted(cup(), kit::cylinder({5, 5, 7}, 1, 4, 16));
    // A drain hole 2 mm across through one side wall, half way up: the cavity leaves the model only through it.
    const kit::Triangles sideVentedCup = kit::subtracted(
        cup(), kit::translated(kit::rotated(kit::cylinder({0, 0, 0}, 1, 4, 16), {0, 1, 0}, 90), {-1, 5, 4}));
    // A bell 30 mm wide with walls 1.5 mm thick and a drain hole 3 mm across, turned so that its corners lead.
    const kit::Triangles turnedBell = kit::rotated(
        kit::subtracted(kit::box({0, 0, 0}, {30, 30, 20}),
                        kit::united(kit::box({1.5f, 1.5f, -1}, {28.5f, 28.5f, 18.5f}),
                                    kit::translated(kit::rotated(kit::cylinder({0, 0, 0}, 1.5f, 4, 16), {0, 1, 0}, 90),
                                                    {-1, 15, 8}))),
        {0, 0, 1}, 45);
    const kit::Triangles besideAHole =
        kit::joined(cup(), kit::subtracted(kit::box({12, 0, 0}, {22, 10, 10}), kit::cylinder({17, 5, -1}, 3, 12, 24)));
    // Up from the base under a roof 5 mm high, then out through the side, as between the struts of a lattice.
    const kit::Triangles passage =
        kit::subtracted(kit::box({0, 0, 0}, {20, 20, 8}),
                        kit::united(kit::box({7, 7, -1}, {13, 13, 5}), kit::box({7, 7, 3}, {21, 13, 5})));
    // Drilled at 45 degrees through a block 16 mm high: looking up from its lower mouth, most of it lies under its own
    // upper side, and it comes out at the top as wide as it went in.
    const kit::Triangles slantedHole = kit::subtracted(
        kit::box({0, 0, 0}, {40, 30, 16}),
        kit::translated(kit::rotated(kit::cylinder({0, 0, -20}, 3, 40, 32), {1, 1, 0}, 45), {20, 15, 8}));
    const std::tuple<const char*, kit::Triangles, bool> cases[] = {
        {"a vent over the middle of the opening", ventedCup, true},
        {"a vent through the side", sideVentedCup, true},
        {"a drain hole through the side of a wide bell turned about the upright", turnedBell, true},
        {"a through-hole beside the cavity", besideAHole, true},
        {"a ring whose tube overhangs a third of its hole", kit::torus({0, 0, 3}, 10, 3, 64), false},
        {"a passage that turns and leaves through the side", passage, false},
        {"a hole drilled through at a slant", slantedHole, false},
    };
    // Hollow already, open at the base, under a roof that slopes at 25 degrees behind a wall 0.8 mm thick: over a
    // step of the sections, the outline draws in by more than the wall is wide.
    const kit::Triangles lowDome =
        kit::subtracted(kit::cone({0, 0, 0}, 30, 14, 64), kit::cone({0, 0, -1}, 30.3f, 14.12f, 64));
    for (const auto& [name, faces, cavity] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(kit::isClosed(faces));
        EXPECT_EQ(opensThroughBase(*modelOf(faces), 2), cavity);
    }
    // Hollow already, open at the base, under a cone 8 mm high on a rim 12 mm round: over most of the opening its side
    // lies less than 3 mm up, as a stepped cavity's does, though the cavity rises 7 mm.
    const kit::Triangles coneCavity =
        kit::subtracted(kit::box({0, 0, 0}, {30, 30, 20}), kit::cone({15, 15, -1}, 12, 8));
    ASSERT_TRUE(kit::isClosed(lowDome));
    EXPECT_TRUE(opensThroughBase(*modelOf(lowDome), 3));
    EXPECT_TRUE(opensThroughBase(*modelOf(coneCavity), 3));
    EXPECT_THAT(hollow(*modelOf(ventedCup), {.fillSolid = true}).message, testing::Not(HasSubstr("no cavity")));
    EXPECT_THAT(hollow(*modelOf(slantedHole), {.fillSolid = true}).message, HasSubstr("no cavity"));
}

TEST_F(HollowingJobTest, ProgressOnlyRisesAndACancelKeepsTheFinishedModels) {
    const auto source = modelOf(kCube);
    const auto job = HollowingJob::Create({source.get(), source.get()}, {});
    std::vector<float> shares;
    int ends = 0;
    job->onProgress = [&](float share) {
        shares.push_back(share);
        if (share > 0.7f) job->setCancelFlag(true);
    };
    job->onEnd = [&] { ++ends; };
    job->digEmpty();
    job->waitForEnd();

    const std::vector<HollowingOutcome> outcomes = job->takeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].model);
    EXPECT_FALSE(outcomes[1].model);
    EXPECT_EQ(outcomes[1].message, "Cancelled.");
    EXPECT_EQ(kit::liveFaces(source->mesh), kCube);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(HollowingJobTest, FindsItsOwnWallAgainButNoBodyThatIsMerelyInsideOut) {
    const kit::Triangles bodies = kit::joined(kit::sphere({}, 8, 24), kit::translated(kCube, {20, 0, 0}));
    const HollowingOutcome outcome = hollow(*modelOf(bodies), {});
    VertexElements& mesh = outcome.model->mesh;
    const std::size_t wallFaces = mesh.triangleSize() - bodies.size();
    kit::fill(mesh, kit::flipped(kit::translated(kCube, {0, 0, -40})));

    std::size_t found = 0;
    for (const HollowShellRecord& shell : findCavityShells(mesh)) {
        found += shell.faces.size();
        EXPECT_GE(shell.faces.front(), std::ssize(bodies));
    }
    EXPECT_EQ(found, wallFaces);
}

/// A box from (x0, y0, z0) to (x1, y1, z1) whose bottom is divided finely and comes first, and whose four sides and top
/// are a few large faces at the end: as a part poking out of another lies in an exported file, few faces outside.
kit::Triangles boxWithAFineBottom(float x0, float y0, float x1, float y1, float z0, float z1, int divisions) {
    const float inset = (x1 - x0) / 10;
    // The fine grid's points by index; its border is walked by index too, so that ring and grid share them exactly.
    const auto gridPoint = [&](int i, int j) {
        const float s = static_cast<float>(i) / static_cast<float>(divisions);
        const float t = static_cast<float>(j) / static_cast<float>(divisions);
        return FVector2D(x0 + inset + (x1 - x0 - 2 * inset) * s, y0 + inset + (y1 - y0 - 2 * inset) * t);
    };
    kit::Triangles faces;
    const auto down = [&](const FVector2D& a, const FVector2D& b, const FVector2D& c) {
        const bool counterClockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
        const FVector3D pa(a.x, a.y, z0), pb(b.x, b.y, z0), pc(c.x, c.y, z0);
        faces.push_back(counterClockwise ? kit::Triangle{pa, pc, pb} : kit::Triangle{pa, pb, pc});
    };
    for (int i = 0; i < divisions; ++i) {
        for (int j = 0; j < divisions; ++j) {
            down(gridPoint(i, j), gridPoint(i + 1, j), gridPoint(i + 1, j + 1));
            down(gridPoint(i, j), gridPoint(i + 1, j + 1), gridPoint(i, j + 1));
        }
    }
    // The ring between the grid and the outline: a fan from each outer corner over the grid's side beside it.
    const int d = divisions;
    const std::array<FVector2D, 4> outer = {FVector2D(x0, y0), {x1, y0}, {x1, y1}, {x0, y1}};
    const std::array<std::function<FVector2D(int)>, 4> side = {
        [&](int t) { return gridPoint(t, 0); }, [&](int t) { return gridPoint(d, t); },
        [&](int t) { return gridPoint(d - t, d); }, [&](int t) { return gridPoint(0, d - t); }};
    for (int k = 0; k < 4; ++k) {
        for (int t = 0; t < d; ++t) down(outer[k], side[k](t), side[k](t + 1));
        down(outer[k], outer[(k + 1) % 4], side[k](d));
    }
    for (const kit::Triangle& face : kit::box({x0, y0, z0}, {x1, y1, z1})) {
        if (face[0].z != z0 || face[1].z != z0 || face[2].z != z0) faces.push_back(face);
    }
    return faces;
}

TEST_F(HollowingJobTest, ABodySunkIntoAnotherLeavesNothingInTheCavityOrAcrossItsWall) {
    // At 2 mm the cavity of the block runs from 2 to 28 mm on each axis.
    const kit::Triangles block = kit::box({0, 0, 0}, {30, 30, 30});
    const FVector3D middle(15, 15, 15);

    struct Probe {
        FVector3D point;
        double winding;
    };
    const std::tuple<const char*, kit::Triangles, bool, std::vector<Probe>> cases[] = {
        // Left in, it would lie loose in the cavity.
        {"a ball deep in the block",
         kit::joined(block, kit::sphere(middle, 5, 24)),
         /*sunk=*/true,
         {{middle, 0}, {{1, 15, 15}, 1}}},
        // The ball's own void has solid round it all the same.
        {"a hollow ball deep in the block",
         kit::joined(kit::joined(block, kit::sphere(middle, 5, 24)), kit::flipped(kit::sphere(middle, 3, 24))),
         /*sunk=*/true,
         {{middle, 0}}},
        // An eye sunk under a face reaches from the cavity into the wall.
        {"a ball 1 mm under a face",
         kit::joined(block, kit::sphere({26, 15, 15}, 3, 24)),
         /*sunk=*/true,
         {{{24.5, 15, 15}, 0}, {{28.5, 15, 15}, 1}}},
        // Parts that were never joined: the ball's lowest point lies in the block, but half of it stands out.
        {"a ball half out of a face",
         kit::joined(block, kit::sphere({29, 15, 15}, 4, 24)),
         /*sunk=*/false,
         {{{32, 15, 15}, 1}}},
        // The same with a tab of 26,000 faces, all but its few outside faces in the block, and those last.
        {"a tab out of a face, with few faces outside",
         kit::joined(block, boxWithAFineBottom(10, 10, 20, 20, 26, 34, 113)),
         /*sunk=*/false,
         {{{15, 15, 32}, 1}}},
        // A void of the block is filled before the block is hollowed anew, and a ball loose in it is sunk then.
        {"a ball loose in a void",
         kit::joined(kit::joined(block, kit::flipped(kit::sphere(middle, 10, 24))), kit::sphere(middle, 6, 24)),
         /*sunk=*/true,
         {{middle, 0}, {{15, 15, 23}, 0}, {{1, 15, 15}, 1}}},
    };
    // An open bottom cuts the block at its base before the sunk body is looked for.
    for (const bool openBottom : {false, true}) {
        SCOPED_TRACE(openBottom ? "open bottom" : "closed bottom");
        const HollowingSettings settings{.openBottom = openBottom};
        const HollowingOutcome alone = hollow(*modelOf(block), settings);
        ASSERT_TRUE(alone.model);
        const double hollowVolume = kit::volume(placedFaces(*alone.model));
        for (const auto& [name, bodies, sunk, probes] : cases) {
            SCOPED_TRACE(name);
            const HollowingOutcome outcome = hollow(*modelOf(bodies), settings);
            ASSERT_TRUE(outcome.model) << outcome.message;
            const kit::Triangles result = placedFaces(*outcome.model);
            EXPECT_TRUE(kit::isClosed(result));
            for (const auto& [point, winding] : probes) {
                SCOPED_TRACE(testing::PrintToString(std::array{point.x, point.y, point.z}));
                EXPECT_NEAR(kit::windingNumber(result, point), winding, 1e-6);
            }
            if (sunk) {
                EXPECT_NEAR(kit::volume(result), hollowVolume, 1e-6 * hollowVolume);
            }
        }
    }
}

TEST_F(HollowingJobTest, AnInsideOutPartThatStandsOutOfTheModelIsNoCavity) {
    // Parts never joined, the tab inside out: its first faces lie in the block, but its top stands out of it. A cavity
    // has solid all round it; taken for one, the tab would be deleted, and the part of it outside the block lost.
    const kit::Triangles block = kit::box({0, 0, 0}, {30, 30, 30});
    const kit::Triangles bodies = kit::joined(block, kit::flipped(boxWithAFineBottom(10, 10, 20, 20, 26, 34, 8)));
    VertexElements mesh;
    kit::fill(mesh, bodies);
    EXPECT_EQ(findCavityShells(mesh).size(), 0u);
    for (const HollowingSettings& settings :
         {HollowingSettings{}, HollowingSettings{.openBottom = true}, HollowingSettings{.fillSolid = true}}) {
        SCOPED_TRACE(testing::PrintToString(std::array{settings.openBottom, settings.fillSolid}));
        const HollowingOutcome outcome = hollow(*modelOf(bodies), settings);
        if (!outcome.model) continue;
        const kit::Triangles result = placedFaces(*outcome.model);
        EXPECT_TRUE(std::ranges::any_of(result, [](const kit::Triangle& face) { return face[0].z > 33; }))
            << outcome.message;
    }
}

TEST(CavityShells, AVoidTouchingTheOutsideAtACornerIsACavity) {
    // A sealed void whose corner touches a face of the block from inside: solid lies all round each of its faces.
    const kit::Triangles block = kit::box({0, 0, 0}, {30, 30, 30});
    const auto octahedron = [](const FVector3D& c, float r) {
        const FVector3D px = c + FVector3D(r, 0, 0), nx = c - FVector3D(r, 0, 0), py = c + FVector3D(0, r, 0),
                        ny = c - FVector3D(0, r, 0), pz = c + FVector3D(0, 0, r), nz = c - FVector3D(0, 0, r);
        return kit::Triangles{{px, py, pz}, {py, nx, pz}, {nx, ny, pz}, {ny, px, pz},
                              {py, px, nz}, {nx, py, nz}, {ny, nx, nz}, {px, ny, nz}};
    };
    for (const FVector3D& centre : {FVector3D(15, 15, 15), FVector3D(15, 15, 25), FVector3D(25, 15, 15)}) {
        SCOPED_TRACE(testing::PrintToString(std::array{centre.x, centre.y, centre.z}));
        VertexElements mesh;
        kit::fill(mesh, kit::joined(block, kit::flipped(octahedron(centre, 5))));
        EXPECT_EQ(findCavityShells(mesh).size(), 1u);
    }
}

TEST_F(HollowingJobTest, ABodyUnderALooseSheetIsKept) {
    // A sheet facing up over a ball: a ray up from the ball passes it once, though it bounds no solid.
    const FVector3D centre(0, 0, 10);
    const kit::Triangles ball = kit::sphere(centre, 8, 24);
    const FVector3D a(-12, -12, 25), b(12, -12, 25), c(12, 12, 25), d(-12, 12, 25);
    const kit::Triangles sheet = {{a, b, c}, {a, c, d}};
    const HollowingOutcome outcome = hollow(*modelOf(kit::joined(ball, sheet)), {});
    ASSERT_TRUE(outcome.model) << outcome.message;
    const kit::Triangles result = placedFaces(*outcome.model);
    const auto onTheBall = [&](const kit::Triangle& face) {
        return std::ranges::all_of(face, [&](const FVector3D& corner) {
            return std::abs((DVector3D(corner) - DVector3D(centre)).length() - 8) < 1e-3;
        });
    };
    EXPECT_EQ(std::ranges::count_if(result, onTheBall), std::ssize(ball));
}

TEST(CavityShells, FacesConnectThroughEqualPointsHoweverTheStoreHoldsThem) {
    const kit::Triangles outer = kit::sphere({}, 10, 24);
    const kit::Triangles inner = kit::flipped(kit::sphere({}, 8, 24));
    const auto halves = [](const kit::Triangles& faces) {
        const auto middle = faces.begin() + std::ssize(faces) / 2;
        return std::array{kit::Triangles(faces.begin(), middle), kit::Triangles(middle, faces.end())};
    };
    enum class Layout { OneBlock, HalvesInBlocksOfTheirOwn, UnsharedCorners };
    for (const Layout layout : {Layout::OneBlock, Layout::HalvesInBlocksOfTheirOwn, Layout::UnsharedCorners}) {
        SCOPED_TRACE(static_cast<int>(layout));
        VertexElements mesh;
        if (layout == Layout::UnsharedCorners) {
            auto block = std::make_unique<VertexElement>(&mesh);
            for (const auto& face : kit::joined(outer, inner)) {
                for (const FVector3D& corner : face) {
                    block->indices.push_back(static_cast<VertexElement::vIndex_t>(block->vertices.size()));
                    block->vertices.push_back(corner);
                }
            }
            mesh.addElement(std::move(block));
        } else {
            for (const kit::Triangles* sphere : {&outer, &inner}) {
                for (const kit::Triangles& half : halves(*sphere)) {
                    kit::fill(mesh, half);
                    if (layout == Layout::HalvesInBlocksOfTheirOwn) mesh.switchToNewElement();
                }
            }
        }

        const std::vector<HollowShellRecord> shells = findCavityShells(mesh);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_EQ(shells[0].faces.size(), inner.size());
        EXPECT_EQ(shells[0].faces.front(), std::ssize(outer));
    }
}

TEST(OpenEdges, AreCountedOnceEachHoweverTheStoreHoldsTheFaces) {
    kit::Triangles torn = kit::sphere({}, 8, 24);
    std::erase_if(torn, [n = 0](const auto&) mutable { return ++n % 17 == 0; });
    torn.push_back(torn.front());  // an edge of three faces
    const auto middle = torn.begin() + std::ssize(torn) / 2;
    for (const bool inTwoBlocks : {false, true}) {
        SCOPED_TRACE(inTwoBlocks);
        VertexElements mesh;
        kit::fill(mesh, kit::Triangles(torn.begin(), middle));
        if (inTwoBlocks) mesh.switchToNewElement();
        kit::fill(mesh, kit::Triangles(middle, torn.end()));
        EXPECT_EQ(countOpenEdges(mesh), kit::openEdgeCount(torn));
        fIndex_t face;
        ASSERT_TRUE(mesh.getTriIdx(0, face));
        mesh.setFIdxStatus(face, VertexElement::Deleted);
        EXPECT_EQ(countOpenEdges(mesh), kit::openEdgeCount(kit::Triangles(torn.begin() + 1, torn.end())));
    }
}

TEST_F(HollowingJobTest, CrossInfillStandsInTheCavityOfANewOrAnOldWall) {
    const kit::Triangles cube = kit::box({0, 0, 0}, {20, 20, 20});
    const HollowingSettings cross{.infill = InfillKind::Cross};
    const HollowingOutcome shell = hollow(*modelOf(cube), {});
    const HollowingOutcome outcomes[] = {hollow(*modelOf(cube), cross), hollow(*shell.model, cross)};
    for (const HollowingOutcome& outcome : outcomes) {
        ASSERT_TRUE(outcome.model);
        EXPECT_EQ(outcome.message, "");
        const kit::Triangles faces = placedFaces(*outcome.model);
        EXPECT_EQ(kit::Triangles(faces.begin(), faces.begin() + 12), cube);
        EXPECT_EQ(kit::bounds(faces), kit::bounds(cube));
        const double pillars = kit::volume(faces) - kit::volume(placedFaces(*shell.model));
        EXPECT_NEAR(pillars / (16 * 16 * 16), 0.13, 0.05);  // three times (2 cells in 10) squared, and the ends
    }
    EXPECT_THAT(hollow(*modelOf(kit::box({0, 0, 0}, {5, 5, 5})), cross).message, HasSubstr("No infill"));
}

TEST_F(HollowingJobTest, ABubbleSmallerThanTheWallIsTakenInByTheNewWall) {
    // A sealed bubble 0.3 mm across, as a scan leaves, taken for a cavity that a wall was built round: cross pillars
    // stood round it in the solid and the cube came back solid, and columns were refused for want of room in it.
    const kit::Triangles cube = kit::box({0, 0, 0}, {20, 20, 20});
    const kit::Triangles bubbled = kit::joined(cube, kit::flipped(kit::box({9, 9, 9}, {9.3f, 9.3f, 9.2f})));
    for (const InfillKind infill : {InfillKind::Cross, InfillKind::HexColumns, InfillKind::SquareColumns}) {
        SCOPED_TRACE(static_cast<int>(infill));
        const HollowingOutcome plain = hollow(*modelOf(cube), {.infill = infill});
        const HollowingOutcome bubble = hollow(*modelOf(bubbled), {.infill = infill});
        ASSERT_TRUE(plain.model) << plain.message;
        ASSERT_TRUE(bubble.model) << bubble.message;
        EXPECT_EQ(bubble.message, plain.message);
        EXPECT_EQ(placedFaces(*bubble.model), placedFaces(*plain.model));
    }
}

TEST_F(HollowingJobTest, EachModelIsHollowedAsIfItWereAlone) {
    // The first keeps its wall of 3 mm, which the task measures; the second gets a wall of its own.
    const auto shell =
        modelOf(kit::joined(kit::box({0, 0, 0}, {20, 20, 20}), kit::flipped(kit::box({3, 3, 3}, {17, 17, 17}))));
    const auto solid = modelOf(kit::box({30, 0, 0}, {50, 20, 20}));
    const HollowingSettings cross{.infill = InfillKind::Cross};
    const auto job = HollowingJob::Create({shell.get(), solid.get()}, cross);
    job->digEmpty();
    job->waitForEnd();
    const std::vector<HollowingOutcome> outcomes = job->takeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    ASSERT_TRUE(outcomes[0].model) << outcomes[0].message;
    const HollowingOutcome alone = hollow(*solid, cross);
    ASSERT_TRUE(outcomes[1].model && alone.model);
    EXPECT_EQ(placedFaces(*outcomes[1].model), placedFaces(*alone.model));
}

TEST_F(HollowingJobTest, SolidFillRestoresTheVolumeOfEveryBodyInPlace) {
    const kit::Triangles bodies = kit::joined(kit::sphere({0, 0, 11}, 8, 24), kit::box({20, 0, 3}, {23, 3, 6}));
    const kit::Triangles column = kit::cylinder({1, 2, 0}, 8, 12, 24);
    for (const auto& [solid, openBottom] : {std::pair(bodies, false), {kCube, true}, {column, true}}) {
        const HollowingOutcome shell = hollow(*modelOf(solid), {.openBottom = openBottom});
        const HollowingOutcome filled = hollow(*shell.model, {.fillSolid = true});
        ASSERT_TRUE(filled.model) << filled.message;
        EXPECT_FALSE(filled.trapsResin);
        EXPECT_NEAR(kit::volume(placedFaces(*filled.model)), kit::volume(solid), 0.1);
        EXPECT_LT((kit::bounds(placedFaces(*filled.model)).min - kit::bounds(solid).min).length(), 1e-3);
    }
    EXPECT_THAT(hollow(*modelOf(kCube), {.fillSolid = true}).message, HasSubstr("no cavity"));
}

TEST_F(HollowingJobTest, SolidFillTakesOutTheLatticeBuiltInTheCavity) {
    // Cross pillars are bodies of their own that stand in the cavity and reach into the wall: left in the filled
    // model, they lay sunk in it, and a new wall found them in its cavity and said it was closed.
    const auto& fixtures = kit::hollowFixtures();
    const auto cubesOnAnEdge = std::ranges::find(fixtures, "cubes_on_an_edge", &kit::SupportFixture::name);
    ASSERT_NE(cubesOnAnEdge, fixtures.end());
    const std::tuple<const char*, kit::Triangles, float> cases[] = {
        {"a cube", kit::box({0, 0, 0}, {20, 20, 20}), 2.f},
        {"a ball", kit::sphere({0, 0, 12}, 12, 32), 2.f},
        // At 3 mm one pillar runs through both cavities, and holds more than either.
        {"cubes on an edge", cubesOnAnEdge->make(), 3.f},
    };
    for (const InfillKind infill : {InfillKind::Cross, InfillKind::HexColumns, InfillKind::SquareColumns}) {
        for (const auto& [name, solid, wall] : cases) {
            SCOPED_TRACE(testing::PrintToString(std::tuple{std::string(name), static_cast<int>(infill)}));
            const HollowingOutcome shell = hollow(*modelOf(solid), {.wallThickness = wall, .infill = infill});
            ASSERT_TRUE(shell.model) << shell.message;
            ASSERT_GT(piecesOf(placedFaces(*shell.model)).size(), 2u);  // the model, its cavity and the lattice
            const HollowingOutcome filled = hollow(*shell.model, {.wallThickness = wall, .fillSolid = true});
            ASSERT_TRUE(filled.model) << filled.message;
            const kit::Triangles faces = placedFaces(*filled.model);
            EXPECT_EQ(piecesOf(faces).size(), 1u);
            EXPECT_NEAR(kit::volume(faces), kit::volume(solid), 1e-6 * kit::volume(solid));
            // Hollowed anew, it is the model it was.
            const HollowingOutcome opened = hollow(*filled.model, {.openBottom = true});
            const HollowingOutcome fresh = hollow(*modelOf(solid), {.openBottom = true});
            ASSERT_TRUE(opened.model && fresh.model) << opened.message;
            EXPECT_EQ(opened.trapsResin, fresh.trapsResin);
            EXPECT_EQ(opened.message, fresh.message);
            EXPECT_NEAR(kit::volume(placedFaces(*opened.model)), kit::volume(placedFaces(*fresh.model)), 1e-3);
        }
    }
}

TEST_F(HollowingJobTest, SolidFillKeepsTheBodiesOfTheModelItself) {
    // Neither a ball loose in the cavity nor one sunk in the solid beside it passes through the cavity's wall.
    const kit::Triangles block =
        kit::joined(kit::box({0, 0, 0}, {30, 30, 30}), kit::flipped(kit::box({3, 3, 3}, {17, 27, 27})));
    const kit::Triangles loose = kit::sphere({10, 15, 15}, 5, 24);
    const kit::Triangles sunk = kit::sphere({23, 15, 15}, 4, 24);
    for (const kit::Triangles& ball : {loose, sunk}) {
        SCOPED_TRACE(testing::PrintToString(kit::bounds(ball).min.x));
        const kit::Triangles bodies = kit::joined(block, ball);
        const HollowingOutcome filled = hollow(*modelOf(bodies), {.fillSolid = true});
        ASSERT_TRUE(filled.model) << filled.message;
        const kit::Triangles faces = placedFaces(*filled.model);
        EXPECT_EQ(piecesOf(faces).size(), 2u);
        EXPECT_NEAR(kit::volume(faces), 30 * 30 * 30 + kit::volume(ball), 1e-3);
    }
}

TEST_F(HollowingJobTest, SolidFillFillsASealedCavityBesideAScrewHoleCounterboredFromBelow) {
    // A bore 10 mm wide and 4 mm deep under a hole 5 mm wide that runs on to the top: no cavity, and it stays.
    const kit::Triangles counterbored =
        kit::subtracted(kit::box({0, 0, 0}, {30, 30, 8}),
                        kit::united(kit::box({5, 5, -1}, {15, 15, 4}), kit::box({7.5f, 7.5f, 3}, {12.5f, 12.5f, 9})));
    const kit::Triangles part = kit::joined(counterbored, kit::flipped(kit::box({18, 18, 3}, {24, 24, 5})));
    ASSERT_TRUE(kit::isClosed(part));
    const HollowingOutcome filled = hollow(*modelOf(part), {.fillSolid = true});
    ASSERT_TRUE(filled.model) << filled.message;
    EXPECT_NEAR(kit::volume(placedFaces(*filled.model)), kit::volume(counterbored), 0.1);
}

TEST_F(HollowingJobTest, ABaseClosesTheOpenSideWithTheWholeOutline) {
    const kit::Triangles openDown = cup(/*finerOpening=*/true);
    const kit::Triangles openUp = kit::translated(kit::rotated(openDown, {1, 0, 0}, 180), {0, 10, 10});
    const kit::Triangles hollowed =
        placedFaces(*hollow(*modelOf(kit::box({}, {10, 10, 10})), {.openBottom = true}).model);
    using enum OpeningSide;
    for (const auto& [faces, side] :
         {std::pair(openDown, Automatic), {openDown, Down}, {openUp, Automatic}, {openUp, Up}, {hollowed, Down}}) {
        const HollowingOutcome outcome = addBase(*modelOf(faces), 3, side);
        ASSERT_TRUE(outcome.model) << outcome.message;
        const kit::Triangles solid = placedFaces(*outcome.model);
        EXPECT_NEAR(kit::volume(solid), 1300, 0.1);
        EXPECT_NEAR(kit::bounds(solid).min.z, 0, 1e-4);
        EXPECT_NEAR(kit::bounds(solid).max.z, 13, 1e-4);
    }
    EXPECT_THAT(addBase(*modelOf(openDown), 3, Up).message, HasSubstr("no opening"));
    EXPECT_THAT(addBase(*modelOf(kCube), 3).message, HasSubstr("no opening"));
    EXPECT_THAT(addBase(*modelOf({}), 3).message, HasSubstr("no opening"));
    EXPECT_FALSE(addBase(*modelOf(openDown), -1).model);
}

}  // namespace
