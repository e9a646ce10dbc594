#pragma once

#include <list>
#include <memory>

class SingleSliceInfo;
class TriModelBase;

using SliceLayerPtr = std::shared_ptr<SingleSliceInfo>;
/// Lowest first; a layer's position is its `layerIndex`.
using SliceLayerList = std::list<SliceLayerPtr>;
/// Borrowed: the caller keeps the models alive and unchanged for as long as layers may be fetched.
using SliceModelList = std::list<TriModelBase*>;
