#pragma once

#include "host/scene/model_data.h"
#include "host/supports/sla_support_params.h"
#include "host/supports/tree/support_element.h"

namespace slaWrapper {

/// A point of a model's surface with its outward normal, in the scene.
struct Contact {
    QVector3D point;
    QVector3D normal;
};

/// A model as it stands at one moment. Safe on any thread.
class Subject {
public:
    Subject() = default;
    Subject(zvkernel::ModelNDataPtr data, const QMatrix4x4& matrix)
        : m_data(std::move(data)), m_matrix(matrix), m_toMesh(matrix.inverted()) {}

    const zvkernel::ModelNDataPtr& data() const { return m_data; }
    const QMatrix4x4& matrix() const { return m_matrix; }

    /// Where the surface is first met on the way from `from` to `to`.
    std::optional<Contact> firstContact(const QVector3D& from, const QVector3D& to) const;
    /// `point` with the normal of the face that it lies on; nothing when it is off the surface.
    std::optional<Contact> contactAt(const QVector3D& point) const;

private:
    zvkernel::ModelNDataPtr m_data;
    QMatrix4x4 m_matrix;
    QMatrix4x4 m_toMesh;
};

/// A head on the model, a bridge where the way down is not free, and a pillar that ends in a pedestal on the platform
/// or in an anchor on the model. It only shows where a support will be: what prints comes from the support API.
struct SingleSupport {
    long id = 0;
    Contact contact;  ///< exactly as given
    SLA_Support_Params params;
    bool conical = false;  ///< the pillar widens towards its foot

    QVector3D joint{};  ///< the head's lower end
    QVector3D foot{};   ///< on the platform, or on the model when `anchored`
    bool anchored = false;
    std::vector<SupportData2MeshLink> elements{};

    /// Works out the fields from `joint` on from those before it.
    void build(const Subject& subject);

    /// Puts the pillar at the x and y of `place`, on whatever lies below.
    void movePillar(const Subject& subject, const QVector3D& place);
    /// False, with nothing changed, when `place` is not below the head.
    bool moveAnchor(const QVector3D& place);
};

using SingleSupportPtr = std::shared_ptr<const SingleSupport>;

}  // namespace slaWrapper
