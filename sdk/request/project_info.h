#pragma once

#include <memory>
#include <vector>

#include "foundation/rw_mutex.h"

class ModelBase;

namespace qel {

/// The models that a format job writes or has read, in the order of appending. Thread-safe.
/// Only `makeToEmpty` deletes them: they outlive a project that is merely destroyed.
class ProjectInfo : public std::enable_shared_from_this<ProjectInfo> {
public:
    static std::shared_ptr<ProjectInfo> Create() { return std::make_shared<ProjectInfo>(); }

    void appendTempModel(ModelBase* model);
    void appendTempModel(const std::vector<ModelBase*>& models);
    void makeToEmpty();

    std::vector<ModelBase*> models() const;

private:
    mutable RWMutex mutex;
    std::vector<ModelBase*> tempModels;
};

}  // namespace qel
