#include "sdk/master_control.h"

#include <algorithm>

#include "driver/thread_pool.h"
#include "sdk/formats/serializer_base.h"
#include "support/structure/support_basic_model.h"

namespace qel {

MasterControl* MasterControl::GetInstance() {
    static MasterControl instance;
    return &instance;
}

void MasterControl::initThreadCount(unsigned count) {
    const int threads = std::max(static_cast<int>(count), 2);
    ThreadPoolHolder::GetInstance()->init(ThreadPoolByStd::Create(nullptr, threads));
    SerializerBase::PoolInit(threads);
}

void MasterControl::initResource(const std::string& dir) { SupportBasicModel::GetInstance()->init(dir + "/support"); }

}  // namespace qel
