#pragma once
// How many processors this process may run on: its affinity mask, so that a
// process pinned to a few cores (taskset, a container's CPU set) sizes its
// worker pools by those; the online count when the mask cannot be read.

namespace Velkor {
namespace Infra {

int usableProcessors();

} // namespace Infra
} // namespace Velkor
