#pragma once

#include <mutex>

#include "host/supports/tree/single_support.h"

namespace slaWrapper {

class SlaDebugger;
struct Underside;

/// Which of the overhang points `generate` gives a support.
enum PointGenType { kAllPoints = 0, kPlatformOnly = 1, kFirstLayerOnly = 2 };

/// The supports of a model as it stood when they were built. Copies share the supports.
struct SupportTree {
    QMatrix4x4 matrix;
    std::vector<SingleSupportPtr> supports;  ///< by ascending id
};

/// The host's generator of editable supports, for one model. Safe on any thread.
class SupportTreesWrapper {
public:
    SLA_Support_Params params() const;
    void setParams(const SLA_Support_Params& params);
    /// Not 0 makes the pillars of new supports conical.
    void setSupportType(int type);
    int supportType() const;
    /// A `PointGenType`.
    void setType(int type);
    /// Restricts `generate` to these faces of the model; none lifts the restriction.
    void setFilterFaces(std::vector<int> faces);

    /// The supports keep their places on the model when it has moved, and go when its mesh is another.
    void setSubject(const Subject& subject);

    /// Finds what looks down on the model, unless that is known for its mesh and orientation. Adds no support.
    std::shared_ptr<const Underside> prepare();
    /// Whether `prepare` has been done for the model as it stands, so that `generate` need not do it again.
    bool isPrepared() const;
    /// Replaces the tree by a support for each overhang point. It stays as it was when `tracer` interrupts.
    void generate(const SLA_Support_Params& params, hostcore::Tracer* tracer, SlaDebugger* = nullptr);

    /// The support that `addSupport` would add.
    SingleSupport planSupport(const Contact& contact, const SLA_Support_Params& params) const;
    SingleSupportPtr addSupport(const Contact& contact, const SLA_Support_Params& params);
    void removeSupports(std::vector<long> ids);

    /// One step of a drag from `positions[0]` to `positions[1]`: a head or an anchor goes to the second, a pillar or
    /// a pedestal moves by the difference. `changed` gets the elements that were rebuilt, added or removed.
    void editSupportTreeElement(const SupportData2MeshLink& element, const std::vector<QVector3D>& positions,
                                std::vector<SupportData2MeshLink>& changed, int = 1);

    bool isEmpty() const;
    SupportTree tree() const;
    void setTree(SupportTree tree);
    void releaseSupportTreeData() { setTree({}); }

private:
    SingleSupport plan(const Contact& contact, const SLA_Support_Params& params) const;
    void fitTreeToSubject();

    mutable std::mutex m_mutex;
    Subject m_subject;
    SupportTree m_tree;
    SLA_Support_Params m_params;
    int m_supportType = 0;
    int m_pointGenType = kAllPoints;
    std::vector<int> m_filterFaces;

    std::mutex m_prepareMutex;  ///< apart from the other, so that editing goes on while a job prepares
    std::shared_ptr<const Underside> m_underside;  ///< written under both mutexes
};

}  // namespace slaWrapper
