#include "status/CascadeRequests.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "configreq/ReqConfigRemote.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

using DuzADE::Json::Value;

namespace {

// A reply nested deeper than this is cut there rather than exhausting the
// receiving thread's stack.
constexpr int kMaxTreeDepth = 64;

} // namespace

void QXCascadeDevice::CopyTo(tagQX_CASCADE_DEVICE_INFO& caller) const
{
    tagQX_CASCADE_DEVICE_INFO local{};
    local.dwSize = sizeof local;
    local.stuDevice.dwSize = sizeof local.stuDevice;
    CReqCascadeGetMatrixTree::InterfaceParamConvert(&caller, &local);
    local.nLevel = nLevel;
    const size_t length = std::min(strPath.size(), sizeof local.szPath - 1);
    memcpy(local.szPath, strPath.data(), length);
    local.szPath[length] = '\0';
    CReqCascadeSearch::CopyRemoteDevice(stuDevice, local.stuDevice);
    CReqCascadeGetMatrixTree::InterfaceParamConvert(&local, &caller);
}

void CReqCascadeGetMatrixTree::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_GET_MATRIX_TREE* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqCascadeGetMatrixTree::OnSerialize(Value& root)
{
    if (!m_pIn) return false;
    Value& params = root["params"];
    if (m_pIn->szDevSerialNo) SetJsonString(params["deviceSerialNo"], m_pIn->szDevSerialNo, true);
    params["level"] = m_pIn->nLevel;
    return true;
}

void CReqCascadeGetMatrixTree::walk(const Value& node, int level, const std::string& path, int depth)
{
    if (depth > kMaxTreeDepth) return;
    const Value& device = node["device"];
    std::string own = path;
    if (!device.isNull()) {
        QXCascadeDevice entry;
        entry.nLevel = level;
        CReqConfigRemoteDevice::ParseRemoteDevice(device, entry.stuDevice);
        own = path + "." + std::string(entry.stuDevice.szSerialNo, strnlen(entry.stuDevice.szSerialNo, 127));
        entry.strPath = own;
        m_devices.push_back(entry);
    }
    const Value& children = node["children"];
    if (!children.isArray()) return;
    for (Value::ArrayIndex i = 0; i < children.size(); ++i) walk(children[i], level + 1, own, depth + 1);
}

bool CReqCascadeGetMatrixTree::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_devices.clear();
    walk(root["params"], 0, std::string(), 0);
    return true;
}

void CReqCascadeGetMatrixTree::GetDeviceList(tagQX_OUT_GET_MATRIX_TREE* out) const
{
    if (!out || !out->pstuDeviceInfo) return;
    const int count = std::max(0, std::min(out->nMaxCount, static_cast<int>(m_devices.size())));
    out->nRetCount = count;
    const size_t stride = out->pstuDeviceInfo->dwSize;
    if (stride == 0) return;
    char* element = reinterpret_cast<char*>(out->pstuDeviceInfo);
    for (int i = 0; i < count; ++i, element += stride)
        m_devices[static_cast<size_t>(i)].CopyTo(*reinterpret_cast<tagQX_CASCADE_DEVICE_INFO*>(element));
}

void CReqCascadeGetMatrixTree::InterfaceParamConvert(const tagQX_IN_GET_MATRIX_TREE* from, tagQX_IN_GET_MATRIX_TREE* to)
{
    using T = tagQX_IN_GET_MATRIX_TREE;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, szDevSerialNo, false),
                                              VERSIONED_MEMBER(T, nLevel, false)};
    copyVersioned(from, to, members);
}

void CReqCascadeGetMatrixTree::InterfaceParamConvert(const tagQX_OUT_GET_MATRIX_TREE* from,
                                                     tagQX_OUT_GET_MATRIX_TREE* to)
{
    using T = tagQX_OUT_GET_MATRIX_TREE;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, pstuDeviceInfo, false),
                                              VERSIONED_MEMBER(T, nMaxCount, false),
                                              VERSIONED_MEMBER(T, nRetCount, false)};
    copyVersioned(from, to, members);
}

void CReqCascadeGetMatrixTree::InterfaceParamConvert(const tagQX_CASCADE_DEVICE_INFO* from,
                                                     tagQX_CASCADE_DEVICE_INFO* to)
{
    using T = tagQX_CASCADE_DEVICE_INFO;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nLevel, false), VERSIONED_MEMBER(T, szPath, true)};
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    copyVersioned(from, to, members);
    // The device as far as its own size declares (its full size when 0).
    const auto holds = [](const T& outer) {
        const uint32_t own = outer.stuDevice.dwSize ? outer.stuDevice.dwSize : sizeof outer.stuDevice;
        return outer.dwSize >= offsetof(T, stuDevice) + own;
    };
    if (holds(*from) && holds(*to)) CReqCascadeSearch::InterfaceParamConvert(&from->stuDevice, &to->stuDevice);
}

bool CReqCascadeGetSuperiorList::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_devices.clear();
    CReqCascadeSearch::ReadDevices(root["params"]["devices"], false, m_devices);
    return true;
}

void CReqCascadeGetSuperiorList::GetDeviceList(tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* out) const
{
    if (!out || !out->pstuSuperior) return;
    out->nRetCount = CReqCascadeSearch::FillCallerDevices(m_devices, out->pstuSuperior, out->nMaxCount);
}

void CReqCascadeGetSuperiorList::InterfaceParamConvert(const tagQX_IN_GET_SUPERIOR_MATRIX_LIST*,
                                                       tagQX_IN_GET_SUPERIOR_MATRIX_LIST*)
{
}

void CReqCascadeGetSuperiorList::InterfaceParamConvert(const tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* from,
                                                       tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* to)
{
    using T = tagQX_OUT_GET_SUPERIOR_MATRIX_LIST;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, pstuSuperior, false),
                                              VERSIONED_MEMBER(T, nMaxCount, false),
                                              VERSIONED_MEMBER(T, nRetCount, false)};
    copyVersioned(from, to, members);
}
