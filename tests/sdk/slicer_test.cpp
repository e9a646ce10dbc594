#include "sdk/slicer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <latch>
#include <numeric>
#include <thread>

#include "driver/thread_pool.h"
#include "model/model_base.h"
#include "sdk/formats/png/png_writer.h"
#include "sdk/master_control.h"
#include "tests/kit/png_file.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/watched_syncs.h"

namespace {

using State = qel::TaskBase::TaskState;
using Pixels = std::vector<unsigned char>;
using kit::readPng;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kWidth = 200;  // pixels of 0.1 mm
constexpr int kHeight = 100;

/// Dark but for the columns and rows in [left, right) x [top, bottom).
Pixels rectangle(int left, int right, int top, int bottom, unsigned char grey = 255) {
    Pixels pixels(kWidth * kHeight);
    for (int row = top; row < bottom; ++row) std::fill_n(&pixels[row * kWidth + left], right - left, grey);
    return pixels;
}

/// Keeps both threads of the shared pool busy, so that jobs stay queued, until it dies.
class BusyPool {
public:
    BusyPool() {
        for (auto& task : tasks) {
            task =
                qel::ThreadPoolHolder::GetInstance()->pool()->start([this] { gate.wait(); }, qel::TaskPriority::Assist);
        }
    }
    ~BusyPool() {
        gate.count_down();
        for (const auto& task : tasks) task->waitForEnd();
    }
    BusyPool(const BusyPool&) = delete;
    BusyPool& operator=(const BusyPool&) = delete;

private:
    std::latch gate{1};
    std::shared_ptr<qel::TaskBase> tasks[2];
};

class SlicingJob : public testing::Test {
protected:
    SlicingJob() {
        qel::MasterControl::GetInstance()->initThreadCount(2);
        settings.pixelWidth = kWidth;
        settings.pixelHeight = kHeight;
        settings.platformWidth = 20;
        settings.platformDepth = 10;
        settings.maxHeight = 500;
        settings.layerHeight = 0.5f;
        // Off the pixel borders, so that no pixel is in doubt.
        kit::fill(model->mesh, kit::box({1.02f, 1.02f, 0}, {5.98f, 3.98f, 1}));
    }

    bool start(const std::string& suffix = "png") {
        return slicer->execture(settings, {model.get()}, suffix, out, progress, interrupt);
    }
    State slice(const std::string& suffix = "png") { return start(suffix) ? slicer->waitForEnd() : State::NotStarted; }
    Pixels layer(int index) const { return readPng(out + '/' + std::to_string(index) + ".png"); }

    void writeEarlierFiles() {
        for (const char* name : {"0.png", "900.png", "mine/notes.txt"}) kit::writeFile(out + '/' + name, "earlier");
        earlierEntries = folder.entries();
    }
    void expectFailureThatChangedNothing() {
        EXPECT_EQ(slicer->waitForEnd(), State::Interrupted);
        EXPECT_TRUE(interrupt);
        EXPECT_LT(progress, 1);
        EXPECT_EQ(folder.entries(), earlierEntries);
        EXPECT_EQ(kit::readFile(out + "/0.png"), "earlier");
        interrupt = false;
    }

