#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "sdk/formats/extra_data.h"
#include "sdk/formats/format_task.h"
#include "sdk/formats/serializer_base.h"
#include "sdk/request/project_info.h"

namespace qel {

/// The project's side of one file format: answers its codec's pulls, makes models of what it pushes, and turns its
/// progress into the caller's. One serializer may work on several files at once; what belongs to one is in a `Record`.
class FormatSerializerBase {
public:
    /// The state of one read or write.
    class Record {
    public:
        explicit Record(std::shared_ptr<ProjectInfo> ofProject) : project(std::move(ofProject)) {}
        virtual ~Record() = default;

        virtual bool valid() { return project != nullptr; }
        /// The model being worked on, or null.
        virtual ModelBase* modelData() = 0;

        std::shared_ptr<ProjectInfo> project;
    };

    /// `formatCodec` may be empty. `request` must outlive the serializer's use.
    FormatSerializerBase(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request);
    virtual ~FormatSerializerBase() = default;

    /// The codec's; empty without one.
    virtual std::string formatName();
    virtual std::vector<std::string> suffixs();

    /// Write and read; 0 is success.
    virtual int serializer(std::shared_ptr<ProjectInfo> project, const std::string& path) = 0;
    /// Why the last write that answered a failure did, when the codec can tell.
    std::string failureReason() const { return codec ? codec->failureReason() : std::string(); }
    virtual int deserializer(std::shared_ptr<ProjectInfo> project, const std::string& path) = 0;

    // A format overrides those of these five that it has a use for.

    /// Cleans up after a write that failed or was cancelled.
    virtual void errorEnd() {}
    /// The bodies of the codec's pull and push.
    virtual void* dataSerializer(SerializerBase::DataInfo*, const std::shared_ptr<Record>&) { return nullptr; }
    virtual void dataDeserializer(void* /*data*/, SerializerBase::DataInfo*, const std::shared_ptr<Record>&) {}
    /// Called when a write or a read that ran as a task has ended.
    virtual void serializerEndSlot(int /*result*/, const std::shared_ptr<ProjectInfo>&) {}
    virtual void deserializerEndSlot(int /*result*/, const std::shared_ptr<ProjectInfo>&) {}

    /// Takes how far the calling thread's file is, 0 to 1, and shows the weighted sum over all threads.
    /// Throws `std::runtime_error` once the caller has cancelled. Does nothing for a request without a progress value.
    virtual void progress(float fraction);

    /// The next job adds up to `share` to the caller's progress as it stands now.
    void init(float share);
    void clearProgressMap();

    /// Start the job on the shared pool; the serializer must outlive it. Throw `std::runtime_error` when it is refused.
    std::shared_ptr<FormatTask> serializerToThreadPool(const std::shared_ptr<ProjectInfo>& project,
                                                       const std::string& path, TaskPriority priority);
    std::shared_ptr<FormatTask> deserializerToThreadPool(const std::shared_ptr<ProjectInfo>& project,
                                                         const std::string& path, TaskPriority priority);

protected:
    /// The item that a pull asks for. Throws `std::runtime_error` when there is none.
    template <class Info>
    static Info& pulledItem(SerializerBase::DataInfo* info) {
        if (!info) throw std::runtime_error("item is null");
        return *static_cast<Info*>(info);
    }
    /// The record of the write that a pull belongs to. Throws `std::runtime_error` when there is none, or one of
    /// another kind.
    template <class Write>
    static Write& pulledRecord(const std::shared_ptr<Record>& record) {
        if (!record) throw std::runtime_error("record is null");
        auto* write = dynamic_cast<Write*>(record.get());
        if (!write) throw std::runtime_error("record is of another kind");
        return *write;
    }

    /// The caller's cancel flag; one that is never set when the request has none.
    const bool& interruptFlag() const;
    /// Throws `std::runtime_error` "use interrupt" when it is set.
    void stopIfInterrupted() const;

    ExtraDataBase* extraData;
    std::shared_ptr<SerializerBase> codec;

    std::mutex progressMutex;  ///< Guards the next three.
    float weight = 1;
    float progressBase = 0;
    std::unordered_map<std::thread::id, float> progressMap;
};

}  // namespace qel
