#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "driver/traffic_limit.h"

namespace zvdlp {

using TaskLimit = std::shared_ptr<qel::TaskTrafficLimitAbstract>;

/// Puts an encoded layer into the file.
using LayerWrite = std::function<void()>;

/// Calls `encode` for each layer, as tasks on the codecs' pool that `limit` (which may be empty) admits, and makes the
/// writes that it gives one at a time, in layer order. Only a few layers for each thread are held at once.
/// The first exception stops the later layers and is thrown here, once no task is left; a `qel::ExceptionBase` becomes
/// a `WriteFailure` with `stoppedCode`. Throws `std::runtime_error` without a pool.
void writeLayersInOrder(std::size_t layerCount, const TaskLimit& limit, int stoppedCode,
                        const std::function<LayerWrite(std::size_t layer)>& encode);

}  // namespace zvdlp
