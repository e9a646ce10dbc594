#pragma once

// Would these supports print? By brute force over the elements' axes, independent of the product's collision tests.

#include <string>
#include <vector>

#include "tests/kit/shapes.h"

class Support;

namespace kit {

/// One line for each fault, so none for sound supports of `model` over a platform at `ground`:
/// - an element without a load path: a chain of lower ends down to the platform, the raft or the model;
/// - a tip that does not reach the model, or an axis that crosses the model anywhere but at a contact;
/// - a vertex that is not finite or lies below the platform, an element without triangles or one that is there twice.
std::vector<std::string> supportFaults(const std::vector<Support*>& elements, const Triangles& model, float ground);

}  // namespace kit
