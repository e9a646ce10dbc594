#include "host/supports/tree/support_trees_wrapper.h"

#include "host/mesh/tracer.h"
#include "host/supports/tree/overhang_points.h"

namespace slaWrapper {
namespace {

using orbit_kernel::SlaUserType;

/// False when this drag is none that the support can follow.
bool drag(SingleSupport& support, SlaUserType type, const QVector3D& from, const QVector3D& to,
          const Subject& subject) {
    switch (type) {
        case SlaUserType::Head: {
            const auto contact = subject.contactAt(to);
            if (!contact) return false;  // another model
            support.contact = *contact;
            support.build(subject);
            return true;
        }
        case SlaUserType::Pillar:
        case SlaUserType::Pedestal:
            support.movePillar(subject, support.foot + to - from);
            return true;
        case SlaUserType::Anchor:
            return support.anchored && subject.contactAt(to) && support.moveAnchor(to);
        default:
            return false;
    }
}

}  // namespace

SLA_Support_Params SupportTreesWrapper::params() const {
    const std::scoped_lock lock(m_mutex);
    return m_params;
}

void SupportTreesWrapper::setParams(const SLA_Support_Params& params) {
    const std::scoped_lock lock(m_mutex);
    m_params = params;
}

void SupportTreesWrapper::setSupportType(int type) {
    const std::scoped_lock lock(m_mutex);
    m_supportType = type;
}

int SupportTreesWrapper::supportType() const {
    const std::scoped_lock lock(m_mutex);
    return m_supportType;
}

void SupportTreesWrapper::setType(int type) {
    const std::scoped_lock lock(m_mutex);
    m_pointGenType = type;
}

void SupportTreesWrapper::setFilterFaces(std::vector<int> faces) {
    std::ranges::sort(faces);
    const std::scoped_lock lock(m_mutex);
    m_filterFaces = std::move(faces);
}

void SupportTreesWrapper::setSubject(const Subject& subject) {
    const std::scoped_lock lock(m_mutex);
    if (subject.data() != m_subject.data()) {
        m_tree = {};
        m_filterFaces.clear();
    }
    m_subject = subject;
    fitTreeToSubject();
}

void SupportTreesWrapper::fitTreeToSubject() {
    if (m_tree.matrix == m_subject.matrix()) return;
    const QMatrix4x4 move = m_subject.matrix() * m_tree.matrix.inverted();
    const QMatrix4x4 toNormal = move.inverted().transposed();
    for (SingleSupportPtr& entry : m_tree.supports) {
        SingleSupport moved = *entry;
        moved.contact = {move.map(entry->contact.point), toNormal.mapVector(entry->contact.normal).normalized()};
        moved.build(m_subject);
        entry = std::make_shared<const SingleSupport>(std::move(moved));
    }
    m_tree.matrix = m_subject.matrix();
}

std::shared_ptr<const Underside> SupportTreesWrapper::prepare() {
    const std::scoped_lock preparing(m_prepareMutex);
    std::unique_lock lock(m_mutex);
    const Subject subject = m_subject;
    lock.unlock();

    if (!subject.data()) return nullptr;
    if (m_underside && m_underside->fits(subject)) return m_underside;
    auto underside = std::make_shared<const Underside>(subject);
    lock.lock();
    return m_underside = std::move(underside);
}

bool SupportTreesWrapper::isPrepared() const {
    const std::scoped_lock lock(m_mutex);
    return m_underside && m_underside->fits(m_subject);
}

void SupportTreesWrapper::generate(const SLA_Support_Params& params, hostcore::Tracer* tracer, SlaDebugger*) {
    const std::shared_ptr<const Underside> underside = prepare();
    std::unique_lock lock(m_mutex);
    const Subject subject = m_subject;
    const std::vector<int> onlyFaces = m_filterFaces;
    const bool conical = m_supportType != 0;
    const bool platformOnly = params.platformOnly || m_pointGenType == kPlatformOnly;
    const bool firstLayerOnly = params.slicPointCfg.firstlayer || m_pointGenType == kFirstLayerOnly;
    lock.unlock();
    if (!underside || !underside->fits(subject)) return;

    const std::vector<Contact> contacts = overhangPoints(*underside, subject, params, onlyFaces);
    SupportTree tree{subject.matrix(), {}};
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        if (tracer && tracer->interrupt()) return;
        if (tracer) tracer->progress(static_cast<float>(i + 1) / static_cast<float>(contacts.size()));
        if (firstLayerOnly && contacts[i].point.z() > params.zLiftHeight + params.slicPointCfg.layerHeight) continue;

        SingleSupport support{static_cast<long>(tree.supports.size()), contacts[i], params, conical};
        support.build(subject);
        if (platformOnly && support.anchored) continue;
        tree.supports.push_back(std::make_shared<const SingleSupport>(std::move(support)));
    }
    setTree(std::move(tree));
}

SingleSupport SupportTreesWrapper::plan(const Contact& contact, const SLA_Support_Params& params) const {
    const long id = m_tree.supports.empty() ? 0 : m_tree.supports.back()->id + 1;
    SingleSupport support{id, contact, params, m_supportType != 0};
    support.build(m_subject);
    return support;
}

SingleSupport SupportTreesWrapper::planSupport(const Contact& contact, const SLA_Support_Params& params) const {
    const std::scoped_lock lock(m_mutex);
    return plan(contact, params);
}

SingleSupportPtr SupportTreesWrapper::addSupport(const Contact& contact, const SLA_Support_Params& params) {
    const std::scoped_lock lock(m_mutex);
    return m_tree.supports.emplace_back(std::make_shared<const SingleSupport>(plan(contact, params)));
}

void SupportTreesWrapper::removeSupports(std::vector<long> ids) {
    std::ranges::sort(ids);
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_tree.supports, [&](const auto& support) { return std::ranges::binary_search(ids, support->id); });
}

void SupportTreesWrapper::editSupportTreeElement(const SupportData2MeshLink& element,
                                                 const std::vector<QVector3D>& positions,
                                                 std::vector<SupportData2MeshLink>& changed, int) {
    // Each step stands alone, so the start of a drag needs nothing.
    if (element.phase != SupportData2MeshLink::kDragStep || positions.size() < 2) return;

    const std::scoped_lock lock(m_mutex);
    const auto entry = std::ranges::lower_bound(m_tree.supports, element.id, {}, &SingleSupport::id);
    if (entry == m_tree.supports.end() || (*entry)->id != element.id) return;
    SingleSupport moved = **entry;
    if (!drag(moved, element.type, positions[0], positions[1], m_subject)) return;

    changed.insert(changed.end(), moved.elements.begin(), moved.elements.end());
    for (const SupportData2MeshLink& old : (*entry)->elements) {
        if (!std::ranges::count(moved.elements, old.type, &SupportData2MeshLink::type)) changed.push_back(old);
    }
    *entry = std::make_shared<const SingleSupport>(std::move(moved));
}

bool SupportTreesWrapper::isEmpty() const {
    const std::scoped_lock lock(m_mutex);
    return m_tree.supports.empty();
}

SupportTree SupportTreesWrapper::tree() const {
    const std::scoped_lock lock(m_mutex);
    return m_tree;
}

void SupportTreesWrapper::setTree(SupportTree tree) {
    const std::scoped_lock lock(m_mutex);
    m_tree = std::move(tree);
    fitTreeToSubject();
}

}  // namespace slaWrapper
