#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include "host/kernel/folders.h"
#include "host/kernel/object_registry.h"
#include "host/printers/support_profile_file.h"
#include "host/scene/arrange.h"
#include "host/scene/model_n.h"
#include "host/scene/space_manager.h"
#include "host/settings/preferences.h"
#include "tests/app/window_driver.h"
#include "tests/host/sliced_file.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using namespace std::chrono_literals;
using kit::IsNear;
using orbit_kernel::modelns;

constexpr float kRadius = 10;   // mm; the ball's lower half needs supports
constexpr float kMoved = 0.5f;  // mm; a head that is dragged moves further

/// The support step with the real support mode, as a user works it.
class SupportRoad : public kit::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(output));
        orbit_kernel::Preferences::instance().setProperty("exportSlicePath", output);
    }

    int state() { return window().property("curState").toInt(); }
    QStringList sliceFiles() const { return QDir(output).entryList({"*.zvdlp"}, QDir::Files); }
    QString cache() const { return zvkernel::dataFolder() + "/SupportCache"; }
    QString pointFile() const { return cache() + "/ball_Result.json"; }
    qint64 supportFileSize() const { return QFileInfo(cache() + "/ball_ResultSupport.stl").size(); }
    static QString onlyName() { return modelns().size() == 1 ? modelns()[0]->objectName() : QString(); }
    /// The support points that the last round wrote.
    QList<QVector3D> points() {
        QFile file(pointFile());
        QList<QVector3D> found;
        if (!file.open(QIODevice::ReadOnly)) return found;
        for (const QJsonValue point : QJsonDocument::fromJson(file.readAll()).array()) {
            const QJsonObject pos = point["Pos"].toObject();
            found << QVector3D(pos["x"].toDouble(), pos["y"].toDouble(), pos["z"].toDouble());
        }
        return found;
    }

    void openBall() {
        openModel(stlFile("ball.stl", kit::sphere({0, 0, 0}, kRadius)));
        click("tool_rotate");
        enter("rotateX", "30");
    }
    /// From the placed model through the parameter step, with the first resin profile, to the support step.
    void reachSupportStep() {
        click("next");
        choose("profileChoice", 1);
        click("parametersNext");
    }
    /// Turns editing on and supports the whole selection automatically.
    void runAllSupports() {
        clickThrough({"supportEdit", "supportAll"});
        waitForJobs();
    }
    /// Where the ball's surface faces the camera, below its middle.
    QPoint onTheBall() {
        const QVector3D centre = modelns()[0]->globalSpaceBox().center();
        return pointOf(centre + QVector3D(0, -kRadius * 0.7f, -kRadius * 0.5f));
    }

    /// Where the supports of the only model touch it, in the scene.
    static std::vector<QVector3D> heads() {
        std::vector<QVector3D> points, normals;
        modelns().at(0)->getSupportPoint(points, normals);
        return points;
    }

    /// Pixels in the colour of chosen supports.
    int chosenPixels() {
        constexpr int kTolerance = 40;  // per channel; shading and smoothing stay within it
        const QColor chosen(0xffc53d);
        const QImage picture = grab();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                count += std::abs(pixel.red() - chosen.red()) < kTolerance &&
                         std::abs(pixel.green() - chosen.green()) < kTolerance &&
                         std::abs(pixel.blue() - chosen.blue()) < kTolerance;
            }
        }
        return count;
    }

    /// The highest corner of the only model, in the scene.
    static QVector3D topmost() {
        const orbit_kernel::ModelN& model = *modelns().at(0);
        QVector3D best(0, 0, -1e9f);
        for (const QVector3D& corner : model.modelNData()->mesh->vertices) {
            const QVector3D placed = model.globalMatrix().map(corner);
            if (placed.z() > best.z()) best = placed;
        }
        return best;
    }
    /// mm²: what the supports of the last run stand on, faces that look down at the platform.
    double footprint() const {
        constexpr float kOnThePlatform = 0.01f;  // mm
        double area = 0;
        for (const kit::Triangle& t : kit::readBinaryStl((cache() + "/ball_ResultSupport.stl").toStdString())) {
            if (std::max({t[0].z, t[1].z, t[2].z}) > kOnThePlatform) continue;
            const FVector3D u = t[1] - t[0], v = t[2] - t[0];
            area += std::abs(u.x * v.y - u.y * v.x) / 2;
        }
        return area;
    }

    const QString output = home / "slices";
};

