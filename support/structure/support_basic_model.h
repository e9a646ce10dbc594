#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class ModelBase;

/// The process-wide store of the reference meshes that support elements are made from. Thread-safe.
///
/// Those that we ship are closed, face outwards and fill the cube from -0.5 to 0.5, with their axis along z.
/// All have one cross-section throughout but "Sphere", and "Cone", whose top is half as wide as its bottom.
class SupportBasicModel {
public:
    static std::shared_ptr<SupportBasicModel> GetInstance();

    /// Replaces all meshes by the STL files in `folder`. A file that is missing, unreadable or empty is reported on
    /// standard output and leaves its shapes without a mesh; the answer is then false.
    bool init(const std::string& folder);

    /// Null for a shape without a mesh, which "Pyramid" always is. The mesh outlasts a later `init` while it is held.
    std::shared_ptr<const ModelBase> getModel(const std::string& shapeName) const;

private:
    using Meshes = std::unordered_map<std::string, std::shared_ptr<const ModelBase>>;

    mutable std::mutex mutex;
    Meshes meshes;
};
