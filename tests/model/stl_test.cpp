#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <future>
#include <sstream>
#include <system_error>

#include <sys/stat.h>

#include "driver/progress_base.h"
#include "driver/run_alongside.h"
#include "foundation/text/number_text.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "model/stl/stl_parser.h"
#include "tests/kit/comma_locale.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/temp_folder.h"

namespace {

constexpr int kBadData = -10084;
const kit::Triangles kCube = kit::box({0, 0, 0}, {1, 2, 3});
const kit::Triangle kTriangle{{{0, 0, 0}, {1.5f, 0, 0}, {0, 2, 0}}};
const std::string kCorners = "vertex 0 0 0\nvertex 1.5 0 0\nvertex 0 2 0\n";

std::string textStl(const kit::Triangles& triangles) {
    std::string text = "solid my_vertex_part\r\n";
    for (const kit::Triangle& triangle : triangles) {
        text += " facet normal 0 0 0\r\n  outer loop\r\n";
        for (const FVector3D& p : triangle) {
            text += "\t vertex " + significantText(p.x, 9) + "\t" + significantText(p.y, 9) + "  " +
                    significantText(p.z, 9) + "\r\n";
        }
        text += "  endloop\r\n endfacet\r\n";
    }
    return text + "endsolid my_vertex_part";
}

std::string withCount(std::string bytes, std::int32_t count) {
    std::memcpy(&bytes[80], &count, sizeof count);
    return bytes;
}

class StlFile : public testing::Test {
protected:
    /// The result code and the triangles that reached the model.
    std::pair<int, kit::Triangles> load(const std::string& bytes, bool process = false,
                                        qel::ProgressBase* progress = nullptr) {
        kit::writeFile(path, bytes);
        ModelBase model;
        const int result = STLMeshLoad().load(path.c_str(), &model, progress, process);
        return {result, kit::liveFaces(model.mesh)};
    }

    static std::pair<int, kit::Triangles> loaded(kit::Triangles triangles) { return {0, std::move(triangles)}; }

    kit::TempFolder folder;
    std::string path = folder / "part.stl";
};

TEST_F(StlFile, TextAndBinaryGiveTheSameCornersEvenWithADecimalComma) {
    const kit::Triangles torus = kit::torus({1, -2, 3}, 20, 5, 100);  // several blocks in either form
    const kit::CommaLocale comma;
    EXPECT_EQ(load(kit::binaryStl(torus)), loaded(torus));
    EXPECT_EQ(load(textStl(torus)), loaded(torus));
}

TEST_F(StlFile, APointWrittenAsZeroInOneFaceAndMinusZeroInAnotherIsOneVertex) {
    // Every other face of the cube writes its zeros with the sign bit set, as an exporter that works out each face
    // on its own may.
    kit::Triangles signedZeros = kCube;
    for (std::size_t face = 0; face < signedZeros.size(); face += 2) {
        for (FVector3D& p : signedZeros[face]) {
            for (float* v : {&p.x, &p.y, &p.z}) *v = *v == 0 ? -0.0f : *v;
        }
    }
    for (const auto& [form, bytes] :
         {std::pair{"binary", kit::binaryStl(signedZeros)}, std::pair{"text", textStl(signedZeros)}}) {
        SCOPED_TRACE(form);
        kit::writeFile(path, bytes);
        ModelBase model;
        ASSERT_EQ(STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/false), 0);
        ASSERT_EQ(model.mesh.size(), 1u);
        const std::vector<FVector3D>& vertices = model.mesh.elements().front()->vertices;
        EXPECT_EQ(vertices.size(), 8u);
        EXPECT_TRUE(std::ranges::none_of(
            vertices, [](const FVector3D& p) { return std::signbit(p.x) || std::signbit(p.y) || std::signbit(p.z); }));
    }
}

