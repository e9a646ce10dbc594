#include <QDir>
#include <QQuickItem>

#include "examples/stand_in/stand_in_printer.h"
#include "host/network/printer_network.h"
#include "host/scene/model_n.h"
#include "host/scene/space_manager.h"
#include "host/settings/preferences.h"
#include "tests/app/window_driver.h"
#include "tests/host/sliced_file.h"
#include "tests/kit/layer_islands.h"
#include "tests/kit/qt/private_network.h"
#include "tests/kit/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using orbit_kernel::modelns;

constexpr float kRadius = 10;  // mm
constexpr float kWall = 2;     // mm
constexpr float kHole = 3;     // mm, the drain hole's diameter
constexpr float kDrop = 3;     // mm, the radius of a ball that hangs beside
constexpr float kMargin = 1;   // mm of dark platform round the print in the windows below

/// The pixels of a window of a layer's image: row after row, lit or not.
struct LayerWindow {
    int left = 0, top = 0, columns = 0, rows = 0;
    std::vector<unsigned char> lit;
    int litOutside = 0;  ///< pixels lit beyond the window

    bool at(int column, int row) const { return lit[std::size_t(row) * columns + column] != 0; }
};

/// Draws the runs of one layer into the window, counting what falls outside it; any grey above black is lit.
LayerWindow drawWindow(const kit::SlicedFile& file, int layer, int left, int top, int columns, int rows) {
    LayerWindow window{left, top, columns, rows, std::vector<unsigned char>(std::size_t(columns) * rows)};
    const printer::Bytes code = file.items.bytes(kit::SlicedFile::Item::LayerData, layer);
    const std::size_t width = file.info.resolutionX;
    std::size_t position = 0;
    printer::forEachGreyRun(code, [&](int grey, std::size_t length) {
        const std::size_t end = position + length;
        if (grey != 0) {
            for (std::size_t p = position; p < end;) {
                const std::size_t row = p / width, rowEnd = std::min(end, (row + 1) * width);
                for (std::size_t q = p; q < rowEnd; ++q) {
                    const int column = int(q % width) - left, inRow = int(row) - top;
                    if (column >= 0 && column < columns && inRow >= 0 && inRow < rows) {
                        window.lit[std::size_t(inRow) * columns + column] = 1;
                    } else {
                        ++window.litOutside;
                    }
                }
                p = rowEnd;
            }
        }
        position = end;
    });
    return window;
}

/// Whether dark pixels lead from `start` (column and row of a window) in `layer` to the outside: the edge of a
/// window, or beyond the last layer. Four neighbours in a layer, and the same pixel in the layers above and below.
bool reachesOutside(const std::vector<LayerWindow>& layers, int startLayer, QPoint start) {
    const int columns = layers[0].columns, rows = layers[0].rows;
    const std::size_t size = std::size_t(columns) * rows;
    std::vector<bool> seen(size * layers.size());
    std::vector<std::size_t> front = {startLayer * size + std::size_t(start.y()) * columns + start.x()};
    seen[front[0]] = true;
    while (!front.empty()) {
        const std::size_t i = front.back();
        front.pop_back();
        const int column = int(i % columns), row = int(i / columns % rows), layer = int(i / size);
        if (column == 0 || row == 0 || column + 1 == columns || row + 1 == rows || layer + 1 == int(layers.size())) {
            return true;
        }
        const auto visit = [&](std::size_t next, int inLayer, int x, int y) {
            if (seen[next] || layers[inLayer].at(x, y)) return;
            seen[next] = true;
            front.push_back(next);
        };
        visit(i - 1, layer, column - 1, row);
        visit(i + 1, layer, column + 1, row);
        visit(i - columns, layer, column, row - 1);
        visit(i + columns, layer, column, row + 1);
        if (layer > 0) visit(i - size, layer - 1, column, row);
        visit(i + size, layer + 1, column, row);
    }
    return false;
}

/// From a closed model to a print on a printer on this machine, every step through the window.
class WholeRoad : public kit::WindowTest {
protected:
    QString firstPrinter() const override { return "T406"; }

    /// Column and row of the platform's pixel under a point of the scene.
    static QPoint pixelOf(const kit::SlicedFile& file, QPointF mm) {
        const double pitchX = file.info.platformWidth / file.info.resolutionX;
        const double pitchY = file.info.platformDepth / file.info.resolutionY;
        return {int(std::floor((mm.x() + file.info.platformWidth / 2) / pitchX)),
                int(std::floor((file.info.platformDepth / 2 - mm.y()) / pitchY))};
    }

    const QString copies = home / "copies";
};

