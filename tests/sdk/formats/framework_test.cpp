#include <gmock/gmock.h>

#include <thread>

#include "sdk/formats/format_manager.h"
#include "sdk/formats/stl/stl_formt_serializer.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"
#include "sdk/formats/zvdlp/zvdlp_writer_base.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/thrown_text.h"

namespace {

using kit::thrownText;
using testing::ElementsAre;
using State = qel::TaskBase::TaskState;

struct FailingFormat : qel::FormatSerializerBase {
    explicit FailingFormat(qel::ExtraDataBase* request) : FormatSerializerBase(nullptr, request) {}

    int serializer(std::shared_ptr<qel::ProjectInfo>, const std::string&) override { return 0; }
    int deserializer(std::shared_ptr<qel::ProjectInfo>, const std::string&) override { return 3; }
    void serializerEndSlot(int result, const std::shared_ptr<qel::ProjectInfo>&) override { results.push_back(result); }
    void deserializerEndSlot(int result, const std::shared_ptr<qel::ProjectInfo>&) override {
        results.push_back(result);
    }

    std::vector<int> results;
};

class Framework : public testing::Test {
public:
    Framework() {
        request.progress = &progress;
        request.interrupt = &interrupt;
    }
    ~Framework() override { manager.end(); }
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

protected:
    float progress = 0.2f;
    bool interrupt = false;
    qel::ExtraData request;
    qel::FormatManager& manager = *request.formatManager;
};

TEST_F(Framework, CodecProgressIsThinnedOutBetweenItsEnds) {
    SerializerBase::progressCall({}, 0.3f);
    std::vector<float> heard;
    for (const float value : {0.0f, 0.005f, 0.494f, 0.498f, 0.5f, 1.0f, 0.502f, 0.991f, 0.992f}) {
        SerializerBase::progressCall([&](float v) { heard.push_back(v); }, value);
    }
    EXPECT_THAT(heard, ElementsAre(0.0f, 0.005f, 0.494f, 0.5f, 1.0f, 0.991f, 0.992f));
}

TEST_F(Framework, ProgressIsTheWeightedSumOverThreadsUntilACancel) {
    FailingFormat format(&request);
    format.init(0.5f);
    format.progress(0.4f);
    std::thread([&] { format.progress(0.6f); }).join();
    EXPECT_FLOAT_EQ(progress, 0.7f);
    format.clearProgressMap();
    format.progress(0.1f);
    EXPECT_FLOAT_EQ(progress, 0.25f);

    interrupt = true;
    EXPECT_EQ(thrownText([&] { format.progress(1); }), "use interrupt");
    EXPECT_FLOAT_EQ(progress, 0.25f);
}

TEST_F(Framework, ATaskFinishesOnlyWithResultZeroAndReportsItsResultOnce) {
    constexpr auto kPriority = qel::TaskPriority::Slicing;
    FailingFormat format(&request);
    EXPECT_EQ(thrownText([&] { format.deserializerToThreadPool(nullptr, "", kPriority); }),
              "[deserializerToThreadPool] task add error");
    EXPECT_THROW(qel::FormatTask::Create({}, {}), std::logic_error);

    const kit::SharedPool pool(2);
    EXPECT_EQ(format.deserializerToThreadPool(nullptr, "", kPriority)->waitForEnd(), State::Interrupted);
    EXPECT_EQ(format.serializerToThreadPool(nullptr, "", kPriority)->waitForEnd(), State::Finished);
    EXPECT_THAT(format.results, ElementsAre(3, 0));
}

enum class Pulled { WithItsRecord, WithoutARecord, WithAnSTLRecord };

/// What a layer writer's pull of `type` throws.
template <class Info>
std::string pullText(qel::FormatSerializerBase& writer, typename Info::DataType type,
                     Pulled pulled = Pulled::WithItsRecord) {
    Info item;
    item.dataType = type;
    std::shared_ptr<qel::FormatSerializerBase::Record> record;
    if (pulled == Pulled::WithItsRecord) record = std::make_shared<qel::ZvdlpWriterBase::DRecord>();
    if (pulled == Pulled::WithAnSTLRecord)
        record = qel::StlFormtSerializer::SerializerRecord::Create(qel::ProjectInfo::Create());
    return thrownText([&] { writer.dataSerializer(&item, record); });
}

TEST_F(Framework, LayerWritersOfARequestWithoutSlicingSaySoAndWriteNothing) {
    const kit::TempFolder folder;
    request.outPath = folder / "png";
    const kit::SharedPool pool(2);
    for (const std::string suffix : {"zvdlp", "zvdlpv4", "png"}) {
        SCOPED_TRACE(suffix);
        const auto writer = qel::FormatManager::SerializerCreate(suffix)(&request);
        const auto task = writer->serializerToThreadPool(nullptr, folder / suffix, qel::TaskPriority::Slicing);
        EXPECT_EQ(task->waitForEnd(), State::Interrupted);
        EXPECT_EQ(thrownText([&] { std::rethrow_exception(task->taskError()); }), "processor is null");
    }
    EXPECT_THAT(folder.entries(), testing::IsEmpty());

    // Pulled on their own, the items that set the mirror and the images up fail alike.
    using V3 = qel::ZvdlpSerializer::DataInfo;
    using V4 = ZvdlpV4Serializer::DataInfo;
    const auto version3 = qel::FormatManager::SerializerCreate("zvdlp")(&request);
    const auto version4 = qel::FormatManager::SerializerCreate("zvdlpv4")(&request);
    EXPECT_EQ(pullText<V3>(*version3, V3::FileHead1), "processor is null");
    EXPECT_EQ(pullText<V3>(*version3, V3::TrafficLimit), "processor is null");
    EXPECT_EQ(pullText<V4>(*version4, V4::InfoHead), "processor is null");
    EXPECT_EQ(pullText<V4>(*version4, V4::TrafficLimit), "processor is null");

    // So do pulls without their item, or of a layer without the write's record.
    const auto record = std::make_shared<qel::ZvdlpWriterBase::DRecord>();
    EXPECT_EQ(thrownText([&] { version3->dataSerializer(nullptr, record); }), "item is null");
    EXPECT_EQ(thrownText([&] { version4->dataSerializer(nullptr, record); }), "item is null");
    EXPECT_EQ(pullText<V3>(*version3, V3::LayerData, Pulled::WithoutARecord), "record is null");
    EXPECT_EQ(pullText<V4>(*version4, V4::LayerData, Pulled::WithoutARecord), "record is null");
    EXPECT_EQ(pullText<V3>(*version3, V3::LayerData, Pulled::WithAnSTLRecord), "record is of another kind");
    EXPECT_EQ(pullText<V4>(*version4, V4::LayerData, Pulled::WithAnSTLRecord), "record is of another kind");
}

TEST_F(Framework, BadFilesAreSkippedOnRequestAndACancelBetweenFilesIsNoError) {
    const kit::TempFolder folder;
    kit::writeBinaryStl(folder / "good.STL", kit::box({}, {1, 1, 1}));
    kit::writeFile(folder / "bad.stl", "");
    const std::vector paths = {folder / "good.STL", folder / "bad.stl", folder / "good.STL"};
    manager.errorDealMode = 1;
    for (const int threads : {4, 2}) {
        const kit::SharedPool pool(threads);
        progress = 0.2f;
        manager.loadFile(paths, &interrupt, &progress, 0.6f);
        EXPECT_THAT(manager.getModelSources(), ElementsAre(0, 2));
        EXPECT_FALSE(interrupt);
        manager.end();
    }
    EXPECT_FLOAT_EQ(progress, 0.8f);

    interrupt = true;
    manager.errorDealMode = 0;
    manager.loadFile(paths, &interrupt, &progress, 1);
    EXPECT_TRUE(manager.getModels().empty());
}

}  // namespace
