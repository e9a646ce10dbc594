#pragma once

#include <string>
#include <vector>

class ModelBase;
class TriModelBase;
namespace qel {
class ProgressBase;
}

/// Reads and writes one kind of mesh file. No other thread may use the models meanwhile.
class MeshLoadBase {
public:
    static constexpr int kSuccess = 0;
    /// The bytes were read, and are wrong.
    static constexpr int kBadData = -10084;
    static constexpr int kCannotWrite = -10085;
    /// The bytes cannot be read: there is no such file, it is no regular file, or a read failed.
    static constexpr int kCannotOpen = -10086;

    /// Adds the file's triangles to `model` and names it after `path`; `process` then centres it
    /// (`proceseModelAfterLoad`). `progress` may be null; a report that throws ends the load. A pipe or a device is
    /// refused before it is opened. After a failure the model may hold a part of the file.
    virtual int load(const char* path, TriModelBase* model, qel::ProgressBase* progress, bool process) = 0;
    /// Writes all models into one file, creating its folder. After a failure an earlier file is still there.
    virtual int save(const char* path, const std::vector<ModelBase*>& models) = 0;

    std::string loaderName;

protected:
    ~MeshLoadBase() = default;
};

/// What a failed `load` of `path` tells a person: that it "cannot be read", with the reason when it can be told, or
/// that it "is damaged or is not an STL file".
std::string loadFailureText(int result, const std::string& path);

/// Writes as `STLMeshLoad::save` does, and throws `std::runtime_error` "cannot write PATH: REASON" when it cannot.
void saveStl(const std::string& path, const std::vector<ModelBase*>& models);

/// Reads text and binary STL, dropping triangles with a NaN coordinate, and writes binary STL.
/// Live faces are written moved by translation and lift; rotation and scale are not applied.
class STLMeshLoad final : public MeshLoadBase {
public:
    STLMeshLoad() { loaderName = "STL"; }

    int load(const char* path, TriModelBase* model, qel::ProgressBase* progress, bool process) override;
    int save(const char* path, const std::vector<ModelBase*>& models) override { return svaeModel(path, models); }
    int svaeModel(const char* path, const std::vector<ModelBase*>& models);
};
