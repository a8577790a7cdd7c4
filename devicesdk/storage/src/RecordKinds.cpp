#include "storage/RecordKinds.h"

#include "storage/BurnSessionRequests.h"
#include "storage/RecordSetTypes.h"

namespace recordset {
namespace {

template <class T, bool (*Read)(const DuzADE::Json::Value&, T&)>
bool readAs(const DuzADE::Json::Value& value, void* record, int)
{
    return Read(value, *static_cast<T*>(record));
}

template <class T>
bool copyAs(const void* from, void* to)
{
    return InterfaceParamConvert(static_cast<const T*>(from), static_cast<T*>(to));
}

template <class T, bool (*Read)(const DuzADE::Json::Value&, T&)>
constexpr RecordKind kindOf(bool sizedBeforeRead, bool keptAlways = false)
{
    return {sizeof(T), sizedBeforeRead, keptAlways, &readAs<T, Read>, &copyAs<T>};
}

const RecordKind kBurnCase =
    kindOf<tagNET_BURN_CASE_INFO, &CReqBurnSessionManagerNotifyCase::ParseCaseInfo>(true);

} // namespace

const RecordKind* RecordKindOf(int type)
{
    switch (type) {
    case EM_RECORD_BURN_CASE: return &kBurnCase;
    default: return nullptr;
    }
}

} // namespace recordset