TEST_F(SupportRoad, AllAddDeleteDragUndoAndCompletedEndInAnExport) {
    openBall();
    reachSupportStep();
    item("supportPanel");
    click("supportEdit");
    click("supportAll");
    waitForJobs();
    screenshot("road_all");
    ASSERT_EQ(onlyName(), "sup_ball.stl");
    const QList<QVector3D> automatic = points();
    ASSERT_GT(automatic.size(), 1);
    const hostmesh::Box supported = modelns()[0]->globalSpaceBox();
    click("supportAll");
    EXPECT_EQ(textOf("messageText"), "This operation will delete the support. Do you want to continue?");
    click("dialogCancel");
    ASSERT_EQ(onlyName(), "sup_ball.stl");

    click("supportAdd");
    const QPoint added = onTheBall();
    clickAt(added);
    screenshot("road_added");
    click("supportDelete");
    const QVector3D ball = modelns()[0]->globalSpaceBox().center();
    clickAt(pointOf({ball.x(), ball.y(), (ball.z() - kRadius) / 2}));  // the column under the lowest point
    screenshot("road_deleted");

    drag(pointOf({-30, -30, 0}), pointOf({30, 30, 3}));
    ASSERT_GT(chosenPixels(), 0);
    press(Qt::Key_Delete);
    EXPECT_EQ(textOf("messageText"), "Delete selected supports?");
    click("dialogAccept");
    screenshot("road_rectangle");
    EXPECT_EQ(chosenPixels(), 0);  // gone from the screen too
    press(Qt::Key_Z, Qt::ControlModifier);
    screenshot("road_undone");
    press(Qt::Key_Y, Qt::ControlModifier);
    screenshot("road_redone");
    press(Qt::Key_Z, Qt::ControlModifier);  // all but the rectangle's deletion stays

    // The added support's head, dragged along the ball, is the one support that moves; undo and redo take it back
    // and forth, and "Completed" keeps it where it was dragged.
    const std::vector<QVector3D> before = heads();
    press(Qt::Key_E);
    drag(added, added + QPoint(0, -15));
    screenshot("road_dragged");
    const std::vector<QVector3D> dragged = heads();
    ASSERT_EQ(dragged.size(), before.size());
    std::vector<std::size_t> moved;
    for (std::size_t i = 0; i < dragged.size(); ++i) {
        if ((dragged[i] - before[i]).length() > kMoved) moved.push_back(i);
    }
    ASSERT_EQ(moved.size(), 1u);
    const std::size_t head = moved[0];
    EXPECT_NEAR(dragged[head].distanceToPoint(modelns()[0]->globalSpaceBox().center()), kRadius, 0.05f);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_LT((heads().at(head) - before[head]).length(), 1e-3f);
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_LT((heads().at(head) - dragged[head]).length(), 1e-3f);

    const QVector3D centre = modelns()[0]->globalSpaceBox().center();  // what the point file is relative to
    click("supportCompleted");
    waitForJobs();
    screenshot("road_completed");
    ASSERT_EQ(onlyName(), "sup_ball.stl");
    const QList<QVector3D> completed = points();
    const auto nearest = [&](const QVector3D& point) {
        float best = FLT_MAX;
        for (const QVector3D& kept : completed) best = std::min(best, (kept - (point - centre)).length());
        return best;
    };
    EXPECT_LT(nearest(dragged[head]), 1e-3f);
    EXPECT_GT(nearest(before[head]), kMoved);
    EXPECT_EQ(completed.size(), automatic.size());                                  // one added, one deleted
    EXPECT_NEAR(modelns()[0]->globalSpaceBox().max.z(), supported.max.z(), 1e-3f);  // the ball stays put

    clickThrough({"next", "next", "exportToLocal"});
    EXPECT_FALSE(isShown("messageText"));  // no parameter was changed, so there is nothing to save
    chooseFile(home / "ball");
    waitForJobs();
    screenshot("road_exported");
    EXPECT_TRUE(QFile::exists(home / "ball.zvdlp"));
}

