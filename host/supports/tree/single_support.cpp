#include "host/supports/tree/single_support.h"

namespace slaWrapper {
namespace {

using orbit_kernel::SlaUserType;

constexpr QVector3D kUp{0, 0, 1};
constexpr QVector3D kLevel{1, 1, 0};
constexpr float kSurfaceTolerance = 0.05f;  // mm; a point this near a face lies on it
constexpr float kBridgeStep = 1.5f;         // mm between the places that are tried for a pillar

QVector3D raised(const QVector3D& place, double z) { return {place.x(), place.y(), static_cast<float>(z)}; }

/// The way in which the surface looks, seen from above.
QVector3D outwardOf(const QVector3D& normal) {
    const QVector3D level = (normal * kLevel).normalized();
    return level.isNull() ? QVector3D(1, 0, 0) : level;
}

/// The normal, bent down until it falls at least as steeply as a bridge.
QVector3D headDirection(const SingleSupport& support) {
    const auto slope = static_cast<float>(support.params.bridgeSlope);
    const QVector3D normal = support.contact.normal.normalized();
    if (normal.isNull()) return -kUp;
    return -normal.z() >= std::sin(slope) ? normal : outwardOf(normal) * std::cos(slope) - kUp * std::sin(slope);
}

/// Where a bridge from the joint ends above `place`; never below `floor`, unless the joint is.
QVector3D pillarTop(const SingleSupport& support, const QVector3D& place, double floor) {
    const double fall = ((place - support.joint) * kLevel).length() * std::tan(support.params.bridgeSlope);
    return raised(place, std::max(support.joint.z() - fall, std::min<double>(floor, support.joint.z())));
}

/// The nearest place outward of the joint from which a pillar reaches the platform; else the joint's own.
QVector3D freePlace(const SingleSupport& support, const Subject& subject) {
    const QVector3D outward = outwardOf(support.contact.normal);
    for (float reach = 0; reach <= support.params.maxBridgeLength; reach += kBridgeStep) {
        const QVector3D top = pillarTop(support, support.joint + outward * reach, support.params.bottomHeight);
        if (subject.firstContact(support.joint, top)) break;
        if (!subject.firstContact(top, raised(top, 0))) return top;
    }
    return support.joint;
}

void makeElements(SingleSupport& support) {
    const SLA_Support_Params& params = support.params;
    const auto mm = [](double length) { return static_cast<float>(length); };
    const auto add = [&](SlaUserType type, const ElementShape& shape) {
        support.elements.push_back({support.id, type, std::make_shared<const ElementShape>(shape)});
    };
    support.elements.clear();

    const float radius = mm(params.topLinkBRadius);
    const QVector3D tip = support.contact.point - headDirection(support) * mm(params.topContactDepth);
    add(SlaUserType::Head, {tip, support.joint, mm(params.topLinkTRadius), radius, support.contact.point,
                            params.topContactType ? mm(params.topContactRadius) : 0});
    add(SlaUserType::Junction, ElementShape::ball(support.joint, radius));

    const double footHeight = support.anchored ? params.topLinkLen / 2 : params.bottomHeight;
    const QVector3D top = pillarTop(support, support.foot, support.foot.z() + footHeight);
    const QVector3D bottom = raised(top, std::min<double>(top.z(), support.foot.z() + footHeight));
    const float topRadius = support.anchored ? mm(params.topLinkFallRadius) : radius;
    const float bottomRadius = topRadius * (support.conical ? 1 + mm(params.pillarWidening) : 1);
    if (top != support.joint) add(SlaUserType::Bridge, {support.joint, top, radius, topRadius, top, topRadius});
    if (top != bottom) add(SlaUserType::Pillar, {bottom, top, bottomRadius, topRadius});

    if (support.anchored) {
        add(SlaUserType::Anchor,
            {support.foot - kUp * mm(params.topContactDepth), bottom, mm(params.topLinkTRadius), bottomRadius});
    } else {
        add(SlaUserType::Pedestal, {support.foot, bottom, mm(params.bottomBRadius), mm(params.bottomTRadius)});
    }
}

}  // namespace

std::optional<Contact> Subject::firstContact(const QVector3D& from, const QVector3D& to) const {
    if (!m_data || !m_data->tree || from == to) return {};
    const auto hit = m_data->tree->firstHit({m_toMesh.map(from), m_toMesh.mapVector(to - from)}, 0, 1);
    if (!hit) return {};
    const QVector3D normal = m_toMesh.transposed().mapVector(hostmesh::unitNormal(m_data->mesh->corners(hit->face)));
    return Contact{from + (to - from) * hit->distance, normal.normalized()};
}

std::optional<Contact> Subject::contactAt(const QVector3D& point) const {
    // A face is square enough to one of the three axes to be met along it.
    std::optional<Contact> nearest;
    for (int axis = 0; axis < 3; ++axis) {
        QVector3D reach;
        reach[axis] = kSurfaceTolerance;
        const auto met = firstContact(point - reach, point + reach);
        if (met && (!nearest || met->point.distanceToPoint(point) < nearest->point.distanceToPoint(point))) {
            nearest = met;
        }
    }
    if (nearest) nearest->point = point;
    return nearest;
}

void SingleSupport::build(const Subject& subject) {
    const QVector3D direction = headDirection(*this);
    const float room = std::max(contact.point.z(), 0.0f) / std::max(-direction.z(), FLT_EPSILON);
    joint = contact.point + direction * std::min(static_cast<float>(params.topLinkLen), room);
    movePillar(subject, freePlace(*this, subject));
}

void SingleSupport::movePillar(const Subject& subject, const QVector3D& place) {
    const auto below = subject.firstContact(pillarTop(*this, place, params.bottomHeight), raised(place, 0));
    anchored = below.has_value();
    foot = anchored ? below->point : raised(place, 0);
    makeElements(*this);
}

bool SingleSupport::moveAnchor(const QVector3D& place) {
    if (place.z() >= joint.z()) return false;
    foot = place;
    makeElements(*this);
    return true;
}

}  // namespace slaWrapper
