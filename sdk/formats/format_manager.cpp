#include "sdk/formats/format_manager.h"

#include <algorithm>

#include "driver/shared_value.h"
#include "driver/thread_pool.h"
#include "foundation/files/file_system.h"
#include "foundation/files/plain_files.h"
#include "sdk/formats/plugin/format_plugin_format_serializer.h"
#include "sdk/request/sdk_error.h"

namespace qel {
namespace {

constexpr int kFewestThreadsToLoadAtOnce = 3;

std::runtime_error loadError(const std::string& path) { return sdkError("file load error : " + path, "FormatManager"); }

}  // namespace

void suffixToLower(std::string& suffix) {
    for (char& letter : suffix) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
}

std::shared_ptr<FormatManager> FormatManager::Create(ExtraDataBase* request) {
    return std::make_shared<FormatManager>(request);
}

void FormatManager::addPlugin(const std::string& path) {
    if (!pluginMap.contains(path)) pluginMap.emplace(path, FormatPluginFormatSerializer::Create(path, extraData));
}

std::shared_ptr<FormatSerializerBase> FormatManager::serializerGet(const std::string& path) {
    std::string suffix = FileSystem::GetSuffix(path);
    suffixToLower(suffix);
    if (const auto made = serializerMap.find(suffix); made != serializerMap.end()) return made->second;
    if (const Factory create = SerializerCreate(suffix)) {
        return serializerMap.emplace(suffix, create(extraData)).first->second;
    }

    for (const auto& [library, plugin] : pluginMap) {
        for (std::string offered : plugin->suffixs()) {
            suffixToLower(offered);
            if (offered == suffix) return plugin;
        }
    }
    return nullptr;
}

void FormatManager::checkFile(const Paths& paths) {
    for (const std::string& path : paths) {
        // A pipe or a device would keep the reading waiting, and a folder holds no model.
        if (!whyUnreadable(path).empty()) throw sdkError("There are files that can not be opened : " + path);
        if (!serializerGet(path)) throw sdkError("There is no serializer for the file");
    }
}

std::shared_ptr<FormatSerializerBase> FormatManager::readerOf(const std::string& path) {
    auto reader = serializerGet(path);
    if (!reader) throw loadError(path);  // it has vanished since it was checked
    return reader;
}

void FormatManager::loadFile(const Paths& paths, bool* cancel, float* progress, float weight) {
    endFlag = false;
    checkFile(paths);

    // Each file is read into a project of its own, so that the order in which the reads finish does not show.
    Projects targets(paths.size());
    std::ranges::generate(targets, ProjectInfo::Create);
    try {
        if (ThreadPoolHolder::GetInstance()->maxThreadCount() < kFewestThreadsToLoadAtOnce) {
            loadInTurn(paths, targets, cancel, progress, weight);
        } else {
            loadAtOnce(paths, targets, cancel, progress, weight);
        }
    } catch (...) {
        adoptModels(targets);
        throw;
    }
    adoptModels(targets);
}

void FormatManager::loadInTurn(const Paths& paths, const Projects& targets, bool* cancel, float* progress,
                               float weight) {
    const float base = progress ? loadShared(*progress) : 0;
    const auto count = static_cast<float>(paths.size());
    for (int i = 0; i < std::ssize(paths) && !isFlagSet(cancel); ++i) {
        const auto reader = readerOf(paths[i]);
        reader->init(weight / count);
        reader->clearProgressMap();
        if (reader->deserializer(targets[i], paths[i]) != 0) singleErrorDeal(cancel, paths, i);
        if (progress) storeShared(*progress, base + static_cast<float>(i + 1) * weight / count);
    }
}

void FormatManager::loadAtOnce(Paths paths, const Projects& targets, bool* cancel, float* progress, float weight) {
    initSerializerFlag(paths, cancel, progress, weight);
    Tasks tasks;
    tasks.reserve(paths.size());
    try {
        for (const std::string& path : paths) {
            tasks.push_back(
                readerOf(path)->deserializerToThreadPool(targets[tasks.size()], path, TaskPriority::Slicing));
        }
    } catch (...) {
        multiErrorDealSub(cancel, paths, tasks);
        throw;
    }

    for (int i = 0; i < std::ssize(tasks); ++i) {
        tasks[i]->runHereIfQueued();  // the caller may be a pool task itself, and every thread taken
        if (tasks[i]->waitForEnd() != TaskBase::TaskState::Finished) multiErrorDeal(cancel, paths, tasks, i);
    }
}

void FormatManager::initSerializerFlag(const Paths& paths, bool*, float*, float weight) {
    for (const std::string& path : paths) {
        const auto reader = readerOf(path);
        reader->init(weight / static_cast<float>(paths.size()));
        reader->clearProgressMap();
    }
}

void FormatManager::singleErrorDeal(bool* cancel, const Paths& paths, int index) const {
    if (errorDealMode != 0) return;
    setFlag(cancel);
    throw loadError(paths[index]);
}

void FormatManager::multiErrorDeal(bool* cancel, Paths& paths, Tasks& tasks, int index) const {
    if (errorDealMode != 0) return;
    const std::string failed = paths[index];
    multiErrorDealSub(cancel, paths, tasks);
    throw loadError(failed);
}

void FormatManager::multiErrorDealSub(bool* cancel, Paths& paths, Tasks& tasks) {
    for (auto i = std::ssize(tasks) - 1; i >= 0; --i) {
        if (!ThreadPoolHolder::GetInstance()->tryTake(tasks[i])) continue;
        tasks.erase(tasks.begin() + i);
        paths.erase(paths.begin() + i);
    }
    setFlag(cancel);
    for (const auto& task : tasks) task->waitForEnd();
}

void FormatManager::adoptModels(const Projects& loaded) {
    for (std::size_t file = 0; file < loaded.size(); ++file) {
        const std::vector<ModelBase*> models = loaded[file]->models();
        project->appendTempModel(models);
        modelSources.insert(modelSources.end(), models.size(), file);
    }
}

void FormatManager::end() {
    endFlag = true;
    project->makeToEmpty();
    modelSources.clear();
}

}  // namespace qel