TEST_F(StlFile, SavesLiveFacesMovedByTranslationAndLift) {
    const kit::Triangles sphere = kit::sphere({0, 0, 0}, 7, 100);
    ModelBase moved, plain;
    kit::fill(moved.mesh, kCube);
    moved.mesh.setFIdxStatus({0, 0}, VertexElement::Deleted);
    moved.translation = {1, 2, 3};
    moved.setZDistanceFromPlatform(0.5f);
    moved.scale = {2, 2, 2};
    kit::fill(plain.mesh, sphere);

    const std::string saved = folder / "new/folder/both.stl";
    ASSERT_EQ(STLMeshLoad().save(saved.c_str(), {&moved, nullptr, &plain}), 0);
    const auto expected = kit::joined(kit::translated({kCube.begin() + 1, kCube.end()}, {1, 2, 3.5f}), sphere);
    const std::string bytes = kit::readFile(saved);
    EXPECT_EQ(kit::readBinaryStl(saved), expected);
    EXPECT_EQ(load(bytes), loaded(expected));
    EXPECT_EQ(bytes.substr(0, 80), "LUMORA_Engine_export" + std::string(60, '\0'));

    std::array<float, 3> normal{};
    std::memcpy(normal.data(), &bytes[84], sizeof normal);
    EXPECT_EQ(FVector3D(normal[0], normal[1], normal[2]), FVector3D::normal(kCube[1][0], kCube[1][1], kCube[1][2]));
}

TEST_F(StlFile, ALargeSaveOnThePoolKeepsTheOrderOfTheLiveFaces) {
    const kit::SharedPool pool(16);
    ModelBase model;
    kit::Triangles faces;
    for (int ring = 0; ring < 12; ++ring) faces = kit::joined(faces, kit::torus({0, 0, 3.0f * ring}, 5, 1, 160));
    kit::fill(model.mesh, faces);
    kit::Triangles live;
    for (int face = 0; face < std::ssize(faces); ++face) {
        // Runs of several hundred deleted faces, and single ones, so that runs of the writer fill unevenly.
        if (face % 7 == 3 || (face / 500) % 5 == 1) {
            model.mesh.setFIdxStatus({0, face}, VertexElement::Deleted);
        } else {
            live.push_back(faces[static_cast<std::size_t>(face)]);
        }
    }
    model.translation = {1, 2, 3};
    ASSERT_GT(faces.size(), 2 * 4096 * 32);

    ASSERT_EQ(STLMeshLoad().save(path.c_str(), {&model}), 0);
    EXPECT_EQ(kit::readBinaryStl(path), kit::translated(live, {1, 2, 3}));
}

TEST_F(StlFile, ALargeBinaryFileLoadsWhileItsEarlierFacesAreWelded) {
    const kit::SharedPool pool(16);
    kit::Triangles faces;  // three runs of welding and some
    for (int ring = 0; ring < 11; ++ring) faces = kit::joined(faces, kit::torus({3.0f * ring, 0, 0}, 5, 1, 240));
    ASSERT_GT(faces.size(), 2 << 18);
    EXPECT_EQ(load(kit::binaryStl(faces)), loaded(faces));
}

TEST_F(StlFile, WithoutThreadsToStartLoadsAndSavesLargeFilesTheSame) {
    const kit::SharedPool pool(4);
    const kit::Triangles faces = kit::torus({0, 0, 0}, 5, 1, 600);  // more than one run of welding and of writing
    ASSERT_GT(faces.size(), 1u << 18);
    ModelBase model;
    kit::fill(model.mesh, faces);
    ASSERT_EQ(STLMeshLoad().save(path.c_str(), {&model}), 0);
    const std::string saved = kit::readFile(path);
    ASSERT_EQ(kit::readBinaryStl(path), faces);

    static std::atomic<int> refused = 0;
    struct NoThreads {
        static std::future<void> refuse(const std::function<void()>& /*work*/) {
            ++refused;
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        qel::ThreadStart system = qel::installThreadStart(refuse);
        ~NoThreads() { qel::installThreadStart(system); }
    };
    {
        const NoThreads noThreads;
        EXPECT_EQ(load(saved), loaded(faces));
        EXPECT_EQ(STLMeshLoad().save(path.c_str(), {&model}), 0);
    }
    EXPECT_EQ(kit::readFile(path), saved);
    EXPECT_GE(refused, 2);  // one for the reading, one for the writing at least
}

TEST_F(StlFile, EveryTruncationIsBadDataAndAddsNothing) {
    for (std::string whole = kit::binaryStl({kTriangle, kTriangle, kTriangle}); const char* header : {"any", "solid"}) {
        whole.replace(0, std::strlen(header), header);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            ASSERT_EQ(load(whole.substr(0, length)), std::pair(kBadData, kit::Triangles())) << length;
        }
        EXPECT_EQ(load(whole + "trailing bytes"), loaded({kTriangle, kTriangle, kTriangle}));
    }
}

