#pragma once

#include <memory>
#include <string>
#include <vector>

class ModelBase;

namespace qel {

/// A model merged with its supports.
struct ExtraModel {
    explicit ExtraModel(ModelBase* merged) : model(merged) {}
    ~ExtraModel();
    ExtraModel(const ExtraModel&) = delete;
    ExtraModel& operator=(const ExtraModel&) = delete;

    bool autoDelete = true;  ///< Whether `model` dies with this object.
    ModelBase* model;
};

/// A set of models that are loaded from files and placed on the platform. For one thread at a time.
class OpModelVec {
public:
    /// Each load adds to the progress, 1 when its files are read in turn and up to 1 when they are read at once, and
    /// stops when the flag is set; see driver/shared_value.h.
    /// Throws `std::runtime_error` when either is null.
    OpModelVec(bool* callerInterrupt, float* callerProgress, bool keep);
    ~OpModelVec() { modelClean(); }
    OpModelVec(const OpModelVec&) = delete;
    OpModelVec& operator=(const OpModelVec&) = delete;

    /// In mm, for later loads.
    void setPlatformInfo(float width, float depth);
    /// A library that reads further formats; see sdk/formats/plugin/format_plugin_base.h.
    void addPlugin(const std::string& path) { pluginPaths.push_back(path); }

    /// Appends the files' models in path order. A matrix is 16 floats, column after column, and leads to coordinates
    /// measured from the platform's corner; it is baked into the vertices. A model without one stays as it was read.
    /// When a file fails, `std::runtime_error` is thrown and nothing is added.
    void loadModels(const std::vector<std::string>& paths, std::vector<const float*> matrices);
    void loadModels(const std::vector<std::string>& paths, const float* matrix);
    void loadModel(const std::string& path, const float* matrix);

    /// Deletes all models.
    void modelClean();

    /// For each model a copy, at its place, that holds its supports and then its own triangles.
    std::vector<std::shared_ptr<ExtraModel>> getEntiretyByExtraModels() const;
    /// Writes these into one binary STL file. Answers 0, or the writer's error code.
    int allSave2Stl(const std::string& path) const;

    std::vector<ModelBase*> models;  ///< Owned by the set.
    const bool keepFlag;

private:
    std::vector<std::string> pluginPaths;
    float* progress;
    bool* interrupt;
    float platformWidth = 0;
    float platformDepth = 0;
};

}  // namespace qel
