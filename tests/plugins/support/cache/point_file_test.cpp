#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "plugins/support/cache/point_file.h"
#include "tests/kit/temp_folder.h"

namespace {

using supportbay::readPointFile;
using supportbay::writePointFile;

QString pathIn(const kit::TempFolder& folder, const char* name) { return QString::fromStdString(folder / name); }

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(PointFile, WrittenPointsAreManualAndReadBackAsTheyWere) {
    const kit::TempFolder folder;
    const QString path = pathIn(folder, "a_Result.json");
    const std::vector<QVector3D> points{{1.5f, -2, 3.25f}, {0.1f, 0.2f, -0.3f}, {-7, 8, 9}};
    const std::vector<QVector3D> normals{{0, 0, -1}, {0.6f, 0, -0.8f}, {0, 0.6f, -0.8f}};
    ASSERT_TRUE(writePointFile(path, points, normals));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).array();
    ASSERT_EQ(list.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject point = list[i].toObject();
        EXPECT_EQ(point.keys(), (QStringList{"Normal", "Pos", "isAutoFlag", "outerMask", "successFlag", "upThick"}));
        EXPECT_EQ(point["isAutoFlag"], false);
        EXPECT_EQ(point["upThick"].toDouble(), -double(points[std::size_t(i)].z()));
    }

    std::vector<QVector3D> readPoints, readNormals;
    ASSERT_TRUE(readPointFile(path, readPoints, readNormals));
    EXPECT_EQ(readPoints, points);
    EXPECT_EQ(readNormals, normals);

    // No points leave no file, and a write that cannot happen leaves the old one.
    ASSERT_TRUE(writePointFile(path, {}, {}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(writePointFile(pathIn(folder, "missing/b_Result.json"), points, normals));
}

TEST(PointFile, ReadingSkipsWhatIsNoPointAndRefusesWhatIsNoList) {
    const struct {
        const char* name;
        QByteArray text;
        bool read;
        std::size_t points;
    } cases[] = {
        {"mixed", R"([{"Pos": {"x": 1, "y": 2, "z": 3}}, 4, "five", {"Normal": {"z": -1}}])", true, 2},
        {"beyond a float", R"([{"Pos": {"x": 1, "y": 2, "z": 3}}, {"Pos": {"x": 1e39}}, {"Normal": {"z": -1}},
                               {"Pos": {"z": -1e300}}, {"Normal": {"y": 4e38}}])",
         true, 2},
        {"the generator's none", "null\n", true, 0},
        {"an object", R"({"Pos": {}})", false, 0},
        {"broken", "[{", false, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const kit::TempFolder folder;
        const QString path = pathIn(folder, "p.json");
        writeText(path, test.text);
        std::vector<QVector3D> points, normals;
        EXPECT_EQ(readPointFile(path, points, normals), test.read);
        EXPECT_EQ(points.size(), test.points);
        EXPECT_EQ(normals.size(), test.points);
        if (test.points == 2) {
            EXPECT_EQ(points[0], QVector3D(1, 2, 3));
            EXPECT_EQ(normals[0], QVector3D());
            EXPECT_EQ(normals[1], QVector3D(0, 0, -1));
        }
    }
}

}  // namespace