TEST_F(StlFile, ReadsOddButSoundFiles) {
    const std::string longLine(600'000, ' ');
    std::string damagedFacetLine = textStl({kTriangle, kTriangle});
    damagedFacetLine[damagedFacetLine.rfind("facet normal")] = '/';
    const std::tuple<const char*, std::string, kit::Triangles> cases[] = {
        {"a facet line damaged", damagedFacetLine, {kTriangle, kTriangle}},
        {"no facets", kit::binaryStl({}), {}},
        {"NaN z", kit::binaryStl({{{{0, 0, NAN}, {INFINITY, 0, 0}, {0, 1, 0}}}, kTriangle}), {kTriangle}},
        {"unfinished triangle", "solid\n" + kCorners + "vertex 9 9 9\n", {kTriangle}},
        {"long lines", "solid" + longLine + "\n" + longLine + kCorners, {kTriangle}},
        {"no last line break", "solid\nvertexes\nvertex 0 0 0\nvertex +15e-1 0 0\nvertex 0 2. 1e-70", {kTriangle}},
    };
    for (const auto& [name, bytes, triangles] : cases) EXPECT_EQ(load(bytes), loaded(triangles)) << name;
    EXPECT_EQ(load(kit::binaryStl({}), /*process=*/true), loaded({}));
}

TEST_F(StlFile, RefusesBadData) {
    std::string damagedCorner = textStl(kCube);
    damagedCorner[damagedCorner.find("vertex", damagedCorner.find("vertex") + 1)] = '/';
    const std::pair<const char*, std::string> cases[] = {
        {"a corner of a facet damaged", damagedCorner},
        {"a facet of four corners", "solid\nfacet\n" + kCorners + "vertex 1 1 1\nendfacet\n"},
        {"a facet cut short", "solid\nfacet\n" + kCorners + "endfacet\nfacet\nvertex 0 0 0\n"},
        {"negative count", withCount(kit::binaryStl(kCube), -1)},
        {"count too large", withCount(kit::binaryStl(kCube), INT32_MAX)},
        {"two numbers", "solid\n" + kCorners + "vertex 1 2\n3\n"},
        {"no numbers", "solid\n" + kCorners + "vertex"},
        {"huge", kit::binaryStl(kit::box({0, 0, 0}, {1, 1e21f, 1}))},
        {"infinite", "solid\n" + kCorners + "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1 -1e60\n"},
        {"prose", std::string(500, 'a')},
    };
    for (const auto& [name, bytes] : cases) {
        for (const bool process : {false, true}) EXPECT_EQ(load(bytes, process).first, kBadData) << name;
    }
}

// None of them waits: a pipe without a writer would keep the opening waiting for ever.
TEST_F(StlFile, WhatCannotBeReadIsNeverCalledDamaged) {
    const std::string pipe = folder / "pipe.stl", named = folder / "folder.stl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(named);
    const std::pair<std::string, std::string> cases[] = {
        {folder / "missing.stl", ": No such file or directory"},
        {named, ": Is a directory"},
        {pipe, ": Not a regular file"},
        {"/proc/self/mem", ""},  // a regular file whose first bytes give an input and output error
    };
    for (const auto& [path, reason] : cases) {
        ModelBase model;
        const int result = STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/true);
        EXPECT_EQ(result, -10086) << path;
        EXPECT_EQ(loadFailureText(result, path), path + " cannot be read" + reason);
    }
    EXPECT_EQ(loadFailureText(kBadData, path), path + " is damaged or is not an STL file");
}

