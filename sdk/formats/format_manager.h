#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/formats/format_serializer_base.h"

namespace qel {

class FormatPluginFormatSerializer;

/// Lower-cases the ASCII letters.
void suffixToLower(std::string& suffix);

/// Finds the serializer for a file by its suffix, and loads lists of model files. For one thread at a time.
class FormatManager {
public:
    using Factory = std::function<std::shared_ptr<FormatSerializerBase>(ExtraDataBase*)>;
    using Paths = std::vector<std::string>;
    using Tasks = std::vector<std::shared_ptr<TaskBase>>;

    /// `request` is handed to every serializer, and must outlive the manager's use.
    explicit FormatManager(ExtraDataBase* request) : extraData(request) {}
    static std::shared_ptr<FormatManager> Create(ExtraDataBase* request);

    /// The factory of a built-in format, in any letter case; empty for every other suffix.
    static Factory SerializerCreate(std::string suffix);

    /// Loads a format plug-in, once for each path. Throws `std::runtime_error` when it is no library.
    void addPlugin(const std::string& path);
    /// For an existing file; a built-in format wins over a plug-in. Empty when nothing reads that suffix.
    std::shared_ptr<FormatSerializerBase> serializerGet(const std::string& path);
    /// Throws `std::runtime_error` at the first file that does not open or has no serializer.
    void checkFile(const Paths& paths);

    /// Appends the files' models to the project in path order, and adds `weight` to `*progress`. With three pool
    /// threads or more the files are read at once. The first file that fails sets `*cancel` and raises
    /// `std::runtime_error`; what was read stays in the project. Both pointers may be null.
    void loadFile(const Paths& paths, bool* cancel, float* progress, float weight);

    /// The caller owns the models unless it calls `end`.
    std::vector<ModelBase*> getModels() const { return project->models(); }
    /// For each of `getModels`, the position of its file in the list that it was loaded with.
    const std::vector<std::size_t>& getModelSources() const { return modelSources; }
    /// Deletes the project's models.
    void end();

    // The steps of `loadFile`.

    void initSerializerFlag(const Paths& paths, bool* /*cancel*/, float* /*progress*/, float weight);
    /// File `index` has failed: these stop the load and throw, unless `errorDealMode` says to go on.
    void singleErrorDeal(bool* cancel, const Paths& paths, int index) const;
    void multiErrorDeal(bool* cancel, Paths& paths, Tasks& tasks, int index) const;
    /// Withdraws the tasks that have not started, drops them and their paths, and cancels and awaits the others.
    static void multiErrorDealSub(bool* cancel, Paths& paths, Tasks& tasks);

    /// False from `loadFile` until `end`.
    std::atomic<bool> endFlag = true;
    /// When not 0, files that fail are skipped.
    int errorDealMode = 0;

private:
    /// One for each file of a load.
    using Projects = std::vector<std::shared_ptr<ProjectInfo>>;

    std::shared_ptr<FormatSerializerBase> readerOf(const std::string& path);
    void loadInTurn(const Paths& paths, const Projects& targets, bool* cancel, float* progress, float weight);
    void loadAtOnce(Paths paths, const Projects& targets, bool* cancel, float* progress, float weight);
    void adoptModels(const Projects& loaded);

    ExtraDataBase* extraData;
    std::unordered_map<std::string, std::shared_ptr<FormatSerializerBase>> serializerMap;
    std::shared_ptr<ProjectInfo> project = ProjectInfo::Create();
    std::vector<std::size_t> modelSources;
    std::unordered_map<std::string, std::shared_ptr<FormatPluginFormatSerializer>> pluginMap;
};

}  // namespace qel