TEST_F(SupportRoad, AllOnSeveralModelsKeepsEachResultChosenAndShown) {
    openModel(stlFile("ball.stl", kit::sphere({0, 0, 0}, kRadius)));
    openModel(stlFile("drop.stl", kit::sphere({0, 0, 0}, kRadius / 2)));
    press(Qt::Key_A, Qt::ControlModifier);
    reachSupportStep();
    runAllSupports();
    screenshot("road_all_of_two");
    ASSERT_EQ(modelns().size(), 2);
    for (const orbit_kernel::ModelN* model : modelns()) {
        EXPECT_TRUE(model->objectName().startsWith("sup_")) << model->objectName().toStdString();
        EXPECT_TRUE(model->isVisible() && model->selected()) << model->objectName().toStdString();
    }
}

TEST_F(SupportRoad, OnePiecePrintSupportsSlicesAndExportsFromTheFirstStep) {
    openBall();
    click("onePiecePrint");
    click("onePieceStart");
    ASSERT_TRUE(kit::runUntil([&] { return textOf("onePieceStep") == "Exporter Complete!"; }, 120s));
    screenshot("one_piece_exported");
    EXPECT_EQ(onlyName(), "sup_ball.stl");
    EXPECT_GT(supportFileSize(), 84);  // a binary STL with faces
    EXPECT_EQ(sliceFiles(), QStringList{"sup_ball.zvdlp"});
}

TEST_F(SupportRoad, ThePanelsHeightLiftsTheNextRun) {
    openBall();
    reachSupportStep();
    click("supportEdit");
    for (const float height : {6.0f, 10.0f, 3.5f}) {
        SCOPED_TRACE(height);
        enter("gHeightFromPlatform", QString::number(height));
        if (isShown("messageText")) click("dialogAccept");  // the last run's supports go
        click("supportAll");
        waitForJobs();
        ASSERT_EQ(onlyName(), "sup_ball.stl");
        const hostmesh::Box box = modelns()[0]->globalSpaceBox();
        EXPECT_NEAR(box.min.z(), 0, 1e-3f);
        EXPECT_NEAR(box.max.z(), height + 2 * kRadius, 0.05f);
    }
}

TEST_F(SupportRoad, LeavingTheStepKeepsSupportsAddedByHand) {
    openBall();
    reachSupportStep();
    runAllSupports();
    const qsizetype automatic = points().size();
    ASSERT_GT(automatic, 0);

    click("supportAdd");
    clickAt(onTheBall());
    click("next");  // without "Completed"
    waitForJobs();
    ASSERT_EQ(onlyName(), "sup_ball.stl");
    EXPECT_EQ(points().size(), automatic + 1);

    // The print stands: the supports reach from the platform to the ball, with no layer left dark between.
    const float top = modelns()[0]->globalSpaceBox().max.z();
    clickThrough({"next", "exportToLocal"});
    if (isShown("messageText")) click("dialogCancel");
    chooseFile(home / "left");
    waitForJobs();
    const kit::SlicedFile file(home / "left.zvdlp");
    const int layers = static_cast<int>(top / file.info.layerHeight);
    ASSERT_GE(static_cast<int>(file.info.layerCount), layers);
    for (int layer = 0; layer < layers; ++layer) EXPECT_TRUE(file.isLit(layer)) << "layer " << layer;
}

