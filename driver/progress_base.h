#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace qel {

/// Work that tells how far it is. Any thread may report and read.
class ProgressBase {
public:
    /// Which stage reports. The numbers are agreed between the work and whoever listens to it.
    using ProgressType = int;
    using Callback = std::function<void(float percent, ProgressType type, ProgressBase* source)>;

    ProgressBase() = default;
    virtual ~ProgressBase() = default;

    /// Hands base + scale x `percent` to the callback, on this thread and with no lock held; what the callback throws
    /// reaches the caller. The flags ask a display to show the value and to repaint: all reports are passed on alike.
    virtual void setProgressBase(float percent, ProgressType type, bool show = true, bool repaint = true);
    virtual ProgressType getProgressType();
    virtual bool stopCond();

    void setCallProgressBackFunc(Callback callback);

    /// Begins a run: value 0, base 0, scale 1. Reports nothing.
    void progressInit();
    void endProgress();
    /// True between `progressInit` and `endProgress`.
    bool inProgress() const;

    /// Maps the reports that follow into a share of the whole.
    void setBaseValue(float base, float scale);
    /// The last value that was reported, after mapping.
    float getProgress() const;

    /// What is being done, for the user.
    void setInfo(std::string info, std::string detail = {});
    std::string getInfo() const;
    std::string getInfoDetail() const;

    /// A hint for whoever draws the bar.
    void setProgressBarMode(int mode);
    int getProgressBarMode() const;

private:
    struct Status {
        float value = 0;
        float base = 0;
        float scale = 1;
        ProgressType type = 0;
        int barMode = 0;
        bool active = false;
        std::string info;
        std::string detail;
        Callback callback;
    };

    template <class Field>
    Field read(Field Status::*field) const {
        const std::lock_guard lock(progressMutex);
        return progressStatus.*field;
    }

    mutable std::mutex progressMutex;
    Status progressStatus;
};

}  // namespace qel
