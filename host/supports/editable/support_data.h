#pragma once

#include <atomic>
#include <map>
#include <unordered_set>
#include <utility>

#include "host/supports/editable/chunk_entity.h"
#include "host/supports/tree/support_trees_wrapper.h"

class QUndoStack;

namespace orbit_kernel {

class ModelN;

/// The editable supports of a model, which is its parent: their tree, what is shown of it, their pad and their
/// history. They follow the model when it moves. For the main thread only, but for the wrapper and the point type.
class SupportData : public QObject {
    Q_OBJECT

public:
    explicit SupportData(ModelN& model);

    ModelN* model() const;
    slaWrapper::SupportTreesWrapper* supportWrapper() { return &m_wrapper; }
    void setSupPtGenType(int type) { m_pointGenType = type; }
    int supportPointGenType() const { return m_pointGenType; }

    // Changing supports

    /// The pad and the picture wait for `record`.
    void addSupport(const slaWrapper::Contact& contact, const slaWrapper::SLA_Support_Params& params);
    void removeSupportsFromFaceIDs(const std::vector<int>& faceIds, bool withPad);
    /// Forgets the history too.
    void clear();

    // History

    /// Makes the changes since the last step a step, also on `stack` unless that is null.
    void record(QUndoStack* stack);
    void undo();
    void redo();

    // The pad

    void setUsePad(bool use);
    /// With `endsDrag`, the step that was recorded at the press takes in what has changed since.
    void regeneratePad(bool endsDrag = false);
    /// Null without a pad.
    const std::shared_ptr<const hostmesh::TriMesh>& pad() const { return m_pad; }

    // Face ids: each element has one, above the face base

    void setFaceBase(int base);
    int faceIdOf(long id, SlaUserType type) const;
    /// Negative for an id that is not above the base.
    long supportIdOf(int faceId) const;
    /// Null when no such element is shown.
    SupportComponent* faceID2Component(int faceId);

    void resetFaceIdCheckBookkeeping() { m_seenSupports.clear(); }
    /// Whether a face of the same support has been asked about since the reset.
    bool faceIdBelongsToSameComponent(int faceId) { return !m_seenSupports.insert(supportIdOf(faceId)).second; }

    // What is shown

    std::vector<SlaSupportChunkEntity*> entities();
    /// Gives all elements of the supports with these faces a `ChunkState`.
    void updateHoverStateOnRelativeEntities(const std::vector<int>& faceIds, int state);

    /// All elements of the tree, by type.
    void getSupportLinks(slaWrapper::LinkGroups& groups, bool withMeshes) const;
    /// Where each element is shown; null and -1 for one that is not.
    void matchSupportEntity(const std::vector<SlaUserType>& types, const std::vector<long>& ids,
                            std::vector<SlaSupportChunkEntity*>& entities, std::vector<int>& chunks);
    /// Shows one element. Answers the entity when one had to be made for it, else null.
    SlaSupportChunkEntity* updateDLPSupportBaseMeshes(const slaWrapper::ElementShapePtr& mesh, SlaUserType type,
                                                      long id);
    void addNewComponents(const std::vector<slaWrapper::SupportData2MeshLink>& links);
    /// Shows the tree as it is now; with `record`, that also becomes a step of the model's own history.
    void rebuildSupportsVisual(bool usePad, bool record);

signals:
    /// The supports were cleared, generated, undone or redone, so face ids may name others now.
    void supportsReplaced();

private:
    using Step = std::shared_ptr<slaWrapper::SupportTree>;
    class Command;

    void followModel();
    void showTree();
    void restore(const Step& step);
    SupportComponent* componentOf(SlaUserType type, long id);
    template <class Visit>
    void forEachChunkOf(long id, const Visit& visit);

    slaWrapper::SupportTreesWrapper m_wrapper;
    std::atomic<int> m_pointGenType = slaWrapper::kAllPoints;

    std::vector<Step> m_history;  ///< never empty
    std::size_t m_step = 0;
    bool m_stepIsOpen = false;  ///< the current step was recorded, not gone back to

    bool m_usePad = true;
    std::shared_ptr<const hostmesh::TriMesh> m_pad;
    int m_faceBase = 0;
    std::unordered_set<long> m_seenSupports;
    std::map<std::pair<long, SlaUserType>, SupportComponent> m_components;  ///< by first id and type
};

/// Records what has changed in the model's editable supports as one step of `stack`.
void batchModelSupport(ModelN* model, QUndoStack* stack);

}  // namespace orbit_kernel
