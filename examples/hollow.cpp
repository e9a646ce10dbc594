// Hollows one model, and writes it in the coordinates that it came in.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "driver/thread_pool.h"
#include "foundation/text/number_text.h"
#include "host/hollowing/hollowing_job.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"

namespace {

constexpr const char* kUsage =
    "usage: example_hollow MODEL.stl OUT.stl [--wall 2] [--infill none|cross|hex|square] [--open-bottom] "
    "[--fill-solid] [--precision 0.3] [--threads N]";

struct Options {
    std::string model;
    std::string out;
    HollowingSettings settings;
    /// Of the shared pool; the wall's two workers run beside it.
    unsigned threads = 1;
};

float parseWall(const std::string& value) {
    std::string_view rest = value;
    const auto thickness = takeNumber<float>(rest);
    if (!thickness || !rest.empty()) throw std::runtime_error("bad value for --wall: " + value);
    return *thickness;
}

/// The settings panel offers 0.01 to 0.3; the task clamps what lies outside 0 to 1.
float parsePrecision(const std::string& value) {
    std::string_view rest = value;
    const auto precision = takeNumber<float>(rest);
    if (!precision || !rest.empty() || !(*precision >= 0 && *precision <= 1)) {
        throw std::runtime_error("bad value for --precision: " + value + " (0 to 1)");
    }
    return *precision;
}

unsigned parseThreads(const std::string& value) {
    constexpr unsigned kMostThreads = 256;
    unsigned threads = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
    if (error != std::errc() || end != value.data() + value.size() || threads == 0 || threads > kMostThreads) {
        throw std::runtime_error("bad value for --threads: " + value + " (1 to 256)");
    }
    return threads;
}

InfillKind parseInfill(const std::string& value) {
    using enum InfillKind;
    const std::map<std::string, InfillKind> kinds = {
        {"none", None}, {"cross", Cross}, {"hex", HexColumns}, {"square", SquareColumns}};
    if (!kinds.contains(value)) throw std::runtime_error("bad value for --infill: " + value);
    return kinds.at(value);
}

Options parseOptions(int argc, char** argv) {
    HollowingSettings settings;
    unsigned threads = std::max(std::thread::hardware_concurrency(), 1u);
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--open-bottom") {
            settings.openBottom = true;
        } else if (argument == "--fill-solid") {
            settings.fillSolid = true;
        } else if (argument == "--wall" && i + 1 < argc) {
            settings.wallThickness = parseWall(argv[++i]);
        } else if (argument == "--infill" && i + 1 < argc) {
            settings.infill = parseInfill(argv[++i]);
        } else if (argument == "--precision" && i + 1 < argc) {
            settings.precision = parsePrecision(argv[++i]);
        } else if (argument == "--threads" && i + 1 < argc) {
            threads = parseThreads(argv[++i]);
        } else if (argument.starts_with("--")) {
            throw std::runtime_error("unknown or incomplete option " + argument + "; " + kUsage);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) throw std::runtime_error(kUsage);
    return {paths[0], paths[1], settings, threads};
}

void hollow(const Options& options) {
    // Not through the SDK, which never installs fewer than two threads: one must be possible here.
    qel::ThreadPoolHolder::GetInstance()->init(
        qel::ThreadPoolByStd::Create(nullptr, static_cast<int>(options.threads)));

    ModelBase source;
    const int loaded = STLMeshLoad().load(options.model.c_str(), &source, nullptr, /*process=*/false);
    if (loaded != MeshLoadBase::kSuccess) throw std::runtime_error(loadFailureText(loaded, options.model));

    const auto job = HollowingJob::Create({&source}, options.settings);
    job->digEmpty();
    job->waitForEnd();
    const HollowingOutcome outcome = std::move(job->takeOutcomes().at(0));
    if (!outcome.model) throw std::runtime_error(outcome.message);

    saveStl(options.out, {outcome.model.get()});
    if (!outcome.message.empty()) std::fprintf(stderr, "warning: %s\n", outcome.message.c_str());
    if (outcome.trapsResin) std::fprintf(stderr, "warning: The cavity is closed, and needs a drain hole.\n");
    if (outcome.openEdges > 0) {
        std::fprintf(stderr, "warning: %zu edges are left open where hollowing could not close the surface.\n",
                     outcome.openEdges);
    }
    // The count is of what was found as built: where edges stay open, closing the seams did not close them all.
    if (outcome.wallSeamsMended > 0) {
        std::fprintf(stderr, "note: %zu edges of the wall did not meet as built, and were closed after%s.\n",
                     outcome.wallSeamsMended, outcome.openEdges > 0 ? " but for those left open" : "");
    }
    if (outcome.unsettledPairs > 0) {
        const bool one = outcome.unsettledPairs == 1;
        std::fprintf(stderr, "note: %zu %s of the wall's layers %s still changing when noding %s stopped.\n",
                     outcome.unsettledPairs, one ? "pair" : "pairs", one ? "was" : "were", one ? "it" : "them");
    }
    if (outcome.unsettledFlights > 0) {
        const bool one = outcome.unsettledFlights == 1;
        std::fprintf(stderr,
                     "note: %zu %s of the wall's layers %s still changing when making %s strips again stopped.\n",
                     outcome.unsettledFlights, one ? "run" : "runs", one ? "was" : "were", one ? "its" : "their");
    }
    if (outcome.seamsMended > 0) {
        std::fprintf(stderr,
                     "note: %zu edges where the wall, the infill and the model meet did not meet as built, and were "
                     "closed after%s.\n",
                     outcome.seamsMended, outcome.openEdges > 0 ? " but for those left open" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        hollow(parseOptions(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
