#pragma once

#include <string>

/// Has what was written last through a power cut: the operating system does it, unless a stand-in has been put in its
/// place, as a test does to watch the calls. Any thread may sync; `install` only while no file is being written.
class FileSync {
public:
    virtual ~FileSync() = default;

    /// Has the device hold all that was written through `descriptor`, an open file. False when it could not.
    virtual bool syncFile(int descriptor) = 0;
    /// Has the device start taking what was written through `descriptor` so far, without waiting for it, so that a
    /// later `syncFile` has less to wait for. Promises nothing.
    virtual void startSync(int descriptor);
    /// Has the device hold the entries of `folder`, as a rename left them; "" is the working folder.
    virtual bool syncFolder(const std::string& folder) = 0;

    /// The one in place.
    static FileSync& current();
    /// Puts `standIn` in place, or the operating system's for null, and answers the one that it replaces.
    /// `standIn` must outlive its time in place.
    static FileSync* install(FileSync* standIn);
};
