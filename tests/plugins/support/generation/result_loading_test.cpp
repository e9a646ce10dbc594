#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "plugins/support/generation/result_loading.h"
#include "tests/kit/temp_folder.h"

namespace {

using supportbay::loadMeshFromName;
using supportbay::TriMeshPtr;

template <class Number>
QByteArray littleEndian(Number value) {
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

/// A binary STL file with `count` in its header and `facets` triangles after it, then `extra` bytes.
QString writeStl(const kit::TempFolder& folder, qint32 count, int facets, int extra) {
    QString path = QString::fromStdString(folder / "result.stl");
    QByteArray bytes = QByteArray(80, '\0') + littleEndian(count);
    for (int i = 0; i < facets; ++i) {
        // Two triangles sharing the edge from (0,0,0) to (1,1,0).
        const float corners[2][9] = {{0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 0, 0, 1, 1, 0, 0, 1, 0}};
        bytes += QByteArray(12, '\0');
        for (float corner : corners[i % 2]) bytes += littleEndian(corner);
        bytes += QByteArray(2, '\0');
    }
    bytes += QByteArray(extra, '\0');
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(ResultLoading, TheFacetCountMustMatchTheFileSizeAndCornersAreMerged) {
    const struct {
        const char* name;
        qint32 count;
        int facets, extra;
        bool read;
        std::size_t vertices, faces;
    } cases[] = {
        {"two facets", 2, 2, 0, true, 4, 2},        {"a byte too many", 2, 2, 1, false, 0, 0},
        {"a facet missing", 2, 1, 0, false, 0, 0},  {"no facets", 0, 0, 7, true, 0, 0},
        {"a negative count", -5, 1, 0, true, 0, 0}, {"shorter than the header", 0, 0, -1, false, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const kit::TempFolder folder;
        QString path = writeStl(folder, test.count, test.facets, std::max(test.extra, 0));
        if (test.extra < 0) QFile(path).resize(60);
        QString error;
        const TriMeshPtr mesh = loadMeshFromName(path, nullptr, &error);
        ASSERT_EQ(bool(mesh), test.read) << error.toStdString();
        if (!mesh) {
            EXPECT_EQ(error, "loadMeshFromName invalid stl");
            continue;
        }
        EXPECT_EQ(mesh->vertices.size(), test.vertices);
        EXPECT_EQ(mesh->faces.size(), test.faces);
    }
}

TEST(ResultLoading, AMissingFileIsNamedInTheError) {
    QString error;
    EXPECT_FALSE(loadMeshFromName("/nonexistent/result.stl", nullptr, &error));
    EXPECT_EQ(error, "loadMeshFromName load error: /nonexistent/result.stl");
}

}  // namespace
