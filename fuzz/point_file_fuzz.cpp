// A support-point file, read by both of its readers: the support run's and the support mode's. What each reads is
// written back and read again, and must come back the same.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/files/plain_files.h"
#include "fuzz/kit/input_file.h"
#include "fuzz/kit/qt_target.h"
#include "plugins/support/cache/point_file.h"
#include "support/job/point_file.h"

namespace {

using supportbay::readPointFile;
using supportbay::writePointFile;

bool same(const SaveJsonDataStruct& a, const SaveJsonDataStruct& b) {
    return a.mPos == b.mPos && a.mNormal == b.mNormal && a.mUpThick == b.mUpThick && a.mOuterMask == b.mOuterMask &&
           a.succssFlag == b.succssFlag;
}

bool same(const std::vector<SaveJsonDataStruct>& a, const std::vector<SaveJsonDataStruct>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) { return same(x, y); });
}

void readAsSupportRun(const std::string& text, const std::string& output) {
    SupportPoints points;
    if (!parseSupportPoints(text, points)) return;
    saveSupportPoints(output, points);

    SupportPoints again;
    const auto written = qel::readWholeFile(output);
    if (!written || !parseSupportPoints(*written, again)) std::abort();
    if (!same(points.manual, again.manual) || !same(points.automatic, again.automatic)) std::abort();
}

bool isFinite(const QVector3D& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

void readAsSupportMode(const std::string& input, const std::string& output) {
    std::vector<QVector3D> points, normals;
    if (!readPointFile(QString::fromStdString(input), points, normals)) return;
    if (points.size() != normals.size()) std::abort();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isFinite(points[i]) || !isFinite(normals[i])) std::abort();  // no support can stand there
    }

    const QString written = QString::fromStdString(output);
    if (!writePointFile(written, points, normals)) std::abort();
    std::vector<QVector3D> pointsAgain, normalsAgain;
    if (!points.empty() && !readPointFile(written, pointsAgain, normalsAgain)) std::abort();
    if (pointsAgain != points || normalsAgain != normals) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceQt();
    const std::string input = fuzz::inputFile({data, size}, "points.json");
    const std::string output = fuzz::scratchPath("points-again.json");
    readAsSupportRun(std::string(reinterpret_cast<const char*>(data), size), output);
    readAsSupportMode(input, output);
    return 0;
}
