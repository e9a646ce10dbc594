#pragma once

#include <memory>

#include "model/model_base.h"

/// The live faces of `source`, turned and scaled as it is, in its place on the platform.
std::unique_ptr<ModelBase> bakedCopy(const ModelBase& source);

/// Measures and centres a changed mesh without moving it on the platform.
void refreshInPlace(ModelBase& model);