    const kit::TempFolder folder;
    std::string out = folder / "out";
    std::vector<std::string> earlierEntries;
    std::unique_ptr<ModelBase> model = std::make_unique<ModelBase>();
    qel::SliceSettings settings;
    float progress = 0;
    bool interrupt = false;
    const std::shared_ptr<qel::Slicer> slicer = qel::Slicer::Create();
};

TEST_F(SlicingJob, WritesOneImageForEachLayerBesideTheFilesThatWereThere) {
    // Enough layers for images to be used again, with a gap and a jump from side to side.
    kit::fill(model->mesh, kit::box({-7.98f, -3.98f, 10}, {-6.02f, -0.02f, 20}));
    kit::fill(model->mesh, kit::box({1.02f, 1.02f, 20}, {5.98f, 3.98f, 30}));
    writeEarlierFiles();
    kit::WatchedSyncs syncs(out + "/0.png");
    ASSERT_EQ(slice("PNG"), State::Finished);
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(interrupt);
    // Each image is synced before it is renamed, and the folder once, when all are in place.
    EXPECT_EQ(std::ranges::count_if(syncs.events, [](const std::string& event) { return event.starts_with("file"); }),
              60);
    EXPECT_EQ(std::ranges::count_if(syncs.events, [](const std::string& event) { return event.starts_with("folder"); }),
              1);
    EXPECT_EQ(syncs.events.back(), "folder " + out + "; watched: a synced file");

    for (int index = 0; index < 60; ++index) {
        const Pixels expected = index < 2 || index >= 40 ? rectangle(110, 160, 10, 40)
                                : index < 20             ? rectangle(0, 0, 0, 0)
                                                         : rectangle(20, 40, 50, 90);
        EXPECT_TRUE(layer(index) == expected) << index;
    }
    EXPECT_EQ(folder.entries().size(), earlierEntries.size() + 59);
}

TEST_F(SlicingJob, ALaterExportOfFewerLayersRemovesOnlyTheEarlierLayers) {
    kit::fill(model->mesh, kit::box({1.02f, 1.02f, 0}, {5.98f, 3.98f, 30}));
    writeEarlierFiles();
    ASSERT_EQ(slice(), State::Finished);
    // The user's own images: one after the layers that is not grey, and a grey one after a gap.
    qel::PngWriter(1, 1, qel::PngWriter::ImageType::Argb).save(out + "/60.png");
    qel::PngWriter(1, 1, qel::PngWriter::ImageType::Grey).save(out + "/75.png");

    model = std::make_unique<ModelBase>();
    kit::fill(model->mesh, kit::box({1.02f, 1.02f, 0}, {5.98f, 3.98f, 11.5f}));
    ASSERT_EQ(slice(), State::Finished);
    std::vector<std::string> expected = earlierEntries;
    for (const int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 60, 75}) {
        expected.push_back("out/" + std::to_string(index) + ".png");
    }
    std::ranges::sort(expected);
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_TRUE(layer(22) == rectangle(110, 160, 10, 40));
}

TEST_F(SlicingJob, MirrorAndGreysReachTheImagesOfALaterJob) {
    settings.mirror = true;
    settings.greyLevel = 200;
    settings.greyMax = 100;
    ASSERT_EQ(slice(), State::Finished);
    EXPECT_TRUE(layer(1) == rectangle(40, 90, 10, 40, 200));

    settings.mirror = false;
    settings.antiAliasing = 1;
    ASSERT_EQ(slice(), State::Finished);
    const Pixels smooth = layer(1);
    EXPECT_EQ(smooth.at(20 * kWidth + 130), 100);
    EXPECT_NEAR(smooth.at(20 * kWidth + 110), 80, 3);
    EXPECT_NEAR(std::accumulate(smooth.begin(), smooth.end(), 0.0) / 100, 49.6 * 29.6, 5);
}

TEST_F(SlicingJob, TheModelsMayGoAsSoonAsTheProgressIsOneWhereverItStarted) {
    for (const float startValue : {0.0f, 0.6f, 1.0f}) {
        std::filesystem::remove_all(out);
        model = std::make_unique<ModelBase>();
        kit::fill(model->mesh, kit::box({0, 0, 0}, {1, 1, 20}));
        progress = startValue;
        ASSERT_TRUE(start());
        while (qel::loadShared(progress) < 1 && !qel::loadShared(interrupt)) std::this_thread::yield();
        model.reset();
        qel::setFlag(&interrupt);  // too late to undo anything
        EXPECT_FALSE(layer(39).empty());
        EXPECT_EQ(slicer->waitForEnd(), State::Finished);
        interrupt = false;
    }
}