TEST_F(SupportRoad, ASavedProjectBringsBackSupportsThatCanStillBeEdited) {
    openBall();
    reachSupportStep();
    click("supportEdit");
    enter("gHeightFromPlatform", "8");  // not what a new session starts with
    click("supportAll");
    waitForJobs();
    clickThrough({"supportAdd"});
    clickAt(onTheBall());
    click("supportCompleted");
    waitForJobs();
    const qsizetype saved = points().size();
    ASSERT_GT(saved, 1);
    const hostmesh::Box supported = modelns()[0]->globalSpaceBox();
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    chooseFile(home / "supported");
    waitForJobs();
    EXPECT_EQ(acceptMessage(), "Saved Successfully");

    restart();
    ASSERT_TRUE(QDir(cache()).removeRecursively());  // what comes back comes from the project alone
    openModel(home / "supported.zv3d");
    ASSERT_EQ(onlyName(), "sup_ball.stl");
    click("next");
    click("parametersNext");
    // Nothing was changed, so nothing may be offered for deletion.
    EXPECT_FALSE(kit::runUntil([&] { return isShown("messageText"); }, 2s));
    ASSERT_EQ(onlyName(), "sup_ball.stl");
    click("supportEdit");
    // The ball stands alone from the step's first press on, so where to click is worked out only then.
    const auto completed = [&](const QString& step, const std::function<QVector3D(const QVector3D& centre)>& where) {
        click(step);
        clickAt(pointOf(where(modelns()[0]->globalSpaceBox().center())));
        click("supportCompleted");
        waitForJobs();
        ASSERT_EQ(onlyName(), "sup_ball.stl");
        EXPECT_NEAR(modelns()[0]->globalSpaceBox().max.z(), supported.max.z(), 1e-3f);
    };
    completed("supportAdd", [](const QVector3D& centre) {  // beside the one added before saving
        return centre + kRadius * QVector3D(0.45f, -0.6f, -0.5f);
    });
    EXPECT_EQ(points().size(), saved + 1);
    completed("supportDelete", [](const QVector3D& centre) {  // the column under the lowest point
        return QVector3D(centre.x(), centre.y(), (centre.z() - kRadius) / 2);
    });
    EXPECT_EQ(points().size(), saved);
}

// Choosing a profile in the list only switches to it: resetting it there too would drop the edits it keeps, and the
// value would be lost at the first switch back. Only Reset drops them.
TEST_F(SupportRoad, AnEditedValueOutlivesAProfileSwitchAndARestartUntilItIsReset) {
    const auto angle = [this] { return item("cAngle")->property("value").toDouble(); };
    const auto profileIndex = [this] { return item("supportProfiles")->property("currentIndex").toInt(); };
    const auto switchAwayAndBack = [&] {
        const int edited = profileIndex();
        choose("supportProfiles", edited == 0 ? 1 : 0);
        EXPECT_EQ(angle(), 45);  // every built-in profile's
        choose("supportProfiles", edited);
    };
    openBall();
    reachSupportStep();
    click("supportEdit");
    ASSERT_EQ(angle(), 45);
    enter("cAngle", "30");
    switchAwayAndBack();
    EXPECT_EQ(angle(), 30);

    // Every profile goes out as it would be shown, the edited one too while another is current.
    const QString edited = item("supportProfiles")->property("displayText").toString();
    const int editedIndex = profileIndex();
    choose("supportProfiles", editedIndex == 0 ? 1 : 0);
    ASSERT_TRUE(QDir().mkpath(home / "all"));
    click("supportProfileExportAll");
    chooseFile(home / "all");
    EXPECT_EQ(acceptMessage().trimmed(), "All support configs exported successfully");
    const QFileInfoList exported = QDir(home / "all").entryInfoList(QDir::Files);
    EXPECT_GT(exported.size(), 1);
    for (const QFileInfo& file : exported) {
        const orbit_kernel::SupportProfile profile = orbit_kernel::readSupportProfile(file.filePath());
        EXPECT_EQ(profile["cAngle"].toDouble(), profile[orbit_kernel::kSupportProfileName] == edited ? 30 : 45)
            << file.fileName().toStdString();
    }
    choose("supportProfiles", editedIndex);

    restart();
    openBall();
    reachSupportStep();
    EXPECT_EQ(angle(), 30);
    click("supportProfileReset");
    EXPECT_EQ(angle(), 45);
    click("supportEdit");
    switchAwayAndBack();
    EXPECT_EQ(angle(), 45);
}

