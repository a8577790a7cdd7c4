/*
 * Turns a caller's search condition into request JSON, keeps the devices listed in the reply and
 * copies them into the caller's array. SetRequestInfo stores the input, OnSerialize reads it,
 * OnDeserialize fills m_devices and GetDeviceList hands them over, so the calls belong in that
 * order. Public records carry their own size in dwSize, and the InterfaceParamConvert overloads
 * copy between records whose sizes may differ.
 */
#include <algorithm>
#include <cstddef>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "configreq/ReqCascadeSearch.h"
#include "configreq/ReqConfigRemote.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

using DuzADE::Json::Value;

namespace {

void writeIfSet(Value& object, const char* key, const char* text)
{
    if (text) SetJsonString(object[key], text, true);
}

// An embedded record is copied when both outer sizes hold all of it as its
// own size declares (its full size when that is 0); its size field is read
// only when the outer size reaches it.
template <class Outer, class Inner>
bool holdsEmbedded(const Outer& outer, const Inner& inner)
{
    // With the inner record at offset 16, a four-byte size field and a declared size of 40, the
    // outer size must reach 20 before the field is read and 56 before the record counts as held.
    const size_t offset = reinterpret_cast<const char*>(&inner) - reinterpret_cast<const char*>(&outer);
    if (outer.dwSize < offset + sizeof inner.dwSize) return false;
    return outer.dwSize >= offset + (inner.dwSize ? inner.dwSize : sizeof(Inner));
}

} // namespace

// Only the pointer is kept, so the caller's record and its texts must stay valid until OnSerialize
// has run.
void CReqCascadeSearch::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_MATIRX_SEARCH* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqCascadeSearch::OnSerialize(Value& root)
{
    if (!m_pIn) return false;
    Value& params = root["params"];
    // The serial number is null when not given; the condition's members are
    // left out.
    Value& serial = params["deviceSerialNo"];
    if (m_pIn->szDevSerialNo) SetJsonString(serial, m_pIn->szDevSerialNo, true);
    Value& condition = params["condition"];
    // Set to an object explicitly, so a search without conditions sends an empty object instead of
    // null.
    condition = Value(DuzADE::Json::objectValue);
    const tagQX_IN_SEARCH_CONDITON& c = m_pIn->stuCondition;
    writeIfSet(condition, "channelName", c.szChannelName);
    writeIfSet(condition, "machineAddress", c.szMachineAddress);
    writeIfSet(condition, "machineName", c.szMachineName);
    writeIfSet(condition, "serialNo", c.szSerialNo);
    return true;
}

// Appends to the vector without clearing it; a value that is not an array adds nothing.
void CReqCascadeSearch::ReadDevices(const Value& list, bool skipNull, std::vector<QXRemoteDevice>& devices)
{
    if (!list.isArray()) return;
    for (Value::ArrayIndex i = 0; i < list.size(); ++i) {
        const Value& entry = list[i];
        // Without skipNull a null entry still yields a device, which keeps positions in the vector
        // equal to those in the list.
        if (skipNull && entry.isNull()) continue;
        QXRemoteDevice device;
        CReqConfigRemoteDevice::ParseRemoteDevice(entry, device);
        devices.push_back(device);
    }
}

bool CReqCascadeSearch::OnDeserialize(const Value& root)
{
    // A refused reply returns before the list is cleared, so devices from an earlier reply remain.
    if (!jsonread::truthy(root["result"])) return false;
    m_devices.clear();
    ReadDevices(root["params"]["devices"], true, m_devices);
    return true;
}

// Returns how many devices were written, not how many were found: five devices and a capacity of 3
// give 3. A negative capacity counts as 0, and first must not be null once there is something to
// write.
int CReqCascadeSearch::FillCallerDevices(const std::vector<QXRemoteDevice>& devices, tagQX_REMOTE_DEVICE* first,
                                         int capacity)
{
    const int count = std::max(0, std::min(capacity, static_cast<int>(devices.size())));
    if (count == 0 || first->dwSize == 0) return 0;
    char* element = reinterpret_cast<char*>(first);
    // Steps by the size the caller declares in the first element, not by sizeof, so all elements
    // must share that size. With 200-byte records the third one starts at byte 400.
    const size_t stride = first->dwSize;
    for (int i = 0; i < count; ++i, element += stride) {
        tagQX_REMOTE_DEVICE* caller = reinterpret_cast<tagQX_REMOTE_DEVICE*>(element);
        // The caller's own video-input array and capacity come along.
        tagQX_REMOTE_DEVICE local{};
        local.dwSize = sizeof local;
        InterfaceParamConvert(caller, &local);
        CopyRemoteDevice(devices[static_cast<size_t>(i)], local);
        InterfaceParamConvert(&local, caller);
    }
    return count;
}

void CReqCascadeSearch::GetDeviceList(tagQX_OUT_MATRIX_SEARCH& out) const
{
    // Without an array the returned count is left as it was, whereas a capacity of zero or less
    // sets it to 0.
    if (!out.pstuDevices) return;
    if (out.nMaxCount <= 0) {
        out.nRetCount = 0;
        return;
    }
    out.nRetCount = FillCallerDevices(m_devices, out.pstuDevices, out.nMaxCount);
}

void CReqCascadeSearch::InterfaceParamConvert(const tagQX_IN_SEARCH_CONDITON* from, tagQX_IN_SEARCH_CONDITON* to)
{
    using T = tagQX_IN_SEARCH_CONDITON;
    static const VersionedMember members[] = {
        VERSIONED_MEMBER(T, szMachineName, false), VERSIONED_MEMBER(T, szMachineAddress, false),
        VERSIONED_MEMBER(T, szSerialNo, false), VERSIONED_MEMBER(T, szChannelName, false)};
    copyVersioned(from, to, members);
}

void CReqCascadeSearch::InterfaceParamConvert(const tagQX_IN_MATIRX_SEARCH* from, tagQX_IN_MATIRX_SEARCH* to)
{
    using T = tagQX_IN_MATIRX_SEARCH;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, szDevSerialNo, false)};
    // Checked here as well because the embedded condition is reached through both pointers after
    // the copy.
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    copyVersioned(from, to, members);
    // Both records must hold the condition; if either is too short for it, the target's condition
    // stays as it was.
    if (holdsEmbedded(*from, from->stuCondition) && holdsEmbedded(*to, to->stuCondition))
        InterfaceParamConvert(&from->stuCondition, &to->stuCondition);
}

// The returned count is in the list with the array and its capacity, so one overload serves both
// for taking the caller's record in and for handing the result back.
void CReqCascadeSearch::InterfaceParamConvert(const tagQX_OUT_MATRIX_SEARCH* from, tagQX_OUT_MATRIX_SEARCH* to)
{
    using T = tagQX_OUT_MATRIX_SEARCH;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, pstuDevices, false),
                                              VERSIONED_MEMBER(T, nMaxCount, false),
                                              VERSIONED_MEMBER(T, nRetCount, false)};
    copyVersioned(from, to, members);
}
