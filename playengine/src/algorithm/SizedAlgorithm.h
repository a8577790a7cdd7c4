#pragma once
// The size change shared by the algorithms whose library handle is made for
// one picture size: a new width or height re-creates the handle.
#include "algorithm/OptionalAlgorithms.h"

namespace qxplay {

// -1 when not started; otherwise 0, after re-starting `algorithm` with
// `next` when its width or height differs from `inUse`. *restarted tells
// whether a restart took place and succeeded.
template <typename Algorithm>
int RestartForSize(Algorithm& algorithm, const ALGORITHM_SIZE& inUse, ALGORITHM_SIZE next, bool* restarted = nullptr)
{
    if (restarted) *restarted = false;
    if (!algorithm.IsStart()) return -1;
    if (next.width == inUse.width && next.height == inUse.height) return 0;
    algorithm.Stop();
    const bool started = algorithm.Start(&next, nullptr) == 0;
    if (restarted) *restarted = started;
    return 0;
}

}  // namespace qxplay
