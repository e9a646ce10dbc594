// Feeds every saved case of one fuzz target to its entry, so that findings stay mended in builds without libFuzzer.
// A case fails by what the entry reports (a crash, a sanitizer's report, an exception), or by an answer other than 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> savedCases() {
    std::vector<std::filesystem::path> cases;
    for (const auto& entry : std::filesystem::directory_iterator(VESTA_FUZZ_CASES)) {
        if (entry.is_regular_file()) cases.push_back(entry.path());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

/// The file name with whatever is not a letter or a digit turned into '_', as test names must be.
std::string testName(const testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

class SavedCase : public testing::TestWithParam<std::filesystem::path> {};

TEST(SavedCases, AreThere) { EXPECT_FALSE(savedCases().empty()) << "no case in " << VESTA_FUZZ_CASES; }

TEST_P(SavedCase, IsReadWithoutFault) {
    std::ifstream file(GetParam(), std::ios::binary);
    ASSERT_TRUE(file) << GetParam();
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, SavedCase, testing::ValuesIn(savedCases()), testName);

}  // namespace
