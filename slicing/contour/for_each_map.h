#pragma once

#include <map>
#include <memory>

class VertexElements;
class VertexForEach;

/// The height buckets of each mesh of a slicing run.
using ForEachMap = std::map<VertexElements*, std::shared_ptr<VertexForEach>>;

/// The arguments with which every cut prepares its mesh.
constexpr int kSliceAxis = 2;
constexpr double kSliceBucketHeight = 0.01;  // mm
