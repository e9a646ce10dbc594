// Writes the hollowing fixtures of the kit, and seeded random turns of them and of given models, as binary STL files,
// for the hand checks of scripts/.
//
//   hollow_shapes OUT_FOLDER [--turns N] [--seed S] [MODEL.stl...]
//
// Writes NAME.stl for each fixture, and NAME_turnK.stl (K from 1 to N) for each fixture and each model; the same seed
// gives the same turns. Exits with 1 and a line on standard error when an argument or a model cannot be used.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kit/hollow_fixtures.h"

namespace {

unsigned parseCount(const std::string& option, const char* text) {
    unsigned value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end) throw std::runtime_error("bad value for " + option + ": " + text);
    return value;
}

void writeTurns(const std::filesystem::path& folder, const std::string& name, const kit::Triangles& triangles,
                unsigned turns, std::mt19937& random) {
    for (unsigned turn = 1; turn <= turns; ++turn) {
        const std::string file = name + "_turn" + std::to_string(turn) + ".stl";
        kit::writeBinaryStl(folder / file, kit::randomlyTurned(triangles, random));
    }
}

void run(int argc, char** argv) {
    std::vector<std::filesystem::path> models;
    std::filesystem::path folder;
    unsigned turns = 0, seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--turns" || argument == "--seed") && i + 1 < argc) {
            (argument == "--turns" ? turns : seed) = parseCount(argument, argv[++i]);
        } else if (argument.starts_with("--")) {
            throw std::runtime_error("unknown or incomplete option " + argument);
        } else if (folder.empty()) {
            folder = argument;
        } else {
            models.emplace_back(argument);
        }
    }
    if (folder.empty())
        throw std::runtime_error("usage: hollow_shapes OUT_FOLDER [--turns N] [--seed S] [MODEL.stl...]");
    std::filesystem::create_directories(folder);

    for (const kit::SupportFixture& fixture : kit::hollowFixtures()) {
        const kit::Triangles triangles = fixture.make();
        kit::writeBinaryStl(folder / (fixture.name + ".stl"), triangles);
        std::mt19937 random = kit::turnsOf(fixture.name, seed);
        writeTurns(folder, fixture.name, triangles, turns, random);
    }
    for (const std::filesystem::path& model : models) {
        const std::string name = model.stem();
        std::mt19937 random = kit::turnsOf(name, seed);
        writeTurns(folder, name, kit::readBinaryStl(model), turns, random);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