TEST_F(SupportRoad, TheMiddleDiameterWidensThePillarsOfTheNextRun) {
    constexpr double kPillarHeight = 3.5;  // mm; between the base and the tips, where only pillars stand
    openBall();
    reachSupportStep();
    click("supportEdit");
    click("supportTab1");
    std::vector<double> sections;
    for (const double diameter : {0.8, 1.6}) {
        SCOPED_TRACE(diameter);
        enter("mDiameter", QString::number(diameter));
        click("supportAll");
        if (isShown("messageText")) click("dialogAccept");  // the last run's supports go
        waitForJobs();
        ASSERT_EQ(onlyName(), "sup_ball.stl");
        const kit::Triangles supports = kit::readBinaryStl((cache() + "/ball_ResultSupport.stl").toStdString());
        sections.push_back(kit::sectionAt(supports, kPillarHeight).area);
    }
    // The same pillars, twice as wide: four times the cross-section.
    ASSERT_GT(sections[0], 0);
    EXPECT_NEAR(sections[1] / sections[0], 4, 0.2);
}

TEST_F(SupportRoad, TheTabLabelsFitTheirTabs) {
    openBall();
    reachSupportStep();
    screenshot("support_tabs");
    for (int tab = 0; tab < 4; ++tab) {
        const QQuickItem* label =
            item("supportTab" + QString::number(tab))->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->property("truncated").toBool()) << label->property("text").toString().toStdString();
    }
}

TEST_F(SupportRoad, TheEditingHintsSpeakTheChosenLanguage) {
    orbit_kernel::registeredObject("Translator")->setProperty("language", "de");
    openBall();
    reachSupportStep();
    runAllSupports();
    click("supportAdd");
    EXPECT_EQ(textOf("toolHint"),
              "Klicken Sie auf das Modell, um eine Stütze zu setzen. Mit E verschieben Sie Stützen.");
    screenshot("support_hint_de");
}

TEST_F(SupportRoad, TheBaseComesAndGoesWithItsCheckBox) {
    openBall();
    reachSupportStep();
    click("supportEdit");
    std::vector<double> areas;
    for (const bool base : {true, false, true}) {
        SCOPED_TRACE(base);
        if (item("supportAddBase")->property("checked").toBool() != base) click("supportAddBase");
        click("supportAll");
        if (isShown("messageText")) click("dialogAccept");  // the last run's supports go
        waitForJobs();
        ASSERT_EQ(onlyName(), "sup_ball.stl");
        areas.push_back(footprint());
    }
    // Without a base the supports stand on their feet alone, far smaller than a base under all of them.
    EXPECT_GT(areas[0], 4 * areas[1]);
    EXPECT_NEAR(areas[2], areas[0], 1e-3);
}

TEST_F(SupportRoad, ATurnedScaledModelOffTheCentreKeepsItsPlaceAndPointsOverRounds) {
    openBall();
    click("tool_scale");
    enter("percentX", "150");
    orbit_kernel::moveModels(modelns(), {30, -20, 0});
    const QVector3D top = topmost();
    reachSupportStep();
    runAllSupports();
    ASSERT_EQ(onlyName(), "sup_ball.stl");
    const QVector3D lift(0, 0, 6);  // the panel's height from the platform
    EXPECT_THAT(topmost(), IsNear(top + lift, 1e-3f));

    const QList<QVector3D> automatic = points();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        clickThrough({"supportAdd", "supportCompleted"});
        waitForJobs();
        ASSERT_EQ(onlyName(), "sup_ball.stl");
        EXPECT_THAT(topmost(), IsNear(top + lift, 1e-3f));
        const QList<QVector3D> now = points();
        ASSERT_EQ(now.size(), automatic.size());
        for (qsizetype i = 0; i < now.size(); ++i) EXPECT_THAT(now[i], IsNear(automatic[i], 1e-4f)) << i;
    }
}

}  // namespace
