#pragma once

#include <QRectF>

#include "host/scene/model_n.h"

// Edits of whole models that several tools share. Each is one undo step.
namespace orbit_kernel {

QRectF footprintOf(const ModelN& model);

/// Adds new models under names of their own, each where there is room and at the height it has, and selects them.
void addToFreeSpots(const std::vector<ModelNPtr>& models);

/// A model outside the scene with the same shape, name and placement.
ModelNPtr copyOf(const ModelN& model);

void moveModels(const QList<ModelN*>& models, const QVector3D& offset);

/// Moves the models together, so that their common box is in the middle of the platform.
void centerModels(const QList<ModelN*>& models);

/// Sets each model down on the platform.
void bottomModels(const QList<ModelN*>& models);

/// Turns each model where it stands, about the scene's axes.
void turnModels(const QList<ModelN*>& models, const QQuaternion& rotation);

/// The factor by which a model of `size` just fits the build volume, with a margin.
float fittingFactor(const QVector3D& size);

}  // namespace orbit_kernel
