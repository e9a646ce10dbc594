#include <QMetaMethod>
#include <QSignalSpy>

#include "host/supports/common_setting.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/parameters/support_para.h"
#include "support/structure/support_para.h"
#include "tests/host/host_fixture.h"

namespace {

using orbit_kernel::CommonSetting;
using supportbay::SupportPara;

class SupportParameters : public kit::HostTest {
protected:
    SupportParameters() {
        record.load({{"gSupportDensity", "50"},
                     {"gSupportDiameter", "1.2"},
                     {"mSmallPillarShape", "1.7"},
                     {"cAngle", "30"},
                     {"gRaftType", "0"},
                     {"frontResinName", "Grey resin 2"}});
        record.setStore([this](const CommonSetting::Values& values) {
            stored << values;
            return true;
        });
    }

    /// How often each signal of `para` fires during `action`.
    static QMap<QString, int> signalsDuring(SupportPara& para, const std::function<void()>& action) {
        QMap<QString, int> fired;
        const QMetaObject* meta = para.metaObject();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() != QMetaMethod::Signal) continue;
            spies.push_back(std::make_unique<QSignalSpy>(&para, meta->method(i)));
        }
        action();
        for (const auto& spy : spies) {
            if (!spy->isEmpty()) fired[spy->signal().chopped(2)] = int(spy->size());
        }
        return fired;
    }

    CommonSetting record;
    QList<CommonSetting::Values> stored;  ///< what each save of `record` handed to its store
    orbit_kernel::DLPSupportOp mode;
};

TEST_F(SupportParameters, ReadingAPropertyAppliesTheRecordsValueToTheSupportMode) {
    SupportPara para(&record, &mode);
    EXPECT_EQ(para.gSupportDensity(), 50);
    EXPECT_EQ(mode.getParam("density"), "50");
    EXPECT_EQ(para.tBottomDiameter(), 1.2f);
    EXPECT_EQ(mode.getParam("topLinkBRadius"), "1.2");
    EXPECT_EQ(para.cAngle(), 30);
    EXPECT_EQ(mode.getParam("angle"), "30");
    EXPECT_FALSE(para.gRaftType());
    EXPECT_EQ(mode.getParam("RaftType"), "0");
    testing::internal::CaptureStdout();
    EXPECT_EQ(para.mSmallPillarShape(), 1);
    EXPECT_EQ(para.frontResinName(), "Grey resin 2");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "mSmallPillarShape key is unknow!!!! \nfrontResinName key is unknow!!!! \n");
    *orbit_kernel::getSupGenParam() = {};
}

TEST_F(SupportParameters, ASetterWritesOnlyWhatTheRecordDoesNotHoldYet) {
    SupportPara para(&record, &mode);
    const auto fired = [&](const std::function<void()>& action) { return signalsDuring(para, action); };

    EXPECT_TRUE(fired([&] { para.setGSupportDensity(50.0001f); }).isEmpty());
    EXPECT_TRUE(fired([&] { para.setGRaftType(false); }).isEmpty());
    EXPECT_TRUE(stored.isEmpty());

    // Another property of the same key has changed the record behind this one's back.
    EXPECT_EQ(para.gSupportDiameter(), 1.2f);
    EXPECT_EQ(fired([&] { para.setTBottomDiameter(2); }), (QMap<QString, int>{{"tBottomDiameterChanged", 1}}));
    EXPECT_EQ(fired([&] { para.setGSupportDiameter(1.2f); }), (QMap<QString, int>{{"gSupportDiameterChanged", 1}}));
    EXPECT_EQ(record.value("gSupportDiameter", false), "1.2");

    // So has a new record.
    CommonSetting other;
    other.load({{"gSupportDensity", "20"}});
    para.bindSetting(&other);
    para.setGSupportDensity(50);
    EXPECT_EQ(other.value("gSupportDensity", false), "50");
    ASSERT_EQ(stored.size(), 2);  // the new record has nowhere to go
    EXPECT_EQ(stored[0].value("gSupportDiameter"), "2");
    EXPECT_EQ(stored[1], record.values());

    EXPECT_EQ(fired([&] { para.setfrontThickness("0.05"); }), (QMap<QString, int>{{"frontThicknessChanged", 1}}));
    EXPECT_EQ(fired([&] { para.setGSupportDensity(0.000001f); }).size(), 1);
}

TEST_F(SupportParameters, ANewRecordSignalsAllButTheTextsAndTheHeightGoesStraightToTheMode) {
    SupportPara para(&record, &mode);
    const QMap<QString, int> fired = signalsDuring(para, [&] { para.bindSetting(&record); });
    EXPECT_EQ(fired.size(), 31);
    EXPECT_FALSE(fired.contains("frontResinNameChanged") || fired.contains("frontThicknessChanged"));
    EXPECT_TRUE(fired.contains("tSupportParaChanged"));
    EXPECT_TRUE(signalsDuring(para, [&] { para.setDLPSupportOp(&mode); }).isEmpty());

    EXPECT_EQ(para.gHeightFromPlatform(), 0);
    EXPECT_TRUE(signalsDuring(para, [&] { para.setGHeightFromPlatform(4.5f); }).isEmpty());
    EXPECT_EQ(mode.getParam("zLiftHeight"), "4.5");
    EXPECT_EQ(para.gHeightFromPlatform(), 4.5f);
    EXPECT_TRUE(stored.isEmpty());
}

// The support library's parameters bear the same name. Each kind must be built and destroyed as its own, which a
// build without inlining shows at once: with one name for both, one destructor would serve both.
TEST(SupportParameterKinds, LiveSideBySideInOneProgram) {
    ::SupportPara engine = *::SupportPara::GetInstance();
    engine.top.touchShape = std::string(100, 'S');  // long enough to live on the heap
    {
        SupportPara panel;
        panel.setObjectName("panel");
    }
    {
        const ::SupportPara copy = engine;
        EXPECT_EQ(copy.top.touchShape, engine.top.touchShape);
    }
    EXPECT_EQ(engine.top.touchShape, std::string(100, 'S'));
}

}  // namespace
