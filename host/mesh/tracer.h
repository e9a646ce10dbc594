#pragma once

namespace hostcore {

/// Follows a long operation on a mesh, from the thread that does it.
class Tracer {
public:
    virtual ~Tracer() = default;

    /// `fraction` runs from 0 to 1.
    virtual void progress(float fraction) = 0;
    /// The operation should give up.
    virtual bool interrupt() = 0;
    virtual void failed(const char* message) = 0;
};

}  // namespace hostcore