TEST_F(WholeRoad, AHollowDrilledSupportedBallIsSlicedSentAndPrinted) {
    const kit::FixedPortsLock ports;
    const kit::TempFolder printerFolder;
    StandInPrinter printer({.port = 0, .saveDir = printerFolder.path().c_str(), .password = "road"});
    ASSERT_TRUE(QDir().mkpath(copies));
    orbit_kernel::Preferences::instance().setProperty("exportSlicePath", copies);

    // A drop hangs beside the ball, above the platform: without supports, its first layer would float.
    openModel(stlFile("ball.stl",
                      kit::joined(kit::sphere({0, 0, 0}, kRadius, 64), kit::sphere({kRadius + 4, 0, -2}, kDrop, 32))));
    click("tool_hollow");
    enter("hollowWall", QString::number(kWall));
    click("hollowStart");
    waitForJobs();
    EXPECT_THAT(acceptMessage().toStdString(), testing::HasSubstr("\"Hole\""));  // the cavity is closed
    screenshot("road_hollowed");

    const hostmesh::Box ball = modelns().at(0)->globalSpaceBox();
    const QVector3D top(ball.min.x() + kRadius, ball.center().y(), ball.max.z());
    click("tool_hole");
    enter("holeDiameter", QString::number(kHole));
    clickAt(pointOf(top));
    waitForJobs();
    screenshot("road_drilled");
    press(Qt::Key_Escape);

    clickThrough({"next", "parametersNext"});
    clickThrough({"supportEdit", "supportAll"});
    waitForJobs();
    ASSERT_EQ(modelns().size(), 1);
    ASSERT_EQ(modelns()[0]->objectName(), "sup_ball.stl");
    screenshot("road_supported");

    click("next");
    click("layoutStart");
    waitForJobs();
    screenshot("road_laid_out");
    const hostmesh::Box print = modelns().at(0)->globalSpaceBox();
    click("next");

    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_TRUE(printer.answerDiscovery());
    orbit_kernel::PrinterNetwork::instance().setPort(printer.port());
    click("sendToPrinter");
    if (isShown("messageText")) click("dialogCancel");  // nothing to save
    ASSERT_TRUE(kit::runUntil([&] { return textOf("deviceState0") == "Password required"; }));
    enter("password0", "road");
    click("deviceCheck0");
    enter("sliceName", "road");
    clickThrough({"saveCopy", "sendOk"});
    ASSERT_TRUE(kit::runUntil([&] { return textOf("deviceState0") == "Send Complete"; }, 120s));
    waitForJobs();
    screenshot("road_sent");
    press(Qt::Key_Escape);  // the note that the copy is saved
    const std::string sliced = kit::readFile((copies + "/road.zvdlp").toStdString());
    ASSERT_FALSE(sliced.empty());
    EXPECT_TRUE(kit::readFile(printerFolder / "road.zvdlp") == sliced);

    clickThrough({"sendCancel", "step0", "printControl", "startPrint0"});
    EXPECT_TRUE(kit::runUntil([&] { return textOf("deviceState0") == "Printing"; }));
    EXPECT_EQ(printer.status().printStatus, PrintStatusPara::Processing);
    screenshot("road_printing");
    clickThrough({"stopPrint0", "dialogAccept"});
    EXPECT_TRUE(kit::runUntil([&] { return textOf("deviceState0") == "Stopped"; }));

    // Every layer stands on the one below, within the print and the margin round it.
    const kit::SlicedFile file(copies + "/road.zvdlp");
    const QPoint corner = pixelOf(file, {print.min.x() - kMargin, print.max.y() + kMargin});
    const QPoint far = pixelOf(file, {print.max.x() + kMargin, print.min.y() - kMargin});
    const int columns = far.x() - corner.x() + 1, rows = far.y() - corner.y() + 1;
    const auto layerCount = int(file.info.layerCount);
    ASSERT_GE(layerCount, int(print.max.z() / file.info.layerHeight));
    std::vector<LayerWindow> layers;
    const double voxel = file.info.platformWidth / file.info.resolutionX * file.info.platformDepth /
                         file.info.resolutionY * file.info.layerHeight;
    kit::LayerIslands islands(columns, rows, voxel, /*limit=*/0, /*full=*/1);  // no speck at all
    for (int layer = 0; layer < layerCount; ++layer) {
        layers.push_back(drawWindow(file, layer, corner.x(), corner.y(), columns, rows));
        EXPECT_EQ(layers.back().litOutside, 0) << "layer " << layer;
        islands.add(layers.back().lit);
    }
    for (const kit::Island& island : islands.islands()) {
        ADD_FAILURE() << island.text() << " of the window from pixel " << corner.x() << ", " << corner.y();
    }

    // The middle of the ball is dark and joined to the outside, through the hole in the top and no other way.
    const auto layerAt = [&](float z) { return std::min(layerCount - 1, int(z / file.info.layerHeight)); };
    const int middleLayer = layerAt(print.max.z() - kRadius);
    const LayerWindow& wall = layers[layerAt(print.max.z() - kWall / 2)];
    const QPoint middle = pixelOf(file, file.layer(layerAt(print.max.z() - kWall / 2)).centre) - corner;
    ASSERT_FALSE(layers[middleLayer].at(middle.x(), middle.y()));
    EXPECT_TRUE(reachesOutside(layers, middleLayer, middle));
    EXPECT_FALSE(wall.at(middle.x(), middle.y()));  // the hole
    const int ring = int(std::ceil((kHole / 2 + kWall) / (file.info.platformWidth / file.info.resolutionX)));
    EXPECT_TRUE(wall.at(middle.x() + ring, middle.y()) && wall.at(middle.x() - ring, middle.y()));
    // Plugged, the hole closes the cavity.
    const int plug = int(std::ceil((kHole / 2 + kMargin) / (file.info.platformWidth / file.info.resolutionX)));
    for (int layer = layerAt(print.max.z() - kWall - kMargin); layer < layerCount; ++layer) {
        for (int dy = -plug; dy <= plug; ++dy) {
            for (int dx = -plug; dx <= plug; ++dx) {
                if (dx * dx + dy * dy <= plug * plug)
                    layers[layer].lit[(middle.y() + dy) * columns + middle.x() + dx] = 1;
            }
        }
    }
    EXPECT_FALSE(reachesOutside(layers, middleLayer, middle));
}

}  // namespace
