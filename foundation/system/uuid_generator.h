#pragma once

#include <string>

class UUIDGenerator {
public:
    /// A random UUID of version 4, in 36 lower-case characters. Throws when the system gives no random bytes.
    static std::string Generate();
};
