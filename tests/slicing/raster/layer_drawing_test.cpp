#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "geometry/polygon/path_bool_op.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/raster/image_one_layer.h"
#include "tests/kit/pixel_coverage.h"

namespace {

using Ring = std::vector<FVector2D>;
using Image = std::vector<unsigned char>;
using enum SliceMirrorTypeParam;

constexpr int kWidth = 250;
constexpr int kHeight = 230;
constexpr PlatformGeometry kPlatform{.width = 12.5f, .depth = 11.5f, .pixelWidth = kWidth, .pixelHeight = kHeight};
constexpr double kPixel = 0.05;  // mm

constexpr SlicerElement kSharp;
constexpr SlicerElement kSmooth{.position = {}, .box = {}, .antiAliasing = true, .edgeGreyMin = 0};

Ring rectangle(float left, float right, float bottom, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

Ring disc(const FVector2D& centre, double radius, int vertices = 200, double noise = 0) {
    std::mt19937 random(vertices);
    std::uniform_real_distribution<double> bump(-noise, noise);
    Ring ring;
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2 * std::numbers::pi * i / vertices;
        ring.push_back(centre + FVector2D(DVector2D(std::cos(angle), std::sin(angle)) * (radius + bump(random))));
    }
    return ring;
}

Ring hole(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

template <class Point>
double signedArea(const std::vector<Point>& ring) {
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        sum += DVector2D::crossProduct(DVector2D(ring[i]), DVector2D(ring[(i + 1) % ring.size()]));
    return sum / 2;
}

std::vector<double> exactCoverage(const std::vector<Ring>& rings,
                                  const BoundBox2D& window = BoundBox2D(-1e6, 1e6, -1e6, 1e6)) {
    return kit::exactCoverage(rings, {kWidth, kHeight, kPixel}, window);
}

void add(SlicerPaths& paths, const std::vector<Ring>& rings, int elementIndex) {
    for (Ring ring : rings) {
        const bool outer = signedArea(ring) > 0;
        if (!ring.empty()) ring.push_back(ring.front());
        paths.emplace_back(new SlicerPath{ring, outer, elementIndex, 0});
    }
}

SlicerLayer layerOf(const std::vector<Ring>& models, const std::vector<Ring>& supports = {}) {
    SlicerLayer layer;
    add(layer.modelPaths, models, 0);
    add(layer.supportPaths, supports, SlicerPath::kSupportIndex);
    return layer;
}

struct Screen {
    explicit Screen(const SlicerElement& element = kSharp, const PlatformGeometry& platform = kPlatform)
        : rasteriser(PlatformInfo(platform)) {
        rasteriser.mElements = {element};
    }

    bool generate(const SlicerLayer& layer, const FMatrix4x4* matrix = nullptr) {
        rasteriser.initSliceImage(&boolOp, nullptr);
        return rasteriser.genLayerImage(&layer, matrix);
    }
    Image draw(const SlicerLayer& layer, const FMatrix4x4* matrix = nullptr) {
        Image image(kWidth * kHeight, 77);
        EXPECT_TRUE(generate(layer, matrix) && rasteriser.setImageDat(image.data()));
        return image;
    }

    PathBoolOp boolOp{500, false};
    ImageOneLayer rasteriser;
};

/// Compares every pixel with `expected(index)`, and names the first that is off.
template <class Expected>
testing::AssertionResult pixelsAre(const Image& image, Expected expected, double tolerance = 0) {
    for (int i = 0; i < std::ssize(image); ++i) {
        if (std::abs(image[i] - static_cast<double>(expected(i))) <= tolerance) continue;
        return testing::AssertionFailure()
               << "pixel (" << i % kWidth << ", " << i / kWidth << ") is " << +image[i] << ", not " << +expected(i);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult lightsExactly(const Image& image, const PixelBox& box, int grey = 255) {
    return pixelsAre(image, [&](int i) { return box.contains(i % kWidth, i / kWidth) ? grey : 0; });
}

void expectExactCoverage(const std::vector<Ring>& rings, Screen& smooth) {
    constexpr double kTolerance = 1.5;  // greys; the share of a hole inside one pixel is rounded toward zero
    const std::vector<double> coverage = exactCoverage(rings);
    EXPECT_TRUE(pixelsAre(
        smooth.draw(layerOf(rings)), [&](int i) { return 255 * coverage[i]; }, kTolerance));
}

const std::vector<Ring> kLopsided = {disc({-1, 0.5}, 4, 300, 0.1), hole(disc({-2, 1}, 1.3)),
                                     rectangle(4.01f, 6.18f, -5.68f, -3)};

TEST(LayerDrawing, SquareOnThePixelGridLightsExactlyItsPixels) {
    for (const SlicerElement& element : {kSharp, kSmooth}) {
        const Image image = Screen(element).draw(layerOf({rectangle(-5, 5, -5, 5)}));
        EXPECT_EQ(std::ranges::count(image, 255), 40000);
        EXPECT_TRUE(lightsExactly(image, {25, 224, 15, 214}));
    }
}

TEST(LayerDrawing, AntiAliasedGreysAreTheExactCoverage) {
    const std::pair<const char*, std::vector<Ring>> cases[] = {
        {"circles", {disc({0.013f, 0.021f}, 5, 720), hole(disc({0.5, 0}, 3)), disc({0, 0}, 1, 40)}},
        {"wall thinner than a pixel", {disc({0, 0}, 3), hole(disc({0, 0}, 2.98))}},
        {"diamond through pixel corners",
         {{{0, -4}, {4, 0}, {0, 4}, {-4, 0}}, hole({{0, -1}, {1, 0}, {0, 1}, {-1, 0}})}},
        {"inner corners on the grid", {{{-3, -3}, {3, -3}, {3, 3}, {1, 3}, {1, -1}, {-1, -1}, {-1, 3}, {-3, 3}}}},
        {"crack thinner than a pixel",
         {{{-3, -3}, {3, -3}, {3, 3}, {0.03f, 3}, {0.03f, -1}, {0.02f, -1}, {0.02f, 3}, {-3, 3}}}},
        {"inside one pixel",
         {rectangle(0.0125f, 0.0375f, 0.0125f, 0.0375f), rectangle(1, 2, 1, 2),
          hole(rectangle(1.51f, 1.54f, 1.51f, 1.53f))}},
        {"rough, 300", {disc({0, 0}, 5, 300, 0.3)}},
        {"rough, 900", {disc({0.3f, 0}, 2, 900, 0.05)}},
        {"rough, 2000", {disc({0, 0}, 5, 2000, 0.3), hole(disc({0, 0}, 3, 1100, 0.3))}},
    };
    Screen smooth(kSmooth);
    for (const auto& [name, rings] : cases) {
        SCOPED_TRACE(name);
        expectExactCoverage(rings, smooth);
    }
}

TEST(LayerDrawing, StarsWithVerticesOnPixelCornersAndCentresAreExact) {
    Screen smooth(kSmooth);
    for (int vertices = 5; vertices < 25; ++vertices) {
        SCOPED_TRACE(vertices);
        const double lattice = vertices % 2 ? kPixel : kPixel / 2;
        Ring star = disc({1, -2}, 0.8, vertices, 0.4);
        for (FVector2D& point : star)
            point = FVector2D(DVector2D(std::round(point.x / lattice), std::round(point.y / lattice)) * lattice);
        expectExactCoverage({star}, smooth);
    }
}

TEST(LayerDrawing, WithoutAntiAliasingAPixelIsLitWhenMostlyCovered) {
    SlicerElement dim;
    dim.fillGrey = 200;
    Screen screen(dim);
    for (const auto& rings : {kLopsided, {disc({0.2f, -0.1f}, 5, 2000, 0.3), hole(disc({0, 0}, 2.5, 700, 0.3))}}) {
        const std::vector<double> coverage = exactCoverage(rings);
        const Image image = screen.draw(layerOf(rings));
        EXPECT_TRUE(pixelsAre(image, [&](int i) {
            return (std::abs(coverage[i] - 0.5) < 0.01 ? image[i] > 0 : coverage[i] > 0.5) ? 200 : 0;
        }));
    }
}

TEST(LayerDrawing, EqualCoverageGivesEqualGreyOnOuterEdgesHolesAndSharedPixels) {
    SlicerElement ranged = kSmooth;
    ranged.edgeGreyMin = 100;
    ranged.edgeGreyMax = 200;
    // The first hole shares pixels with the outer edge and with the second hole.
    const std::vector<Ring> rings = {rectangle(-2.02f, 2.02f, -2.02f, 2.02f),
                                     hole(rectangle(-2.01f, 0.01f, -1.02f, 1.02f)),
                                     hole(rectangle(0.03f, 1.02f, -1.02f, 1.02f))};
    const std::vector<double> coverage = exactCoverage(rings);
    const auto expected = [&](int i) {
        return coverage[i] < 0.001 ? 0 : coverage[i] > 0.999 ? 255 : 100 + 100 * coverage[i];
    };
    EXPECT_TRUE(pixelsAre(Screen(ranged).draw(layerOf(rings)), expected, 1));
}

TEST(LayerDrawing, BlurIsTheBoxMean) {
    const Image sharp = Screen(kSmooth).draw(layerOf(kLopsided));
    for (const int size : {-3, 1, 2, 3, 4, 7, 1000}) {
        SlicerElement blurred = kSmooth;
        blurred.blurEnabled = true;
        blurred.blurSize = size;
        const auto boxMean = [&](int i) {
            const int x = i % kWidth, y = i / kWidth, left = x - size / 2, top = y - size / 2;
            const bool windowFits = size > 0 && left >= 0 && top >= 0 && left + size <= kWidth && top + size <= kHeight;
            if (!windowFits || !PixelBox{1, kWidth - 2, 1, kHeight - 2}.contains(x, y)) return 1.0 * sharp[i];
            double sum = 0;
            for (int k = 0; k < size * size; ++k) sum += sharp[(top + k / size) * kWidth + left + k % size];
            return sum / (size * size);
        };
        EXPECT_TRUE(pixelsAre(Screen(blurred).draw(layerOf(kLopsided)), boxMean, 0.5)) << size;
    }
}

TEST(LayerDrawing, MirroringFlipsTheImage) {
    SlicerElement blurred = kSmooth;
    blurred.blurEnabled = true;
    blurred.blurSize = 4;
    const SlicerLayer layer = layerOf(kLopsided, {disc({5, 4}, 0.4), disc({-6.2f, -5}, 0.4)});
    const std::tuple<std::vector<SliceMirrorTypeParam>, bool, bool> cases[] = {{{MirrorX}, true, false},
                                                                               {{MirrorY}, false, true},
                                                                               {{Reverse}, true, true},
                                                                               {{MirrorX, MirrorX}, false, false}};
    for (const SlicerElement& element : {kSharp, blurred}) {
        Screen screen(element);
        const Image plain = screen.draw(layer);
        for (const auto& [steps, flipsX, flipsY] : cases) {
            screen.rasteriser.setMirrorParams(steps);
            const auto flipped = [&](int i) {
                return plain[(flipsY ? kHeight - 1 - i / kWidth : i / kWidth) * kWidth +
                             (flipsX ? kWidth - 1 - i % kWidth : i % kWidth)];
            };
            EXPECT_TRUE(pixelsAre(screen.draw(layer), flipped));
        }
    }
}

TEST(LayerDrawing, ReusedRasterisersAndBuffersGiveTheBytesOfFreshOnes) {
    SlicerElement blurred = kSmooth;
    blurred.blurEnabled = true;
    blurred.blurSize = 6;
    SlicerLayer layers[] = {layerOf(kLopsided), layerOf({disc({-5, -5}, 0.6)}), layerOf({}),
                            layerOf({}, {disc({6, 5}, 1)}), layerOf({disc({3, 3}, 1)})};
    add(layers[1].raftPaths, {disc({3, -3}, 2)}, -7);

    Screen reused(blurred);
    const auto record = SingleSliceInfo::Create(0);
    *record->platform = kPlatform;
    SingleSliceImage& image = *record->image;
    Image lent(kWidth * kHeight, 77);
    PixelBox stale = PixelBox::everything();
    for (const SlicerLayer& layer : layers) {
        EXPECT_THROW(reused.generate(layerOf({disc({0, 0}, 5), {{0, 0}, {1, NAN}, {1, 1}}})), std::range_error);
        const Image fresh = Screen(blurred).draw(layer);
        ASSERT_TRUE(reused.generate(layer));

        image.setOutSide([&] { return std::ssize(lent); }, [](int, int) {}, [&] { return lent.data(); }, stale);
        ASSERT_TRUE(image.resizeRgb() && reused.rasteriser.setImageDat(image));
        stale = image.litBox();
        EXPECT_TRUE(pixelsAre(lent, [&](int i) { return fresh[i]; }));
        EXPECT_TRUE(pixelsAre(lent, [&](int i) { return stale.contains(i % kWidth, i / kWidth) ? lent[i] : 0; }));

        record->freeMemeory();
        EXPECT_FALSE(reused.rasteriser.setImageDat(image));
        ASSERT_TRUE(image.resizeRgb() && reused.rasteriser.setImageDat(image));
        EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), image.rgbImageData()));
    }
}

TEST(LayerDrawing, ContoursAreCutToTheUsableOutline) {
    EXPECT_TRUE(
        lightsExactly(Screen().draw(layerOf({rectangle(-1e6, 1e6, -50, 50)})), {1, kWidth - 2, 1, kHeight - 2}));
    EXPECT_TRUE(lightsExactly(Screen().draw(layerOf({disc({20, 0}, 3)})), {}));
    // Outside, but along the edge of the image.
    for (const Ring& flush : {rectangle(-8, -6.25f, -1, 1), rectangle(-1.013f, 1, 5.75f, 5.7501f)})
        EXPECT_TRUE(lightsExactly(Screen(kSmooth).draw(layerOf({flush})), {}));

    PlatformGeometry inset = kPlatform;
    inset.insetXMin = 1.25f;
    const Image notched = Screen(kSharp, inset).draw(layerOf({rectangle(-9, 1, -2, 2), hole(rectangle(-8, 0, -1, 1))}));
    const auto expected = [](int i) {
        return PixelBox{25, 144, 75, 154}.contains(i % kWidth, i / kWidth) &&
                       !PixelBox{25, 124, 95, 134}.contains(i % kWidth, i / kWidth)
                   ? 255
                   : 0;
    };
    EXPECT_TRUE(pixelsAre(notched, expected));
}

TEST(LayerDrawing, ContoursCutToTheOutlineKeepTheirExactCoverage) {
    PlatformGeometry inset = kPlatform;
    inset.insetXMin = 1.013f;
    inset.insetXMax = 0.5f;
    inset.insetYMin = 0.77f;
    inset.insetYMax = 1.5f;
    const std::pair<const char*, std::vector<Ring>> cases[] = {
        {"left", {disc({-5.3f, 1}, 1.2, 400, 0.2)}},
        {"right and top", {disc({5.4f, 3.9f}, 1.5, 900, 0.3), hole(disc({5.4f, 3.9f}, 0.8, 150, 0.05))}},
        {"bottom", {disc({-1, -5.2f}, 2, 2000, 0.3)}},
        {"across", {rectangle(-7, 7, -1.003f, 0.61f), hole(rectangle(-5.01f, 5.2f, -0.5f, 0.3f))}},
    };
    Screen smooth(kSmooth, inset);
    for (const auto& [name, rings] : cases) {
        SCOPED_TRACE(name);
        const std::vector<double> coverage = exactCoverage(rings, PlatformInfo(inset).outlineBox);
        EXPECT_TRUE(pixelsAre(
            smooth.draw(layerOf(rings)), [&](int i) { return 255 * coverage[i]; }, 2));
    }
}

TEST(LayerDrawing, SupportsLightEveryPixelBetweenTheirEnds) {
    const Ring cup = {{0.02f, 0.02f}, {0.98f, 0.02f}, {0.98f, 0.98f}, {0.8f, 0.98f},
                      {0.8f, 0.2f},   {0.2f, 0.2f},   {0.2f, 0.98f},  {0.02f, 0.98f}};
    const PixelBox square{125, 144, 95, 114};
    EXPECT_TRUE(lightsExactly(Screen(kSmooth).draw(layerOf({}, {cup})), square));
    EXPECT_TRUE(lightsExactly(
        Screen().draw(layerOf({rectangle(0, 1, 0, 1), hole(rectangle(0.3f, 0.6f, 0.3f, 0.6f))}, {cup})), square));
    // Nor do the platform's insets hold them back, only the outermost pixels.
    PlatformGeometry inset = kPlatform;
    inset.insetXMin = inset.insetYMax = 2;
    for (const PlatformGeometry& platform : {kPlatform, inset}) {
        EXPECT_TRUE(lightsExactly(Screen(kSharp, platform).draw(layerOf({}, {rectangle(-1e7, 0.98f, 0.02f, 1e7)})),
                                  {1, 144, 1, 114}));
    }
}

TEST(LayerDrawing, GreysComeFromTheElementAndOverlapsStayFull) {
    const PixelBox square{125, 144, 95, 114};
    Screen screen(kSmooth);
    EXPECT_TRUE(lightsExactly(screen.draw(layerOf(std::vector(300, rectangle(-4, 1, 0, 1)))), {45, 144, 95, 114}));
    EXPECT_TRUE(lightsExactly(screen.draw(layerOf({hole(rectangle(-4, 1, 0, 1))})), {}));

    SlicerLayer raft;
    add(raft.raftPaths, {rectangle(0, 1, 0, 1)}, 5);
    screen.rasteriser.mElements.emplace_back().fillGrey = 90;
    EXPECT_TRUE(lightsExactly(screen.draw(raft), square, 90));
    screen.rasteriser.mElements.clear();
    EXPECT_TRUE(lightsExactly(screen.draw(raft), square));
}

TEST(LayerDrawing, AMatrixProjectsContoursIntoTheAdjustRectangle) {
    Screen screen;
    screen.rasteriser.mAdjustRect = {1, 0, 2, 1};
    FMatrix4x4 matrix;  // halves x, and turns y over, as the rectangle does again
    matrix(0, 0) = 1;
    matrix(1, 1) = -2;
    matrix(1, 3) = matrix(3, 3) = 2;
    EXPECT_TRUE(lightsExactly(screen.draw(layerOf({rectangle(0, 1, 0, 1)}), &matrix), {145, 164, 95, 114}));
}

TEST(LayerDrawing, MissingInputsFailAndEmptyContoursDrawNothing) {
    Screen screen;
    SlicerLayer layer = layerOf({Ring(), Ring{{1, 1}}}, {Ring()});
    layer.modelPaths.push_back(nullptr);
    EXPECT_TRUE(lightsExactly(screen.draw(layer), {}));
    EXPECT_FALSE(screen.rasteriser.genLayerImage(nullptr, nullptr));
    EXPECT_THROW(screen.rasteriser.initSliceImage(nullptr, nullptr), std::runtime_error);
    screen.rasteriser.clear();
    EXPECT_FALSE(screen.generate(layer));
    for (const PlatformGeometry& unusable :
         {PlatformGeometry(), PlatformGeometry{.width = 1, .depth = 1, .pixelWidth = 2, .pixelHeight = 9}}) {
        EXPECT_FALSE(Screen(kSharp, unusable).generate(layer));
    }
}

}  // namespace
