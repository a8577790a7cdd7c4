#pragma once
// The one lock of the cloud SDK log: thresholds, every hand-off of a record
// to the writers, and the replacement of the file writer.
#include "Infra/Mutex.h"

namespace Velkor {
namespace KQCommon {

Infra::CMutex& mobileLogLock();

}  // namespace KQCommon
}  // namespace Velkor
