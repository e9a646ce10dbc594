#pragma once

#include <string>

namespace sp_api {

/// Support generation as one blocking call on files.
class Support_Api {
public:
    /// Prepares the SDK anew: its pools, and the support shapes in `resourceDir` + "/support".
    explicit Support_Api(const std::string& resourceDir);
    virtual ~Support_Api() = default;

    /// Runs `qel::SupportGenerator` with the Pro settings in `settingsJsonPath`, read over `startingSettings`.
    /// False, with the reason on standard output and in `lastError`, unless every result file was written.
    /// `progress` and `interrupt` are neither read nor written.
    bool generatedSupport(const std::string& stlPath, const std::string& settingsJsonPath,
                          const std::string& prevJsonPath, const std::string& resultJsonPath,
                          const std::string& resultStlPath, const std::string& resultSupportPath, float& progress,
                          bool& interrupt, bool autoFlag);

    /// A self-test: an automatic run on "example/model.stl" with "example/settings.json", seen from the current
    /// folder, with the results beside them.
    bool exampleFunction();

    /// Why the latest call returned false.
    const std::string& lastError() const { return error; }

private:
    std::string resourceDir;
    std::string error;
};

}  // namespace sp_api
