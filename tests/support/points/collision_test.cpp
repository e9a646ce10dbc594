#include <algorithm>
#include <future>
#include <random>

#include "geometry/vexa_math_helper.h"
#include "support/points/compass.h"
#include "support/points/surface_index.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/support/points/placed_model.h"

namespace {

/// Random pieces round a model, judged against every one of its triangles.
class Collisions : public WithDefaultParameters {
protected:
    static constexpr int kPieces = 250;

    FVector3D anywhere() { return {between(-9, 9), between(-9, 9), between(2, 16)}; }
    FVector3D anyDirection() { return FVector3D(between(-1, 1), between(-1, 1), between(-1, 1)).normalized(); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    bool crosses(const FVector3D& a, const FVector3D& b, bool onlyEntering = false) const {
        return std::ranges::any_of(mesh, [&](const kit::Triangle& t) {
            const FVector3D n = FVector3D::normal(t[0], t[1], t[2]);
            FVector3D hit;
            return !(onlyEntering && FVector3D::dotProduct(n, b - a) > 0) &&
                   VexaMathHelper::checkSegInterTri(a, b, t.data(), n, hit, 1e-6, /*bbox=*/true);
        });
    }

    /// How far along the piece the first sample of the surface lies that is in it, with the piece grown by `slack`.
    float firstSampleIn(const Frustum& piece, float slack) const {
        const float length = piece.length();
        const FVector3D axis = (piece.to - piece.from) / length;
        float first = FLT_MAX;
        for (const FVector3D& sample : samples) {
            const float along = FVector3D::dotProduct(sample - piece.from, axis);
            if (along < -slack || along > length + slack || along > first) continue;
            const float radius = std::lerp(piece.fromRadius, piece.toRadius, along / length) + slack;
            if ((sample - piece.from).lengthSquared() - along * along <= radius * radius) first = along;
        }
        return first;
    }

    /// The samples decide wherever the piece does not merely graze the surface.
    void expectVerdict(bool verdict, const Frustum& piece) {
        ++(verdict ? hits : misses);
        EXPECT_EQ(firstSampleIn(piece, verdict ? kSampleGap : 0) < FLT_MAX, verdict);
    }
    void TearDown() override { EXPECT_GT(std::min(hits, misses), kPieces / 10) << "the pieces test too little"; }

    static constexpr float kSampleGap = 0.15f;
    static std::vector<FVector3D> sampled(const kit::Triangles& triangles) {
        std::vector<FVector3D> points;
        for (const auto& [a, b, c] : triangles) {
            const float longest = std::max({a.distanceToPoint(b), b.distanceToPoint(c), c.distanceToPoint(a)});
            const float steps = std::ceil(longest / kSampleGap);
            for (float u = 0; u <= steps; ++u) {
                for (float v = 0; u + v <= steps; ++v)
                    points.push_back(a + (b - a) * (u / steps) + (c - a) * (v / steps));
            }
        }
        return points;
    }

    // The box has faces that are wider than any piece.
    const kit::Triangles mesh =
        kit::joined(kit::translated(kit::rotated(kit::torus({}, 5, 1.5f, 14), {1, 0, 0}, 30), {0, 0, 10}),
                    kit::box({-6, -6, 3}, {2, 2, 4}));
    const std::vector<FVector3D> samples = sampled(mesh);
    PlacedModel placed{mesh};
    const ZyAddSupportParams& context = placed.context;
    std::mt19937 random{7};
    int hits = 0;
    int misses = 0;
};

TEST_F(Collisions, Connectors) {
    for (int i = 0; i < kPieces; ++i) {
        const FVector3D a = anywhere();
        const FVector3D b = a + anyDirection() * between(0.2f, 9);
        const float r = between(0.05f, 1.5f);
        const bool meetsSurface = context.connCollisionDetection(a, b, r, /*testInside=*/false);
        expectVerdict(meetsSurface, {a, b, r, r});
        EXPECT_EQ(context.connCollisionDetection(a, b, r, /*testInside=*/true), meetsSurface || kit::isInside(mesh, a));
    }
}

TEST_F(Collisions, ColumnsAndTheirHighestHit) {
    for (int i = 0; i < kPieces; ++i) {
        const FVector3D top = anywhere();
        const Frustum column{top, {top.x, top.y, between(0, top.z - 0.5f)}, between(0.1f, 1.2f), between(0.1f, 1.6f)};
        float hitZ = -FLT_MAX;
        fIndex_t face{5, 5};
        const bool verdict = context.mainCollisionDetection(top, column.fromRadius, column.toRadius, column.to.z, false,
                                                            false, false, &hitZ, &face);
        expectVerdict(verdict, column);
        EXPECT_EQ(face.element, verdict ? 0 : -1);
        if (verdict) {
            EXPECT_LE(top.z - hitZ, firstSampleIn(column, 0) + 1e-3f);
            EXPECT_GE(top.z - hitZ + kSampleGap, firstSampleIn(column, kSampleGap));
        }
        EXPECT_EQ(context.vertSegCollisionDetection(top, column.to.z), crosses(top, column.to));
    }
}

TEST_F(Collisions, CrossPiecesLeaveOutTheirEnds) {
    for (int i = 0; i < kPieces; ++i) {
        const FVector3D a = anywhere();
        const FVector3D along = anyDirection();
        const FVector3D b = a + along * between(3, 9);
        const float r = between(0.1f, 0.7f);
        const bool verdict = context.crossCollisionDetection(a, b, r);
        if (crosses(a + along * 0.02f, b - along * 0.02f) || kit::isInside(mesh, (a + b) / 2)) {
            EXPECT_TRUE(verdict);
            ++hits;
        } else {
            expectVerdict(verdict, {a + along * 2 * r, b - along * 2 * r, r, r});
        }
    }
}

TEST_F(Collisions, HornsMayOnlyLeaveTheModel) {
    for (int i = 0; i < kPieces; ++i) {
        const FVector3D along = anyDirection();
        const FVector3D a = samples[random() % samples.size()] - along * 0.4f;
        const FVector3D b = a + along * 2;
        const FVector3D pastContact = a + along * 0.42f;
        const auto [first, second] = acrossAxis(along);
        bool expected = kit::isInside(mesh, b) || crosses(pastContact, b, /*onlyEntering=*/true);
        for (std::size_t ring = 0; ring < 8; ++ring) {
            const FVector3D out = first * ringDirection(ring).x + second * ringDirection(ring).y;
            expected |= crosses(pastContact + out * (0.18f + 0.3f * 0.21f), b + out * 0.48f, /*onlyEntering=*/true) ||
                        crosses(b, b + out * 0.48f);
        }
        ++(expected ? hits : misses);
        EXPECT_EQ(context.hornCollisionDetection(a, b, 0.48f, 0.375f, /*isTip=*/true, /*testJoint=*/false), expected);
    }
}

TEST_F(Collisions, GiveTheSameVerdictsOnSeveralThreads) {
    struct Piece {
        FVector3D a;
        FVector3D b;
        float r;
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < kPieces; ++i) {
        const FVector3D a = anywhere();
        pieces.push_back({a, a + anyDirection() * between(0.5f, 9), between(0.1f, 1)});
    }
    // Every kind of test at once, the first of them while the model's index is still being built.
    const auto verdictsOf = [&](std::size_t first, std::size_t step) {
        std::vector<int> verdicts(pieces.size());
        for (std::size_t i = first; i < pieces.size(); i += step) {
            const auto& [a, b, r] = pieces[i];
            float hitZ = -FLT_MAX;
            verdicts[i] = context.connCollisionDetection(a, b, r, true) + 2 * context.crossCollisionDetection(a, b, r) +
                          4 * context.hornCollisionDetection(a, b, r, 0.5f, true, true) +
                          8 * context.mainCollisionDetection(a, r, r, a.z - 5, true, true, false, &hitZ) +
                          16 * context.vertSegCollisionDetection(a, b.z);
        }
        return verdicts;
    };
    constexpr std::size_t kThreads = 4;
    std::vector<std::future<std::vector<int>>> parts;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
        parts.push_back(std::async(std::launch::async, verdictsOf, thread, kThreads));
    }
    std::vector<int> together(pieces.size());
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
        const std::vector<int> part = parts[thread].get();
        for (std::size_t i = thread; i < pieces.size(); i += kThreads) together[i] = part[i];
    }
    const std::vector<int> alone = verdictsOf(0, 1);
    EXPECT_EQ(together, alone);
    hits = static_cast<int>(std::ranges::count_if(alone, [](int v) { return v != 0; }));
    misses = kPieces - hits;
}

