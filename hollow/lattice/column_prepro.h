#pragma once

// The pre-pass of the column infills: for each model, where its honeycomb lies and a preview of it. Lengths in mm.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/math/int_points.h"
#include "foundation/rw_mutex.h"

class ModelBase;
class VertexForEach;
struct HexColInfo;

struct ColumnSizes {
    float baseSize = 0;  ///< what the layout's cells are derived from
    float colSize = 0;   ///< between opposite corners, before the gap is taken off
    float gap = 0;       ///< between the facing sides of two columns
    std::int32_t cellsPerSize = 2;
    double cellX = 0;
    double cellY = 0;
    double cellZ = 0;
};

/// The store of one kind of column; every table has an entry for each of `models`, and `clear` leaves `colBase` as
/// it was. It has no lock, so only one hollowing run or preview job at a time may use it.
class ColumnPreproOp : public ColumnSizes {
public:
    virtual ~ColumnPreproOp() = default;

    /// Borrows the models until `clear`. Base sizes that an earlier pass left are kept until a pass sets them again.
    void init(const std::vector<ModelBase*>& models, float columnSize, float columnGap);
    void clear();
    /// Fills the entry of one model, as if it had no offset.
    virtual void tmpInit(ModelBase* model) = 0;

    /// -1 for a model that `init` was not given.
    int indexOf(const ModelBase* model) const;
    /// The gap as a share of the distance between neighbouring columns; usable between 0 and 1.
    virtual float shrinkRatio() const = 0;

    std::vector<ModelBase*> models;
    std::vector<float> colBase;
    std::vector<FVector2D> origins;  ///< of the layout's grid
    std::vector<BoundBox2D> bounds;  ///< of that grid
    std::vector<PairInt> startCells;
    /// Three corners for each triangle: a prism for every column whose axis meets the model, 2 mm longer at each end.
    std::vector<std::vector<FVector3D>> previewTris;

private:
    virtual void deriveCellSizes() = 0;
};

class HexPreproOp final : public ColumnPreproOp {
public:
    static std::shared_ptr<HexPreproOp> GetInstance();
    static inline RWMutex InstanceMutex;

    /// The width of the cells that make regular hexagons, given their depth.
    static double cellWidthFor(double cellDepth) { return cellDepth * 0.866025403784 / 0.75; }

    void tmpInit(ModelBase* model) override;
    float shrinkRatio() const override;

private:
    void deriveCellSizes() override;
};

class QuadPreproOp final : public ColumnPreproOp {
public:
    static std::shared_ptr<QuadPreproOp> GetInstance();
    static inline RWMutex InstanceMutex;

    void tmpInit(ModelBase* model) override;
    float shrinkRatio() const override;

private:
    void deriveCellSizes() override;
};

/// What the jobs of both kinds do alike.
class ColumnPreproJob : public ColumnSizes {
public:
    explicit ColumnPreproJob(const ColumnSizes& sizes = {}) : ColumnSizes(sizes) {}

    std::shared_ptr<VertexForEach> xySlicer;

protected:
    void prepareSlicer(ModelBase* model);
    /// Lays out the columns of an entry whose grid is settled, and builds their preview.
    void completeEntry(ColumnPreproOp& store, int index, int cornerCount) const;
};

/// Fills the entries of `HexPreproOp`.
class HexPreproJob : public ColumnPreproJob {
public:
    using ColumnPreproJob::ColumnPreproJob;

    void run() { preprocess(); }
    /// Every model, each with its own offset.
    void preprocess();
    void preprocessHex0(ModelBase* model) { prepareSlicer(model); }
    /// After `preprocessHex0`. A model that is not in the store is ignored.
    void preprocessHex(ModelBase* model, const FVector2D& offset);
    /// The pattern is shifted against the model by minus `offset`.
    void genHexInfoByOffset(const ModelBase* model, const FVector2D& offset, FVector2D& origin, PairInt& start,
                            BoundBox2D& box) const;
};

/// The same for `QuadPreproOp`.
class QuadPreproJob : public ColumnPreproJob {
public:
    using ColumnPreproJob::ColumnPreproJob;

    void run() { preprocess(); }
    void preprocess();
    void preprocessQuad0(ModelBase* model) { prepareSlicer(model); }
    void preprocessQuad(ModelBase* model, const FVector2D& offset);
    void genQuadInfoByOffset(const ModelBase* model, const FVector2D& offset, FVector2D& origin, PairInt& start,
                             BoundBox2D& box) const;
};