TEST_F(StlFile, ABinaryFileNamedSolidThatFailsAsTextIsReadAsBinaryWhenItHasTheLengthOfOne) {
    const kit::Triangles torus = kit::torus({1, -2, 3}, 20, 5, 100);  // several blocks of text
    const auto named = [&](const std::string& header) {
        return kit::binaryStl(torus).replace(0, header.size(), header);
    };
    const std::string badCorner = named("solid\nvertex 1 2\n");
    // A triangle as text in the header, and far beyond it, in the normal of a facet, a facet without corners.
    std::string lateShortFacet = named("solid\nfacet\n" + kCorners + "endfacet\n");
    lateShortFacet.replace(84 + 50 * (torus.size() - 10), 7, "\nfacet\n");

    EXPECT_EQ(load(badCorner), loaded(torus));
    EXPECT_EQ(load(lateShortFacet), loaded(torus));
    EXPECT_EQ(load(badCorner + '\0').first, kBadData);
}

TEST_F(StlFile, AFailedSaveKeepsTheEarlierFile) {
    ModelBase model;
    kit::fill(model.mesh, kCube);
    kit::writeFile(path, "earlier");
    for (const std::size_t room : {0, 83, 84 + 12 * 50 - 1}) {
        const int result = [&] {
            const kit::FullDisk disk(room);
            return STLMeshLoad().save(path.c_str(), {&model});
        }();
        EXPECT_EQ(result, -10085) << room;
    }
    EXPECT_EQ(STLMeshLoad().save((path + "/below a file.stl").c_str(), {&model}), -10085);
    EXPECT_EQ(STLMeshLoad().save("/dev/full", {&model}), -10085);
    EXPECT_EQ(kit::readFile(path), "earlier");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"part.stl"});
}

TEST_F(StlFile, ReportsProgressOnlyForLargerFiles) {
    std::vector<float> reports;
    qel::ProgressBase progress;
    progress.setCallProgressBackFunc([&](float percent, int, qel::ProgressBase*) { reports.push_back(percent); });
    load(kit::binaryStl(kit::Triangles(2019, kTriangle)), false, &progress);
    EXPECT_EQ(std::exchange(reports, {}), std::vector<float>{100});

    load(kit::binaryStl(kit::Triangles(2020, kTriangle)), false, &progress);
    ASSERT_EQ(reports.size(), 21u);
    for (int i = 0; i <= 20; ++i) EXPECT_NEAR(reports[i], 5.0 * i, 1e-3);
}

TEST_F(StlFile, AReportThatThrowsEndsALongTextRead) {
    struct Cancelled {};
    int reports = 0;
    qel::ProgressBase progress;
    progress.setCallProgressBackFunc([&](float, int, qel::ProgressBase*) {
        if (++reports == 2) throw Cancelled();
    });
    EXPECT_THROW(load(textStl(kit::Triangles(20'000, kTriangle)), false, &progress), Cancelled);
    EXPECT_EQ(reports, 2);
}

TEST(StlParser, ServesStoppableReaders) {
    std::vector<FVector3D> corners;
    const auto collect = [&](std::span<const FVector3D> more, double) {
        corners.insert(corners.end(), more.begin(), more.end());
        return true;
    };
    std::istringstream text("vertex 1 0 0\nvertex 0 0 0\nvertex 1 2 3");
    EXPECT_EQ(stl::parseText(text, collect), stl::ParseResult::Complete);
    EXPECT_EQ(std::exchange(corners, {}), (std::vector<FVector3D>{{1, 0, 0}, {0, 0, 0}, {1, 2, 3}}));

    std::istringstream cutShort(kit::binaryStl(kCube).substr(0, 84 + 7 * 50 + 49));
    EXPECT_EQ(stl::parseBinary(cutShort, 12, collect), stl::ParseResult::Malformed);
    EXPECT_EQ(corners.size(), 21u);

    const auto stop = [](auto, double) { return false; };
    EXPECT_EQ(stl::parseText(text, stop), stl::ParseResult::Stopped);
    EXPECT_EQ(stl::parseBinary(cutShort, 7, stop), stl::ParseResult::Stopped);
}

}  // namespace
