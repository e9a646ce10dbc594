#include "sdk/request/project_info.h"

#include "model/model_base.h"

namespace qel {

void ProjectInfo::appendTempModel(ModelBase* model) {
    const RWMutex::WriteMutex lock(mutex);
    tempModels.push_back(model);
}

void ProjectInfo::appendTempModel(const std::vector<ModelBase*>& models) {
    const RWMutex::WriteMutex lock(mutex);
    tempModels.insert(tempModels.end(), models.begin(), models.end());
}

void ProjectInfo::makeToEmpty() {
    const RWMutex::WriteMutex lock(mutex);
    for (ModelBase* model : tempModels) delete model;
    tempModels.clear();
}

std::vector<ModelBase*> ProjectInfo::models() const {
    const RWMutex::ReadMutex lock(mutex);
    return tempModels;
}

}  // namespace qel
