#pragma once

#include <cstdint>
#include <span>

/// One step of mirroring a layer image. Other values change nothing.
enum class SliceMirrorTypeParam : std::int32_t {
    MirrorX = 0,  ///< left and right change places
    MirrorY = 1,  ///< top and bottom change places
    Reverse = 2,  ///< both
};

/// What a list of mirror steps comes to. The steps commute and undo themselves, so the same map leads there and back.
struct SliceMirror {
    bool flipsColumns = false;
    bool flipsRows = false;

    constexpr SliceMirror() = default;
    constexpr explicit SliceMirror(std::span<const SliceMirrorTypeParam> steps) {
        using enum SliceMirrorTypeParam;
        for (const SliceMirrorTypeParam step : steps) {
            if (step == MirrorX || step == Reverse) flipsColumns = !flipsColumns;
            if (step == MirrorY || step == Reverse) flipsRows = !flipsRows;
        }
    }

    constexpr int column(int index, int width) const { return flipsColumns ? width - 1 - index : index; }
    constexpr int row(int index, int height) const { return flipsRows ? height - 1 - index : index; }
};
