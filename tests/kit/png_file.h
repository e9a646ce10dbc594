#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

namespace kit {

/// The pixels of a file that is expected to be in `format`; none when it cannot be read.
inline std::vector<unsigned char> readPng(const std::string& path, png_uint_32 format = PNG_FORMAT_GRAY) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    EXPECT_EQ(image.format, format);
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return pixels;
}

}  // namespace kit
