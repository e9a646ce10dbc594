// Slices one model, centred on the platform and standing on it, into a slice file or a folder of layer images.
// Ctrl+C cancels.

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/model_base.h"
#include "sdk/master_control.h"
#include "sdk/op_model_vec.h"
#include "sdk/placement_matrix.h"
#include "sdk/slicer.h"

namespace {

constexpr const char* kUsage =
    "usage: example_slice MODEL.stl OUT [--format zvdlp|zvdlpv4|png] [--pixels 3840x2400] [--platform 192x120x250] "
    "[--layer 0.05] [--antialias] [--threads N]";
constexpr unsigned kMostThreads = 1024;
constexpr std::chrono::milliseconds kRedrawInterval{100};

bool interrupt = false;

struct Options {
    std::string model;
    std::string out;
    std::string format;
    unsigned threads = 0;
    qel::SliceSettings settings;
};

/// Reads positive numbers that are joined by "x", one for each target.
template <class... Number>
void readNumbers(const std::string& option, const std::string& value, Number&... targets) {
    const std::string text = value + 'x';
    const char* next = text.data();
    const char* const end = next + text.size();
    const auto read = [&](auto& target) {
        const auto [after, error] = std::from_chars(next, end, target);
        if (error != std::errc() || *after != 'x') return false;
        next = after + 1;
        return target > 0 && std::isfinite(target);
    };
    if (!(read(targets) && ...) || next != end) throw std::runtime_error("bad value for " + option + ": " + value);
}

Options parseOptions(int argc, char** argv) {
    std::map<std::string, std::string> values = {
        {"--format", "zvdlp"},
        {"--pixels", "3840x2400"},
        {"--platform", "192x120x250"},
        {"--layer", "0.05"},
        {"--threads", std::to_string(std::max(std::thread::hardware_concurrency(), 1u))},
    };
    Options options;
    qel::SliceSettings& settings = options.settings;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--antialias") {
            settings.antiAliasing = 1;
        } else if (values.contains(argument) && i + 1 < argc) {
            values[argument] = argv[++i];
        } else if (argument.starts_with("--")) {
            throw std::runtime_error("unknown or incomplete option " + argument + "; " + kUsage);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) throw std::runtime_error(kUsage);

    options.model = paths[0];
    options.out = paths[1];
    options.format = values["--format"];
    const auto read = [&](const std::string& option, auto&... into) { readNumbers(option, values[option], into...); };
    read("--pixels", settings.pixelWidth, settings.pixelHeight);
    read("--platform", settings.platformWidth, settings.platformDepth, settings.maxHeight);
    read("--layer", settings.layerHeight);
    read("--threads", options.threads);
    // Exposure, lift and previews belong to a printer and a resin. This caller knows none, so they are written as 0.
    settings.paramGetter = [](const std::string&, const auto&) {};
    return options;
}

void loadCentred(qel::OpModelVec& set, const std::string& path, float layerHeight) {
    const qel::Matrix4x4 identity;
    set.loadModel(path, identity.m[0]);
    if (set.models.empty()) throw std::runtime_error("cancelled");

    ModelBase& model = *set.models.front();
    if (!std::isfinite(model.size.z)) throw std::runtime_error(path + " has no finite size");
    if (model.size.z < layerHeight / 2) throw std::runtime_error(path + " holds nothing as high as one layer");
    model.translation.x = model.translation.y = 0;
    model.setZDistanceFromPlatform(0);
}

void showProgressUntilEnd(qel::Slicer& slicer, const float& progress) {
    if (!isatty(STDERR_FILENO)) return;
    const auto end = slicer.getFuture();
    // Each line is cleared to its end, since the terminal may have echoed a key such as ^C into it.
    constexpr const char* kClearToEnd = "\033[K";
    while (end.wait_for(kRedrawInterval) != std::future_status::ready) {
        std::fprintf(stderr, "\rslicing %3.0f %%%s", 100 * qel::loadShared(progress), kClearToEnd);
    }
    std::fprintf(stderr, "\r%s", kClearToEnd);
}

void slice(const Options& options) {
    qel::MasterControl::GetInstance()->initThreadCount(std::min(options.threads, kMostThreads));

    float loadProgress = 0;
    qel::OpModelVec set(&interrupt, &loadProgress, /*keep=*/false);
    loadCentred(set, options.model, options.settings.layerHeight);

    float progress = 0;
    const auto slicer = qel::Slicer::Create();
    if (!slicer->execture(options.settings, set.models, options.format, options.out, progress, interrupt)) {
        throw std::runtime_error("unknown format " + options.format);
    }
    showProgressUntilEnd(*slicer, progress);
    if (slicer->waitForEnd() != qel::Slicer::TaskState::Finished) {
        throw std::runtime_error("cannot write " + options.out + ": " + slicer->taskMessage());
    }
}

/// The SDK sets `interrupt` on a failure too, so it does not tell who stopped the job.
bool cancelledByUser = false;

void cancel(int) {
    qel::setFlag(&cancelledByUser);
    qel::setFlag(&interrupt);
}

/// Without restarting what the signal broke into, so that a call that waits, such as opening a pipe, ends too.
void onSignal(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    onSignal(SIGINT, cancel);
    onSignal(SIGTERM, cancel);
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes then fails the write, as a full disk does
    try {
        slice(parseOptions(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", qel::loadShared(cancelledByUser) ? "cancelled" : error.what());
        return 1;
    }
}
