#include "driver/progress_base.h"

#include <utility>

namespace qel {

void ProgressBase::setProgressBase(float percent, ProgressType type, bool /*show*/, bool /*repaint*/) {
    std::unique_lock lock(progressMutex);
    const float value = progressStatus.base + progressStatus.scale * percent;
    progressStatus.value = value;
    progressStatus.type = type;
    const Callback callback = progressStatus.callback;
    lock.unlock();

    if (callback) callback(value, type, this);
}

void ProgressBase::setCallProgressBackFunc(Callback callback) {
    const std::lock_guard lock(progressMutex);
    progressStatus.callback = std::move(callback);
}

void ProgressBase::progressInit() {
    const std::lock_guard lock(progressMutex);
    progressStatus.value = 0;
    progressStatus.base = 0;
    progressStatus.scale = 1;
    progressStatus.active = true;
}

void ProgressBase::endProgress() {
    const std::lock_guard lock(progressMutex);
    progressStatus.active = false;
}

void ProgressBase::setBaseValue(float base, float scale) {
    const std::lock_guard lock(progressMutex);
    progressStatus.base = base;
    progressStatus.scale = scale;
}

void ProgressBase::setInfo(std::string info, std::string detail) {
    const std::lock_guard lock(progressMutex);
    progressStatus.info = std::move(info);
    progressStatus.detail = std::move(detail);
}

void ProgressBase::setProgressBarMode(int mode) {
    const std::lock_guard lock(progressMutex);
    progressStatus.barMode = mode;
}

bool ProgressBase::stopCond() { return false; }
ProgressBase::ProgressType ProgressBase::getProgressType() { return read(&Status::type); }
bool ProgressBase::inProgress() const { return read(&Status::active); }
float ProgressBase::getProgress() const { return read(&Status::value); }
std::string ProgressBase::getInfo() const { return read(&Status::info); }
std::string ProgressBase::getInfoDetail() const { return read(&Status::detail); }
int ProgressBase::getProgressBarMode() const { return read(&Status::barMode); }

}  // namespace qel
