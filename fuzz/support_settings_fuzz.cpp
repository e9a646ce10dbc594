// The support settings file, as the support run reads it: read over the starting values, handed to the generator's
// parameters, written back and read again. Reading keeps numbers to float precision, so a value that the file lacks
// changes once; after that, what is written must read back unchanged.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "foundation/files/plain_files.h"
#include "fuzz/kit/input_file.h"
#include "support/job/settings/support_settings.h"
#include "support_api/starting_settings.h"

namespace {

template <class Settings>
void readAndUse(Settings settings, const std::string& input, const std::string& output) {
    try {
        settings.readSupportSettingFromJson(input);
    } catch (const std::exception&) {
        return;  // refused, as it should be, with a reason
    }
    settings.updataSetting();
    settings.saveSupportSeting2Json(output);
    settings.readSupportSettingFromJson(output);
    settings.saveSupportSeting2Json(output);
    const auto written = qel::readWholeFile(output);

    settings.readSupportSettingFromJson(output);
    settings.saveSupportSeting2Json(output);
    if (written != qel::readWholeFile(output)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::inputFile({data, size}, "Temp.json");
    const std::string output = fuzz::scratchPath("Temp-again.json");
    readAndUse(sp_api::startingSettings(), input, output);
    readAndUse(qel::VersionBasic::SupportSettings(), input, output);
    return 0;
}