TEST_F(SlicingJob, AFullDiskIsNamedInTheMessage) {
    const kit::SmallDisk disk(1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small disk";
    kit::fill(model->mesh, kit::box({-5, -3, 0}, {0, 0, 50}));
    settings.paramGetter = [](const std::string&, const auto&) {};  // a slice file's printer values all 0
    disk.fill(4096);
    for (const char* suffix : {"zvdlp", "zvdlpv4", "png"}) {
        SCOPED_TRACE(suffix);
        out = disk / (std::string("sliced.") + suffix);
        EXPECT_EQ(slice(suffix), State::Interrupted);
        EXPECT_THAT(slicer->taskMessage(), HasSubstr("No space left on device"));
        interrupt = false;
    }
    disk.fill(0);  // the models of an STL file take less than a page
    out = disk / "sliced.stl";
    EXPECT_EQ(slice("stl"), State::Interrupted);
    EXPECT_THAT(slicer->taskMessage(), HasSubstr("No space left on device"));
}

// Opening a pipe that nothing reads would wait for a reader, where no cancel reaches.
TEST_F(SlicingJob, APipeThatNothingReadsFailsAtOnceAndIsNamedInTheMessage) {
    kit::fill(model->mesh, kit::box({-5, -3, 0}, {0, 0, 50}));
    settings.paramGetter = [](const std::string&, const auto&) {};  // a slice file's printer values all 0
    out = folder / "pipe";
    ASSERT_EQ(mkfifo(out.c_str(), 0600), 0);
    for (const char* suffix : {"zvdlp", "zvdlpv4", "stl"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(slice(suffix), State::Interrupted);
        EXPECT_THAT(slicer->taskMessage(), HasSubstr("No such device or address"));
        interrupt = false;
    }
}

TEST_F(SlicingJob, FailuresLeaveTheFolderAsItWas) {
    kit::fill(model->mesh, kit::box({-5, -3, 0}, {0, 0, 50}));
    writeEarlierFiles();
    {
        SCOPED_TRACE("cancelled while writing");
        // The job cannot get past this pipe, and so cannot finish, before it has been cancelled.
        const std::string pipe = out + "/20.png.temp";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        ASSERT_TRUE(start());
        while (!std::filesystem::exists(out + "/1.png.temp") && !qel::loadShared(interrupt)) std::this_thread::yield();
        qel::setFlag(&interrupt);
        const std::fstream opensThePipe(pipe);
        slicer->waitForEnd();
        std::filesystem::remove(pipe);
        expectFailureThatChangedNothing();
    }
    {
        SCOPED_TRACE("withdrawn");
        const BusyPool busy;
        ASSERT_TRUE(start());
        EXPECT_TRUE(slicer->withdraw());
        EXPECT_TRUE(std::exchange(interrupt, false));
    }
    {
        SCOPED_TRACE("full disk");
        std::optional<kit::FullDisk> disk(60);
        slice();
        disk.reset();
        expectFailureThatChangedNothing();
    }
    {
        SCOPED_TRACE("a folder in a layer's place");
        kit::writeFile(out + "/7.png/file", "");
        earlierEntries = folder.entries();
        slice();
        expectFailureThatChangedNothing();
    }
    {
        SCOPED_TRACE("layers that cannot be drawn");
        settings.pixelWidth = 1;
        slice();
        expectFailureThatChangedNothing();
        EXPECT_EQ(slicer->taskMessage(), "Some layers failed to generate");
    }
    settings.layerHeight = 0;
    slice();
    expectFailureThatChangedNothing();
    EXPECT_EQ(slicer->taskMessage(), "[generateSliceLayerList] layerHeight or maxHeight is zero");
}

TEST_F(SlicingJob, IsRefusedWhileQueuedAndSharesAFullPoolWithOthers) {
    EXPECT_FALSE(start("gcode"));
    struct Other {
        std::shared_ptr<qel::Slicer> job = qel::Slicer::Create();
        float progress = 0;
        bool interrupt = false;
    } others[3];
    {
        const BusyPool busy;
        ASSERT_TRUE(start());
        out = folder / "second";
        EXPECT_FALSE(start());
        for (Other& other : others) {
            EXPECT_TRUE(other.job->execture(settings, {}, "png", folder / "empty", other.progress, other.interrupt));
        }
    }
    EXPECT_EQ(slicer->waitForEnd(), State::Finished);
    for (Other& other : others) EXPECT_EQ(other.job->waitForEnd(), State::Finished);
    EXPECT_THAT(folder.entries(), ElementsAre("empty", "out", "out/0.png", "out/1.png"));
}

TEST_F(SlicingJob, AnStlJobWritesTheCallersModelsAndLeavesThemAlive) {
    ASSERT_EQ(slice("stl"), State::Finished);
    ASSERT_TRUE(MeshBase::meshIsExist(model.get()));
    EXPECT_EQ(kit::readBinaryStl(out), kit::liveFaces(model->mesh));
}

TEST(PngWriter, SavesAlphaLastAndRefusesWhatPngCannotHold) {
    using Type = qel::PngWriter::ImageType;
    const kit::TempFolder folder;
    qel::PngWriter image(1, 1, Type::Argb);
    image.data = {255, 10, 20, 30};
    image.save(folder / "image.png");
    EXPECT_THAT(readPng(folder / "image.png", PNG_FORMAT_RGBA), ElementsAre(10, 20, 30, 255));

    EXPECT_THROW(qel::PngWriter(0, 1, Type::Grey), std::runtime_error);
    EXPECT_THROW(qel::PngWriter(1, 1, Type::TwoBytes).save(folder / "image.png"), std::runtime_error);
    EXPECT_THROW(qel::PngWriter(2'000'000, 1, Type::Grey).save(folder / "image.png"), std::runtime_error);
}

}  // namespace
