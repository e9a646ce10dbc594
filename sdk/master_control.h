#pragma once

#include <string>

namespace qel {

/// Prepares the process for the SDK, before any other call.
class MasterControl {
public:
    static MasterControl* GetInstance();

    /// Installs the shared pool and the codecs' pool, each with that many threads and at least two.
    void initThreadCount(unsigned count);
    /// Loads the shapes that supports are made of, from `dir` + "/support".
    void initResource(const std::string& dir);
};

}  // namespace qel
