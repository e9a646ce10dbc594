#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/math/vectors.h"

class CandiElement;
class ModelBase;
class Triangulate;

/// Makes a solid of a model whose cavity opens through a flat bottom. A rim of that bottom parts the surface in two;
/// the smaller part gives way to a flat floor. Other bodies of the mesh are left alone.
///
/// The model's bounds must be fresh. It takes the model's lock, and may close one model after another.
class ToothStuffFull {
public:
    static constexpr double kFineScale = 500;  // grid units per mm

    /// Which border of the flat bottom becomes the rim.
    enum class RimChoice { MostVertices, Widest };

    explicit ToothStuffFull(ModelBase* model = nullptr);
    ~ToothStuffFull();
    ToothStuffFull(const ToothStuffFull&) = delete;
    ToothStuffFull& operator=(const ToothStuffFull&) = delete;

    /// The floor lies `depth` (mm) below the model, at the end of an upright skirt. It is triangulated on a grid of
    /// `scale` units per mm, and laid again on the rim's own points wherever they would turn a face of it over, or
    /// leave one so nearly flat that centring the model again and placing it on the platform could. Where the rim is so
    /// dense and nearly in line that faces of its points alone stay at risk, the floor takes points inside as well.
    void setModel(ModelBase* model, double depth, double scale);
    /// False, with the model unchanged, when there is no rim that a floor would close. The bounds are not renewed.
    bool stuffFull();

    // The steps of `stuffFull`, in order.

    void clear_();
    void genEdgeInfos_();
    void genEdgeTimes_();
    void determineBoundEdges_();
    void divideTris_();
    void genStuffFullTris_();
    bool updateModel_(bool rebuild);
    /// All of them; `rebuild` is for the last.
    bool runSteps(bool rebuild);

    static std::uint64_t edgeKey_(int a, int b);
    static void revEdgeKey_(std::uint64_t key, int& high, int& low);

    RimChoice rimChoice = RimChoice::MostVertices;

private:
    static constexpr int kNoGroup = 0;

    /// An edge of the flat bottom, as the first face that used it runs along it.
    struct BottomEdge {
        int from = 0;
        int to = 0;
        int face = 0;
        int uses = 0;
    };

    /// A floor laid flat: its corners, and three indices for each face, counter-clockwise seen from above.
    struct Floor {
        std::vector<FVector3D> points;
        std::vector<std::array<int, 3>> faces;
        int mayTurn = 0;  // faces that a move could turn over
    };

    float bandTop() const;
    /// For each face group, whether it gives way to the floor.
    std::vector<bool> replacedGroups() const;
    bool floorFits(const std::vector<bool>& replaced) const;
    void addSkirt(float floorZ);
    void addFloor(float floorZ);
    /// On the rim's points and `inner` (mm), on a grid of `scale` units per mm.
    Floor layFloor(float floorZ, double scale, const std::vector<FVector2D>& inner);
    /// On the finest grid, with points inside added round by round for the faces that may turn.
    Floor floorWithInnerPoints(float floorZ);
    /// The grid that the floor is laid on: the given one, made finer by halves where two rim points in different
    /// places would come down to one grid point, which the floor would take for the one converted last and leave a
    /// gap beside the other. As fine as the model's size lets the grid's coordinates stay far inside 32 bits.
    double floorScale() const;
    /// The given grid made as fine by halves as the model's size lets it.
    double finestScale() const;

    double scale_ = kFineScale;
    ModelBase* model_;
    std::unique_ptr<CandiElement> welded_;
    std::unique_ptr<Triangulate> triangulator_;
    std::unordered_map<std::uint64_t, BottomEdge> edgeUses_;
    std::vector<BottomEdge> rim_;
    std::vector<int> faceGroups_;  // numbered from 1
    int groupCount_ = 0;
    std::vector<FVector3D> generated_;  // three corners for each triangle
    double depth_ = 0;
};