using ContactGeometry = WithDefaultParameters;

TEST_F(ContactGeometry, EachSwitchTurnsOffItsOwnTest) {
    const PlacedModel placed(roofOverBase(2));
    const auto verdicts = [&context = placed.context] {
        return std::array{context.hornCollisionDetection({0, 0, 3}, {0, 0, 1}, 0.5f, 0.4f, true, false),
                          context.mainCollisionDetection({0, 0, 9}, 1, 1, 0, true, true, false),
                          context.connCollisionDetection({0, 0, 3}, {1, 0, 1}, 0.5f, true),
                          context.crossCollisionDetection({0, 0, 3}, {1, 0, 1}, 0.5f)};
    };
    bool* switches[] = {&para.general.hornCollisionDetection, &para.general.mainCollisionDetection,
                        &para.general.connCollisionDetection, &para.general.crossCollisionDetection};
    for (std::size_t off = 0; off < 4; ++off) {
        *switches[off] = false;
        for (std::size_t test = 0; test < 4; ++test) EXPECT_EQ(verdicts()[test], test != off);
        *switches[off] = true;
    }
}

TEST_F(ContactGeometry, ContactsAreNoCollisionsAndTipsStayInThinWalls) {
    const PlacedModel placed(kit::joined(kit::box({-5, -5, 0}, {5, 5, 9}), kit::box({-5, -5, 12}, {5, 5, 12.2f})));
    const ZyAddSupportParams& context = placed.context;
    EXPECT_FALSE(context.hornCollisionDetection({0, 0, 12.4f}, {0, 0, 10.4f}, 0.48f, 0.375f, true, false));
    EXPECT_FALSE(context.crossCollisionDetection({0, 0, 12}, {3, 0, 9}, 0.4f));
    EXPECT_NEAR(context.getModelThickUpSupPnt(0.4f, {0, 0, 12}, {0, 0, 1}), 0.1, 1e-5);
    EXPECT_EQ(context.getModelThickUpSupPnt(0.4f, {0, 0, 0}, {0, 0, 1}), 0.4f);
    EXPECT_EQ(context.getModelThickUpSupPnt(3, {0, 0, 12}, {0, 0, 1}), 3);
}

TEST_F(ContactGeometry, AClawSpreadsItsFingersOnTheSurface) {
    const PlacedModel placed(roofOverBase(2));
    std::vector<ClawFingerInfo> fingers;
    for (const auto& [setting, count] : {std::pair{0, 3u}, {1, 1u}, {2, 2u}, {4, 4u}}) {
        placed.context.genOneNearModelBottomClaw({0, 0, 4}, 4, /*touchOn=*/false, 0.4f, 1.2f, 0.3f, 0.8f, setting,
                                                 fingers);
        ASSERT_EQ(fingers.size(), count);
        FVector2D balance;
        for (const auto& finger : fingers) {
            EXPECT_NEAR(finger.footPnt.z, 2 - 0.2 * 0.7071, 1e-4);
            balance += FVector2D(finger.footPnt).normalized();
        }
        EXPECT_LT(balance.length(), count == 1 ? 1.01f : 0.5f);
    }
    placed.context.genOneNearModelBottomClaw({20, 0, 4}, 4, /*touchOn=*/false, 0.4f, 1.2f, 0.3f, 0.8f, 3, fingers);
    EXPECT_TRUE(fingers.empty());
}

}  // namespace
