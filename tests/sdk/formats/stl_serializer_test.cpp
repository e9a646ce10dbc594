#include "sdk/formats/stl/stl_serializer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include <sys/stat.h>

#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "sdk/formats/format_manager.h"
#include "sdk/formats/stl/stl_formt_serializer.h"
#include "tests/kit/comma_locale.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/thrown_text.h"

namespace {

using qel::StlSerializer;

const kit::Triangle kFace = {{{0, 0, 0}, {2.5f, 0, 0}, {0, 3, 0}}};
const std::string kTextFace =
    " facet normal 0 0 1\r\n  outer loop\r\n\tvertex 0 0 0\r\n vertex 2.5 0 0\n vertex 0 3e0 -0\n endloop\n endfacet\n";

class StlFormat : public testing::Test {
public:
    StlFormat() { request.interrupt = &interrupt; }
    ~StlFormat() override { project->makeToEmpty(); }
    StlFormat(const StlFormat&) = delete;
    StlFormat& operator=(const StlFormat&) = delete;

protected:
    int read(const std::string& bytes) {
        project->makeToEmpty();
        kit::writeFile(path, bytes);
        return format->deserializer(project, path);
    }

    ModelBase& addModel(const kit::Triangles& triangles) {
        auto* model = new ModelBase;
        project->appendTempModel(model);
        kit::fill(model->mesh, triangles);
        return *model;
    }

    const kit::TempFolder folder;
    const std::string path = folder / "model.stl";
    bool interrupt = false;
    qel::ExtraData request;
    const std::shared_ptr<qel::FormatSerializerBase> format = qel::FormatManager::SerializerCreate("STL")(&request);
    const std::shared_ptr<qel::ProjectInfo> project = qel::ProjectInfo::Create();
};

TEST_F(StlFormat, ReadsTextAndBinaryWhateverTheHeaderAndTheLocale) {
    const kit::CommaLocale locale;
    kit::Triangles withBadFaces(4, kFace);
    withBadFaces[1][2].z = NAN;
    withBadFaces[2][0].x = INFINITY;
    const std::string binary = kit::binaryStl({kFace, kFace});
    const std::pair<const char*, std::string> files[] = {
        {"binary", binary},
        {"binary with a text header", std::string(binary).replace(0, 16, "solid of facets ")},
        {"binary with trailing bytes", binary + "colours"},
        {"coordinates that are not finite", kit::binaryStl(withBadFaces)},
        {"text named like a corner", "solid vertex 1 2 3\n" + kTextFace + kTextFace + "endsolid vertex facet\n"},
        {"text without its last line", "solid\n" + kTextFace + kTextFace},
        {"a spare corner", "solid\n" + kTextFace + kTextFace + "vertex 1 1 1\nendsolid"},
        {"a long line", "solid\n" + kTextFace + std::string(5000, '#') + '\n' + kTextFace + "endsolid"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ASSERT_EQ(read(bytes), 0);
        EXPECT_EQ(project->models().at(0)->modelName, path);
        EXPECT_EQ(kit::liveFaces(project->models().at(0)->mesh), kit::Triangles(2, kFace));
    }
}

TEST_F(StlFormat, EmptyCutAndNonsensicalFilesGiveNoModel) {
    const std::string binary = kit::binaryStl(kit::Triangles(10, kFace));
    std::string damagedFace = kTextFace;
    damagedFace[damagedFace.find("vertex 2.5")] = '/';
    std::string fourCorners = kTextFace;
    fourCorners.insert(fourCorners.find(" endloop"), "vertex 1 1 1\n");
    kit::Triangle withoutFiniteCorners = kFace;
    withoutFiniteCorners[1].y = -INFINITY;
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"no facets", kit::binaryStl({})},
        {"cut in the count", binary.substr(0, 82)},
        {"seven of ten facets", binary.substr(0, 84 + 7 * 50)},
        {"one byte short", binary.substr(0, binary.size() - 1)},
        {"four thousand million facets", std::string(500, '\xff')},
        {"text without corners", "solid\nfacet\nendsolid\n"},
        {"no finite corners", kit::binaryStl({withoutFiniteCorners, withoutFiniteCorners})},
        {"text cut in a number", "solid\n" + kTextFace + kTextFace.substr(0, kTextFace.find(".5"))},
        {"a corner of a facet damaged", "solid\n" + kTextFace + damagedFace + kTextFace + kTextFace + "endsolid\n"},
        {"a facet of four corners", "solid\n" + kTextFace + fourCorners + kTextFace + "endsolid\n"},
    };
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(read(bytes), StlSerializer::kBadData) << name;
        EXPECT_TRUE(project->models().empty()) << name;
    }
    const std::string pipe = folder / "pipe.stl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> unreadables[] = {{folder.path(), "Is a directory"},
                                                               {pipe, "Not a regular file"}};
    for (const auto& [unreadable, cause] : unreadables) {
        EXPECT_EQ(kit::thrownText([&] { format->deserializer(project, unreadable); }),
                  "file open failure : " + unreadable + "\ncause : " + cause);
    }
}

