#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/request/slice_settings.h"

class ModelBase;

namespace qel {

class FormatManager;
class FormatSerializerBase;
class ImmediatelySliceProcessor;

/// One request, as the format manager and the serializers see it. It has no lock: it is filled before the work starts.
struct ExtraDataBase {
    ExtraDataBase() = default;
    virtual ~ExtraDataBase() = default;
    ExtraDataBase(const ExtraDataBase&) = delete;
    ExtraDataBase& operator=(const ExtraDataBase&) = delete;

    SliceSettings settings;
    std::vector<ModelBase*> models;  ///< The caller's.
    std::string suffix;
    std::string outPath;
    /// The caller's, or null. Use them through driver/shared_value.h only.
    float* progress = nullptr;
    bool* interrupt = nullptr;

    std::shared_ptr<FormatManager> formatManager;
    std::shared_ptr<ImmediatelySliceProcessor> processor;
    std::shared_ptr<FormatSerializerBase> serializer;
};

/// A request with its own format manager.
struct ExtraData : ExtraDataBase {
    ExtraData();
};

}  // namespace qel
