#pragma once

#include <functional>

#include "support/layout/zy_add_support.h"

/// Runs a stage whose points do not depend on each other, with the result of a plain loop over [0, `count`).
///
/// `plan(index, own)` runs on any thread; it may change only what belongs to its point, and puts its elements into the
/// empty list `own`. These are appended to `auxes` in index order, and after each point that gave any, `adopt(index,
/// first)` runs on the calling thread with the position of the first. Every few hundred points the engine repeats its
/// last report, so that a cancel is seen.
void runInParallel(ZyAddSupport& engine, std::size_t count, Auxes& auxes,
                   const std::function<void(std::size_t index, Auxes& own)>& plan,
                   const std::function<void(std::size_t index, std::size_t first)>& adopt = {});