// The window and the support run read with the model library, the slicing with this codec.
TEST_F(StlFormat, GivesTheVerdictOfTheModelLibraryOnEveryFile) {
    const std::string corners = "vertex 0 0 0\nvertex 2.5 0 0\nvertex 0 3 0\n";
    const std::string facet = "facet normal 0 0 1\nouter loop\n" + corners + "endloop\n";
    // Each broken file is whole but for the one fault that it is named after.
    const std::tuple<const char*, std::string, bool> files[] = {
        {"a corner of two numbers",
         "solid\n" + facet + "endfacet\nfacet\nvertex 0 0 0\nvertex 1 0\nvertex 0 1 0\nendfacet\n", false},
        {"a control byte inside a number",
         "solid\n" + facet + "endfacet\nfacet\nvertex 0 0 0\nvertex 1\x01.5 0 0\nvertex 0 1 0\nendfacet\n", false},
        {"a control byte after the last number",
         "solid\nfacet\nvertex 0 0 0\nvertex 2.5 0 0\nvertex 0 3 0\x01\nendfacet\n", false},
        {"a corner of four numbers", "solid\nfacet\nvertex 0 0 0\nvertex 2.5 0 0 1\nvertex 0 3 0\nendfacet\n", false},
        {"cut after the corners of the last facet", "solid\n" + facet + "endfacet\n" + facet, false},
        {"no endfacet before endsolid", "solid\n" + facet + "endsolid\n", true},
        {"corners without facets", "solid\n" + corners + corners + "vertex 1 1 1\n", true},
        {"a long first line", "solid " + std::string(2000, 'x') + "\n" + facet + "endfacet\nendsolid\n", true},
        {"a sound text", "solid\n" + facet + "endfacet\nendsolid\n", true},
    };
    for (const auto& [name, bytes, sound] : files) {
        SCOPED_TRACE(name);
        const int ours = read(bytes);
        ModelBase model;
        const int library = STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/false);
        EXPECT_EQ(ours == 0, sound) << ours;
        ASSERT_EQ(ours == 0, library == 0) << ours << " and " << library;
        if (ours == 0) {
            EXPECT_EQ(kit::liveFaces(project->models().at(0)->mesh), kit::liveFaces(model.mesh));
        }
    }
}

TEST_F(StlFormat, ABinaryFileThatFailsAsTextIsReadAsBinaryWhenItHasTheLengthOfOne) {
    const kit::Triangles faces(6000, kFace);  // several blocks of text
    std::string binary = kit::binaryStl(faces);
    const std::string header = "solid\nfacet\nvertex 0 0 0\nvertex 2.5 0 0\nvertex 0 3 0\nendfacet\n";  // in 80 bytes
    binary.replace(0, header.size(), header);
    // Far beyond the header, in the normal of a facet, a facet without corners.
    binary.replace(84 + 50 * 5990, 7, "\nfacet\n");

    ASSERT_EQ(read(binary), 0);
    EXPECT_EQ(kit::liveFaces(project->models().at(0)->mesh), faces);
    EXPECT_EQ(read(binary + "x"), StlSerializer::kBadData);
}

