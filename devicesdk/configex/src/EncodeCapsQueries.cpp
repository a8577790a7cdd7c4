#include "configex/EncodeCapsQueries.h"

#include <mutex>

#include "ConfigExLogCodes.h"
#include "devicesdk/SdkCodes.h"

namespace {

int configCapsNotRegistered(long, void*, void*, int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

int snapNotRegistered(long, int, int, uint32_t*, int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::mutex g_lock;
EncodeCapsQueries& slot()
{
    static EncodeCapsQueries queries;
    return queries;
}

} // namespace

EncodeCapsQueries::EncodeCapsQueries() : ConfigCaps(configCapsNotRegistered), SnapResolutions(snapNotRegistered) {}

void SetEncodeCapsQueries(const EncodeCapsQueries& queries)
{
    std::lock_guard<std::mutex> guard(g_lock);
    slot() = queries;
}

EncodeCapsQueries EncodeCapsQueriesInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return slot();
}
