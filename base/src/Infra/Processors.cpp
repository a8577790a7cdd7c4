/*
 * Counts the processors the calling thread may run on, falling back to those online, and never
 * returns less than 1.
 */
#include "Infra/Processors.h"

#include <sched.h>
#include <unistd.h>

namespace Velkor {
namespace Infra {

int usableProcessors()
{
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof usable, &usable) == 0 && CPU_COUNT(&usable) > 0)
        return CPU_COUNT(&usable);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

} // namespace Infra
} // namespace Velkor
