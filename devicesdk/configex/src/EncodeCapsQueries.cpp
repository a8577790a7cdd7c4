#include "configex/EncodeCapsQueries.h"

#include "ConfigExLogCodes.h"
#include "devicesdk/SdkCodes.h"
#include "manager/RegisteredCalls.h"

namespace {

int configCapsNotRegistered(long, void*, void*, int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

int snapNotRegistered(long, int, int, uint32_t*, int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

} // namespace

EncodeCapsQueries::EncodeCapsQueries() : ConfigCaps(configCapsNotRegistered), SnapResolutions(snapNotRegistered) {}

void SetEncodeCapsQueries(const EncodeCapsQueries& queries)
{
    RegisteredSlot<EncodeCapsQueries>().Set(queries);
}

EncodeCapsQueries EncodeCapsQueriesInUse()
{
    return RegisteredSlot<EncodeCapsQueries>().Get();
}
