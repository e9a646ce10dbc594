#pragma once

#include "host/supports/tree/support_trees_wrapper.h"

namespace slaWrapper {

/// A plate on the platform that takes in all pedestals. Null when there are none, or `pad` has no shape.
TriMeshPtr buildPad(const SupportTree& tree, const SLA_Support_Params::Pad& pad);

}  // namespace slaWrapper
