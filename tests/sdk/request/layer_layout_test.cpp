#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "model/model_base.h"
#include "sdk/request/immediately_slice_processor.h"
#include "sdk/request/slice_initiator_image.h"
#include "slicing/layer/single_slice_info.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"
#include "tests/kit/shapes.h"
#include "tests/kit/thrown_text.h"

namespace {

using qel::SliceSettings;

class LayerLayout : public testing::Test {
protected:
    LayerLayout() { settings.maxHeight = 100; }

    /// As read from a file: neither measured nor centred.
    ModelBase& addModel(const FVector3D& min, const FVector3D& max) {
        ModelBase& model = models.emplace_back();
        kit::fill(model.mesh, kit::box(min, max));
        return model;
    }

    static Support* addSupport(ModelBase& model, SupportType type, float bottom, float top) {
        Support* element = GenerateSupport::genSupportObj(type, {0, 0, top}, {0, 0, bottom}, 1, 1);
        kit::fill(element->mesh, kit::box({-1, -1, bottom}, {1, 1, top}));
        auto* cluster = new Supports;
        cluster->pushSupport2Vec(element);
        supportGroup(model).pushBackSupports(cluster);
        return element;
    }

    SliceModelList modelList() {
        SliceModelList list;
        for (ModelBase& model : models) list.push_back(&model);
        return list;
    }

    std::vector<SliceLayerPtr> layOut() {
        initiator.settings = std::make_shared<SliceSettings>(settings);
        initiator.modelList = modelList();
        SliceLayerList layers;
        initiator.generateSliceLayerList(layers);
        return {layers.begin(), layers.end()};
    }

    SliceSettings settings;
    std::list<ModelBase> models;
    qel::SliceInitiatorImage initiator;
};

TEST_F(LayerLayout, LayersReachTheTopOfAModelThatWasNeverMeasured) {
    EXPECT_TRUE(layOut().empty());
    models.emplace_back().setZDistanceFromPlatform(50);  // no triangles
    addModel({-9, -7, 0.5f}, {-5, -4, 1});

    const auto layers = layOut();
    ASSERT_EQ(layers.size(), 20u);
    EXPECT_EQ(layers[19]->layerIndex, 19);
    EXPECT_NEAR(layers[19]->parameter->sliceHeight, 0.975, 1e-5);
    EXPECT_NEAR(layers[19]->parameter->topHeight, 1, 1e-5);
    EXPECT_EQ(initiator.modelSize, FVector3D(4, 3, 0.5f));
    EXPECT_EQ(initiator.getModelList(), SliceModelList{&models.back()});
    EXPECT_FLOAT_EQ(layers[19]->data->models.front().minZ, 0.49f);
    EXPECT_FLOAT_EQ(layers[19]->data->models.front().maxZ, 1.01f);

    settings.maxHeight = 0.6f;
    EXPECT_EQ(layOut().size(), 12u);
}

TEST_F(LayerLayout, ElementsStandInTheLayersThatTestingEveryPairFinds) {
    settings.layerHeight = 0.25f;  // with heights in eighths, bands often end exactly on a layer
    ModelBase& model = addModel({0, 0, 2}, {1, 1, 8});
    model.setZDistanceFromPlatform(1);
    std::mt19937 random(5);
    std::vector<Support*> supports;
    for (int i = 0; i < 40; ++i) {
        const float bottom = static_cast<float>(random() % 90) / 8 - 2;
        supports.push_back(addSupport(model, SupportType::Main, bottom, bottom + static_cast<float>(random() % 9) / 8));
    }
    addSupport(model, SupportType::TouchModel, 0, 8);
    addSupport(model, SupportType::Main, 0, 8)->status = SupportStatus::Removed;
    addSupport(model, SupportType::Raft, -1, 0);
    addSupport(model, SupportType::Raft, -1, 3);

    const auto layers = layOut();
    ASSERT_EQ(layers.size(), 36u);
    for (const SliceLayerPtr& layer : layers) {
        const float z = layer->parameter->sliceHeight;
        SCOPED_TRACE(z);
        const auto reaches = [z](float bottom, float top) { return bottom + 1 - 0.125f <= z && z <= top + 1 + 0.125f; };
        std::vector<const TriModelBase*> expected, listed;
        for (const Support* support : supports) {
            if (reaches(support->bottomPnt.z, support->topPnt.z)) expected.push_back(support);
        }
        for (const SlicerElement& element : layer->data->supports) listed.push_back(element.model);
        EXPECT_EQ(listed, expected);

        const std::size_t rafts = reaches(-1, 0) + reaches(-1, 3);
        EXPECT_EQ(layer->data->rafts.size(), rafts);
        EXPECT_EQ(layer->data->models.size(), reaches(2, 8) ? 1 : rafts);
    }
}

TEST_F(LayerLayout, SizesThatCannotBeSlicedAreRefused) {
    EXPECT_EQ(kit::thrownText([&] { initiator.platformInfoCreateBySetting(); }),
              "[platformInfoCreateBySetting] setting is null");
    addModel({0, 0, 0}, {1, 1, 1});
    const SliceSettings good = settings;
    for (const auto length : {&SliceSettings::layerHeight, &SliceSettings::maxHeight, &SliceSettings::platformWidth,
                              &SliceSettings::platformDepth}) {
        for (const float value : {0.0f, -1.0f, NAN, INFINITY}) {
            (settings = good).*length = value;
            EXPECT_THROW(layOut(), std::runtime_error) << value;
        }
    }
    (settings = good).pixelHeight = 0;
    EXPECT_THROW(layOut(), std::runtime_error);
    (settings = good).layerHeight = 0.0005f;
    EXPECT_EQ(kit::thrownText([&] { layOut(); }), "[generateSliceLayerList] layerHeight or maxHeight is zero");
    (settings = good).maxHeight = 1e30f;
    addModel({0, 0, 0}, {1, 1, 1e9f});
    EXPECT_THROW(layOut(), std::runtime_error);
}

TEST_F(LayerLayout, ProcessorAddsItsWeightAndCompensatesFirstLayersApart) {
    addModel({-2, -2, 0}, {2, 2, 1});
    settings.pixelWidth = settings.pixelHeight = 100;
    settings.platformWidth = settings.platformDepth = 10;
    settings.bottomLayerCount = 2;
    settings.slicerHeadWord = 1;
    settings.elementParamA = 0x0101;
    settings.elementParamB = {0, 9, -0.5f, 9};
    settings.elementParamC = 0.5f;

    float progress = 0.5f;
    const auto processor = qel::ImmediatelySliceProcessor::Create();
    ASSERT_TRUE(processor->init(&progress, nullptr, 0.25f, settings));
    processor->setSliceEndCallBack([&](bool) { EXPECT_FALSE(processor->init(nullptr, nullptr, 1, {})); });
    processor->begin(qel::SettingsConversion::Conversion(settings), modelList());
    processor->run();
    EXPECT_FLOAT_EQ(progress, 0.75f);
    EXPECT_EQ(processor->modelSize, FVector3D(4, 4, 1));

    for (const auto& [index, side] : {std::pair(2, 3.0f), std::pair(3, 5.0f)}) {
        const SliceLayerPtr layer = processor->layer(index);
        ASSERT_TRUE(processor->layerDataGet(layer, SliceInfoCacheBase::DeserializationType::Path));
        const auto lock = layer->path->reading();
        EXPECT_NEAR(BoundBox2D(layer->path->getData()->modelPaths.at(0)->points).size().x, side, 0.02) << index;
    }
}

}  // namespace
