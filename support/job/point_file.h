#pragma once

#include <string>
#include <vector>

#include "support/points/detection_records.h"

/// One point of a support-point file, in the centred model's coordinates.
struct SaveJsonDataStruct : DetermResultSupPnt {
    bool succssFlag = false;  ///< a support could be placed there
};

/// The conversions carry only what the file does. Detected points count as placed.
std::vector<SaveJsonDataStruct> deterResultSupPntVec2Save(const std::vector<DetermResultSupPnt>& points);
std::vector<DetermResultSupPnt> save2DeterResultSupPntVec(const std::vector<SaveJsonDataStruct>& records);

/// What a support-point file holds.
struct SupportPoints {
    std::vector<SaveJsonDataStruct> manual;
    std::vector<SaveJsonDataStruct> automatic;
};

/// Replaces `points` by those in `text`. An element that is malformed, has no position or holds a number beyond the
/// range of a float is logged and dropped; a zero normal becomes straight down. False, with a log line and `points` as
/// they were, when `text` is neither a JSON array nor null.
bool parseSupportPoints(const std::string& text, SupportPoints& points, bool withSuccessFlag = true);

/// Writes the manual points and then the automatic ones; with `append`, after those that the file holds.
/// Throws a `std::exception` that says why, and keeps the earlier file, when it cannot.
void saveSupportPoints(const std::string& path, const SupportPoints& points, bool append = false);
