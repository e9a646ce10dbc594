#include "model/boolean/tris_bool_op.h"

#include "model/model_base.h"

TrisBoolOp::TrisBoolOp(double gridScale)
    : givenScale(gridScale), scale(gridScale), triangulator(gridScale, /*alternativeMode=*/false) {}

void TrisBoolOp::exec(ModelBase* first, ModelBase* second, TrisBoolOpType type, float givenRate) {
    if (first == nullptr || second == nullptr || first == second) return;
    model0 = first;
    model1 = second;
    clear_();
    opType = type;
    rate = givenRate;
    execCommon_();
}

void TrisBoolOp::execCommon_() {
    model0->applyTransformModel(false, nullptr, nullptr);
    model1->applyTransformModel(false, nullptr, nullptr);
    init_();
    if (overlapping) {
        recordInters_();
        determineEdgeTypes_();
        if (genTriInnerSegsAndSearch_()) determineTriTypes_();
        classifyUndecided_();
    }
    genResult_();
}

void TrisBoolOp::clear_() {
    candi0.clear();
    candi1.clear();
    floatPnts.clear();
    intPnts.clear();
    intToFloat.clear();
    pntModels.clear();
    pntMap.reserve(0);
    pntTris.clear();
    edgeTree = {};
    triTrees = {};
    for (auto& solid : solids) solid.reset();
    edges.clear();
    edgeMap.reserve(0);
    tris.clear();
    inputTriCount = 0;
    edgeTriPnts.clear();
    segSorts.clear();
}

std::unique_ptr<VertexElements> TrisBoolOp::convertInputTrisToEles_(const std::vector<FVector3D>& corners) {
    auto store = std::make_unique<VertexElements>();
    store->triangles(corners);
    return store;
}