TEST_F(StlFormat, ACancelledReadGivesNoModel) {
    interrupt = true;
    EXPECT_EQ(read(kit::binaryStl({kFace})), StlSerializer::kCancelled);
    EXPECT_EQ(read("solid\n" + kTextFace), StlSerializer::kCancelled);
    float progress = 0;
    request.progress = &progress;
    EXPECT_EQ(read("solid\n" + kTextFace), StlSerializer::kAborted);
    EXPECT_TRUE(project->models().empty());
}

TEST_F(StlFormat, WritesEveryModelAtItsPlaceWithRawNormals) {
    const kit::Triangles ring = kit::torus({}, 4, 1, 32);  // several pulls
    addModel({kFace}).translation = {1, 2, 3};
    addModel({});
    addModel(ring).setZDistanceFromPlatform(8);
    ASSERT_EQ(format->serializer(project, path), 0);

    EXPECT_EQ(kit::readBinaryStl(path),
              kit::joined(kit::translated({kFace}, {1, 2, 3}), kit::translated(ring, {0, 0, 8})));
    const std::string bytes = kit::readFile(path);
    EXPECT_STREQ(bytes.c_str(), "LUMORA_Engine_export");
    float normal[3];
    std::memcpy(normal, &bytes[84], sizeof normal);
    EXPECT_THAT(normal, testing::ElementsAre(0, 0, 7.5f));
}

TEST_F(StlFormat, PullsAndPushesOutsideTheirJobFailAsTheLayerWritersDo) {
    addModel({kFace});
    const auto write = qel::StlFormtSerializer::SerializerRecord::Create(project);
    const auto read = qel::StlFormtSerializer::DeserializerRecord::Create(project, path);
    StlSerializer::DataInfo item;
    EXPECT_EQ(kit::thrownText([&] { format->dataSerializer(nullptr, write); }), "item is null");
    EXPECT_EQ(kit::thrownText([&] { format->dataSerializer(&item, nullptr); }), "record is null");
    EXPECT_EQ(kit::thrownText([&] { format->dataSerializer(&item, read); }), "record is of another kind");
    item.codecOwnsData = 0;  // so the pushed corners are freed whatever happens
    item.size = 3;
    EXPECT_EQ(kit::thrownText([&] { format->dataDeserializer(new FVector3D[3], &item, write); }),
              "record is of another kind");
    EXPECT_EQ(kit::liveFaces(project->models().at(0)->mesh), kit::Triangles{kFace});

    EXPECT_EQ(kit::thrownText([&] { format->serializer(nullptr, path); }), "project is null");
    EXPECT_EQ(kit::thrownText([&] { format->deserializer(nullptr, path); }), "project is null");
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(StlFormat, AWriteThatFailsSaysSoAndKeepsTheEarlierFile) {
    addModel(kit::torus({}, 4, 1, 32));
    kit::writeFile(path, "earlier");
    EXPECT_NE(format->serializer(project, folder / "missing/model.stl"), 0);
    {
        const kit::FullDisk disk(1000);
        EXPECT_NE(format->serializer(project, path), 0);
    }
    FVector3D keptBySupplier[4];
    const auto fourCorners = [&](SerializerBase::DataInfo* info) {
        info->size = 4;
        info->codecOwnsData = 0;
        return keptBySupplier;
    };
    EXPECT_EQ(kit::thrownText([&] { StlSerializer().serialization(path, interrupt, fourCorners); }),
              "incorrect index data");
    interrupt = true;
    EXPECT_EQ(kit::thrownText([&] { format->serializer(project, path); }), "user interrupt task");

    EXPECT_EQ(kit::readFile(path), "earlier");
    EXPECT_THAT(folder.entries(), testing::ElementsAre("model.stl"));
}

}  // namespace
