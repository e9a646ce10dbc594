#include "support/job/point_file.h"

#include <stdexcept>

#include "foundation/diagnostics.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_system.h"
#include "support/job/json_file.h"

namespace {

DetermResultSupPnt storedPartOf(const DetermResultSupPnt& point) {
    return {.mPos = point.mPos, .mNormal = point.mNormal, .mUpThick = point.mUpThick, .mOuterMask = point.mOuterMask};
}

// A null value converts to zero or false, which is what a missing key stands for.
FVector3D readVector(const Json::Value& object) {
    const auto component = [&](const char* key) { return floatOf(memberOrLog(object, key, key)); };
    return {component("x"), component("y"), component("z")};
}

void readElement(const Json::Value& element, bool withSuccessFlag, SupportPoints& points) {
    const bool automatic = memberOrLog(element, "isAutoFlag", "isAutoFlag").asBool();
    const Json::Value& normal = memberOrLog(element, "Normal", "jNormal");
    const Json::Value& position = memberOrLog(element, "Pos", "jPos");

    SaveJsonDataStruct record;
    record.mNormal = readVector(normal);
    record.mPos = readVector(position);
    record.mUpThick = floatOf(memberOrLog(element, "upThick", "value.mUpThick"));
    record.mOuterMask = memberOrLog(element, "outerMask", "value.mOuterMask").asInt();
    if (withSuccessFlag) record.succssFlag = memberOrLog(element, "successFlag", "value.succssFlag").asBool();

    if (position.isNull()) return;
    if (record.mNormal.normalized() == FVector3D()) record.mNormal = {0, 0, -1};
    (automatic ? points.automatic : points.manual).push_back(record);
}

Json::Value vectorValue(const FVector3D& v) {
    Json::Value object;
    object["x"] = double{v.x};
    object["y"] = double{v.y};
    object["z"] = double{v.z};
    return object;
}

void appendElements(const std::vector<SaveJsonDataStruct>& records, bool automatic, Json::Value& root) {
    for (const SaveJsonDataStruct& record : records) {
        Json::Value& element = root.append(Json::Value());
        element["Pos"] = vectorValue(record.mPos);
        element["Normal"] = vectorValue(record.mNormal);
        element["outerMask"] = record.mOuterMask;
        element["upThick"] = double{record.mUpThick};
        element["successFlag"] = record.succssFlag;
        element["isAutoFlag"] = automatic;
    }
}

}  // namespace

std::vector<SaveJsonDataStruct> deterResultSupPntVec2Save(const std::vector<DetermResultSupPnt>& points) {
    std::vector<SaveJsonDataStruct> records;
    records.reserve(points.size());
    for (const DetermResultSupPnt& point : points) records.push_back({storedPartOf(point), /*succssFlag=*/true});
    return records;
}

std::vector<DetermResultSupPnt> save2DeterResultSupPntVec(const std::vector<SaveJsonDataStruct>& records) {
    std::vector<DetermResultSupPnt> points;
    points.reserve(records.size());
    for (const SaveJsonDataStruct& record : records) points.push_back(storedPartOf(record));
    return points;
}

bool parseSupportPoints(const std::string& text, SupportPoints& points, bool withSuccessFlag) {
    const auto root = parseJson(text);
    if (!root || !(root->isArray() || root->isNull())) {
        printLine("json error content:" + text);
        return false;
    }
    points = {};
    for (const Json::Value& element : *root) {
        try {
            readElement(element, withSuccessFlag, points);
        } catch (const std::exception& error) {
            logUnusableJson(error.what(), element);
        }
    }
    return true;
}

void saveSupportPoints(const std::string& path, const SupportPoints& points, bool append) {
    Json::Value root = append ? getFileJsonValue(path) : Json::Value();
    appendElements(points.manual, /*automatic=*/false, root);
    appendElements(points.automatic, /*automatic=*/true, root);
    printLine("reeultJsonPath = " + path);
    qel::FileSystem::IfDirNotExistCreate(path);
    writeFileOrThrow(path, Json::StyledWriter().write(root));
}
