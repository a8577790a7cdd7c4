// Version-tolerant copies of the WPS and encode-plan records.
#include <cstring>

#include "DeviceRecordCopies.h"
#include "rpc/VersionedCopy.h"
#include "newconfig/DeviceRequests.h"

namespace {

using WpsIn = tagQXCTRL_CONNECT_WIFI_BYWPS_IN;
using WpsOut = tagQXCTRL_CONNECT_WIFI_BYWPS_OUT;
using Plan = tagQX_OUT_GET_ENCODE_PLAN;
using PlanIn = tagQX_IN_GET_ENCODE_PLAN;
using ByResIn = tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION;
using ByResOut = tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION;

const VersionedMember kWpsIn[] = {VERSIONED_MEMBER(WpsIn, nType, false), VERSIONED_MEMBER(WpsIn, szSSID, true),
                                  VERSIONED_MEMBER(WpsIn, szApPin, true), VERSIONED_MEMBER(WpsIn, szWLanPin, true)};
const VersionedMember kWpsOut[] = {VERSIONED_MEMBER(WpsOut, szWLanPin, true)};
const VersionedMember kPlanIn[] = {VERSIONED_MEMBER(PlanIn, nChannel, false), VERSIONED_MEMBER(PlanIn, nExpectTime, false),
                                   VERSIONED_MEMBER(PlanIn, nCapacity, false)};
const VersionedMember kPlan[] = {VERSIONED_MEMBER(Plan, nResolutionTypeNum, false),
                                 VERSIONED_MEMBER(Plan, emResolutionTypes, false),
                                 VERSIONED_MEMBER(Plan, emResolution, false), VERSIONED_MEMBER(Plan, nBitRate, false)};
const VersionedMember kByResIn[] = {VERSIONED_MEMBER(ByResIn, nChannel, false),
                                    VERSIONED_MEMBER(ByResIn, emResolution, false),
                                    VERSIONED_MEMBER(ByResIn, nBitRate, false), VERSIONED_MEMBER(ByResIn, nCapacity, false)};
const VersionedMember kByResOut[] = {VERSIONED_MEMBER(ByResOut, nExpectTime, false)};

// Where a version's `stuIn` ends: its own size, the current one when 0.
uint32_t inPartSize(const tagQXCTRL_CONNECT_WIFI_BYWPS* record)
{
    if (record->dwSize < 8) return sizeof(WpsIn);
    return record->stuIn.dwSize ? record->stuIn.dwSize : static_cast<uint32_t>(sizeof(WpsIn));
}

} // namespace

size_t WpsOutPartOffset(const tagQXCTRL_CONNECT_WIFI_BYWPS* record)
{
    const uint64_t at = 4 + static_cast<uint64_t>(inPartSize(record));
    return record->dwSize < at + 4 ? 0 : static_cast<size_t>(at);
}

void InterfaceParamConvert(const WpsIn* src, WpsIn* dst) { copyVersioned(src, dst, kWpsIn); }
void InterfaceParamConvert(const WpsOut* src, WpsOut* dst) { copyVersioned(src, dst, kWpsOut); }
void InterfaceParamConvert(const PlanIn* src, PlanIn* dst) { copyVersioned(src, dst, kPlanIn); }
void InterfaceParamConvert(const Plan* src, Plan* dst) { copyVersioned(src, dst, kPlan); }
void InterfaceParamConvert(const ByResIn* src, ByResIn* dst) { copyVersioned(src, dst, kByResIn); }
void InterfaceParamConvert(const ByResOut* src, ByResOut* dst) { copyVersioned(src, dst, kByResOut); }

void InterfaceParamConvert(const tagQXCTRL_CONNECT_WIFI_BYWPS* src, tagQXCTRL_CONNECT_WIFI_BYWPS* dst)
{
    if (!src || !dst || src->dwSize == 0 || dst->dwSize == 0) return;
    const uint64_t srcIn = inPartSize(src), dstIn = inPartSize(dst);
    if (src->dwSize >= 4 + srcIn && dst->dwSize >= 4 + dstIn) {
        // Each side's own in-part size bounds what is read or written of it.
        WpsIn from{}, to{};
        memcpy(&from, &src->stuIn, srcIn < sizeof from ? srcIn : sizeof from);
        memcpy(&to, &dst->stuIn, dstIn < sizeof to ? dstIn : sizeof to);
        from.dwSize = static_cast<uint32_t>(srcIn < sizeof from ? srcIn : sizeof from);
        to.dwSize = static_cast<uint32_t>(dstIn < sizeof to ? dstIn : sizeof to);
        InterfaceParamConvert(&from, &to);
        to.dwSize = dst->stuIn.dwSize;
        memcpy(&dst->stuIn, &to, dstIn < sizeof to ? dstIn : sizeof to);
    }
    CopyWpsOutPart(src, dst);
}

void CopyWpsOutPart(const tagQXCTRL_CONNECT_WIFI_BYWPS* src, tagQXCTRL_CONNECT_WIFI_BYWPS* dst)
{
    if (!src || !dst || src->dwSize == 0 || dst->dwSize == 0) return;
    // The output part lies after each version's own in-part, so it is read
    // and written by bytes.
    const size_t srcAt = WpsOutPartOffset(src), dstAt = WpsOutPartOffset(dst);
    if (!srcAt || !dstAt) return;
    WpsOut from{}, to{};
    memcpy(&from, reinterpret_cast<const char*>(src) + srcAt, 4);
    memcpy(&to, reinterpret_cast<const char*>(dst) + dstAt, 4);
    const uint64_t srcOutSize = from.dwSize ? from.dwSize : sizeof(WpsOut);
    const uint64_t dstOutSize = to.dwSize ? to.dwSize : sizeof(WpsOut);
    if (src->dwSize < srcAt + srcOutSize || dst->dwSize < dstAt + dstOutSize) return;
    const size_t fromBytes = srcOutSize < sizeof from ? srcOutSize : sizeof from;
    const size_t toBytes = dstOutSize < sizeof to ? dstOutSize : sizeof to;
    memcpy(&from, reinterpret_cast<const char*>(src) + srcAt, fromBytes);
    memcpy(&to, reinterpret_cast<const char*>(dst) + dstAt, toBytes);
    const uint32_t keep = to.dwSize;
    from.dwSize = static_cast<uint32_t>(fromBytes);
    to.dwSize = static_cast<uint32_t>(toBytes);
    InterfaceParamConvert(&from, &to);
    to.dwSize = keep;
    memcpy(reinterpret_cast<char*>(dst) + dstAt, &to, toBytes);
}
