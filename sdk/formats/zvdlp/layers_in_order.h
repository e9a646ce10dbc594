#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "driver/traffic_limit.h"

namespace zvdlp {

using TaskLimit = std::shared_ptr<qel::TaskTrafficLimitAbstract>;

/// Puts an encoded layer into the file.
using LayerWrite = std::function<void()>;

/// Runs one task for each layer on the codecs' pool, as `limit` (which may be empty) admits them. A task calls
/// `encode`, beside other tasks, sleeps until the layers before its own are written, and then makes the write that
/// `encode` gave. The first exception stops the later layers and is thrown here, once no task is left; a
/// `qel::ExceptionBase` becomes a `WriteFailure` with `stoppedCode`. Throws `std::runtime_error` without a pool.
void writeLayersInOrder(std::size_t layerCount, const TaskLimit& limit, int stoppedCode,
                        const std::function<LayerWrite(std::size_t layer)>& encode);

}  // namespace zvdlp
