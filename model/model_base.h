#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/quaternion.h"
#include "foundation/published_pointer.h"
#include "model/model_supports.h"
#include "model/tri_model_base.h"

class DetectSuspendModel;
class ModelHelpInfo;
class PreviewCutModel;

/// The rim of one insert hole, as support-point detection traces it.
struct FindInsertHoleCircInfo {
    std::vector<FVector3D> points;
    std::vector<FVector3D> normals;
};

/// The user's model: a triangle model with its supports, cut previews, layout history and suspended areas.
/// Nothing here takes a lock unless it says so; the caller keeps other threads from changing the model meanwhile.
class ModelBase : public TriModelBase {
public:
    explicit ModelBase(std::string initialName = {}, ModelBaseType modelKind = ModelBaseType::Model);
    ~ModelBase() override;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;
    /// Deletes a model that was made with `new`.
    void dataDestroy() { delete this; }

    PreviewCutModel* getPreviewModel() const { return previewCutModel.get(); }
    void setReBindVboAppending(bool rebind) override;

    /// Appends the triangles of all printable supports to `target`, last element first, exactly as they are stored.
    /// With `erase` they leave this model. A null target does nothing.
    void allSupport2Model(ModelBase* target, bool erase);

    // Transforms. Scale acts along the model's own axes, `xAxisDir` and `zAxisDir`.

    void gatherMatrix4x4(FMatrix4x4& m, const MeshBase* sub, bool withTranslation) const override;
    /// A hook, called before a mesh is hollowed or supported, for models that put off transforming their vertices.
    virtual bool applyTransformModel(bool, VertexElements*, ModelSupports*) { return false; }
    /// The scale matrix of the model, or of one of its supports: that stretches with the model but keeps its
    /// thickness, and a joint keeps its size.
    void calScaleMatrix(FMatrix4x4& out, const SupportElement* support) const;
    /// Rotation * scale, without translation.
    void getRotScaleMat(FMatrix4x4& out, const SupportElement* support) const;
    void getSupportMat(FMatrix4x4& out, const SupportElement* support) const { getRotScaleMat(out, support); }
    /// Maps three points by `getRotScaleMat`.
    void transTriPntsNoApply(FVector3D* tri, const SupportElement* support) const;
    /// The `scale` that results from a change of `delta` along the world's axes. The model stays as it is.
    void worldDelScaleToLocal(const DVector3D& delta, DVector3D& newScale) const;
    /// Measures the mesh, centres it in z and stands it on the platform.
    void calulateModelSizeAndAdjustZ();
    /// Turns vertices and axes counter-clockwise about z (radians) and measures the mesh again, without centring it.
    void applyZRot(double angle);
    /// Turns the axes only.
    void rotateXZdir(double angle);

    // Layout history: undo and redo of automatic placement. Without a current record, reading and writing do nothing.

    /// Drops what could be redone and starts a neutral record.
    void addLayoutInfo();
    bool undoLayout();
    bool redoLayout();
    bool getLayoutInfo(bool& flag, FVector2D& shift, double& angle, DQuaternion& rotation, FVector2D& place) const;
    void setLayoutInfo(bool flag, const DQuaternion& rotation, const FVector2D& place, const FVector2D& shift,
                       double angle);
    void updateLayoutTrans(const FVector2D& delta);

    // Suspended areas: regions that need support, each with a count of the supports that cover it.

    /// Takes ownership. This and the next two hold `suspendMutex`.
    void appendDetectSupspendModel(DetectSuspendModel* area);
    void cleardetectSupspendModel();
    void resetdtectSupspendModelStatus();
    /// Adds `delta` (+1 for an added support, -1 for a removed one) to the areas that a horn or a slim covers.
    /// Its tip is looked for among `candidates`, or among all supports when there are none.
    void supEffectSuspendAreas(const SupportElement* support, int delta,
                               const std::vector<SupportElement*>& candidates);
    /// Adds `delta` to every area that the segment from `upper` to `lower` pierces, and to every area not pierced
    /// within its outline that `upper` lies over from just below: an area may so be counted twice.
    void segPassSuspendAreas(const FVector3D& upper, const FVector3D& lower, float diameter, int delta);

    DVector3D xAxisDir{1, 0, 0};  ///< world direction of the model's own x axis
    DVector3D zAxisDir{0, 0, 1};
    std::atomic<bool> modelChanged = true;  ///< a render thread may test and clear it
    bool keepSupportSection = true;         ///< scaling leaves the thickness of supports alone

    /// Filled by support-point detection; one entry per hole in each list.
    bool insertHoleDetermined = false;
    std::vector<FVector3D> insertHoleCentres;
    std::vector<FVector3D> insertHoleAxes;
    std::vector<float> insertHoleSqRadii;
    std::vector<FVector3D> insertHolePnts;
    std::vector<FindInsertHoleCircInfo> insertHoleCircles;

    std::shared_ptr<PreviewCutModel> previewCutModel;
    /// Null until the support code first asks for it with `supportGroup(model)`, which may happen on another thread.
    PublishedPointer<ModelSupports> supportGroup;
    std::shared_ptr<ModelHelpInfo> helpInfo;

    mutable RWMutex suspendMutex;
    std::vector<std::unique_ptr<DetectSuspendModel>> detectSuspendModels;

private:
    /// Keeps the first `count` records.
    void truncateLayout(std::size_t count);

    // Record i is the i-th entry of each list.
    int layoutIndex = -1;  // of the current record
    std::vector<bool> layoutFlags;
    std::vector<DQuaternion> layoutRotations;
    std::vector<FVector2D> layoutPlaces;
    std::vector<FVector2D> layoutTranslations;
    std::vector<double> layoutAngles;
};
