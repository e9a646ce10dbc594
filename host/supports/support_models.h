#pragma once

#include "host/scene/model_n.h"

// A support model is a model merged with its generated supports. It stands in the scene in place of its origin, so
// it is what gets laid out and sliced, and its data carries that origin and the support points.
namespace orbit_kernel {

bool isSupportModel(const ModelN& model);

/// The support models among `models`.
QList<ModelN*> supportModelsOf(const QList<ModelN*>& models);

/// `model` itself, or for a support model its origin: outside the scene, on the platform, and moved and turned as the
/// support model has been since it was made.
ModelNPtr fetchOriginModel(ModelN* model);

/// Puts `successor` in the place of `model`, with its selection and look, as one undo step of the scene.
void replaceModel(ModelN* model, const ModelNPtr& successor);

/// The support models among `models` give way to their origins, which are returned in the same order.
QList<ModelN*> deleteSupportModels(const QList<ModelN*>& models);

/// Sets the models down on the platform and lifts them by `z`. Support models stay as they are.
void setLowerZ(const QList<ModelN*>& models, float z);

/// Writes the model with its rotation and scale. Safe on any thread.
bool saveStl(const QString& path, const PlacedMesh& model);

/// Tells the scene's observers that what would be printed has changed.
void dirtySliceState();

}  // namespace orbit_kernel
