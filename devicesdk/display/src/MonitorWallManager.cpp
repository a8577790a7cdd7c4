#include "display/MonitorWallManager.h"

#include <algorithm>
#include <cstdio>

#include "DisplayJson.h"
#include "NestedCopy.h"
#include "display/MonitorWallScene.h"
#include "display/ServiceObjectCall.h"
#include "display/SplitModeNames.h"

using display::Value;

namespace {

const int kChannels = 256;
const int kModes = 64;

// The first names of a count compared as unsigned: a negative one takes all.
int namesKept(int count)
{
    return static_cast<int>(std::min(static_cast<unsigned int>(count), static_cast<unsigned int>(kManagerNames)));
}

std::string localName(const char (&name)[128])
{
    return ConvertAnsiToUtf8(std::string(name, strnlen(name, sizeof name)));
}

// The 32 name slots, each a text of at most 127 characters, when both sides
// hold them all.
template <class T>
void copyNames(const T* from, T* to)
{
    if (!BOTH_REACH(from, to, T, szNames)) return;
    for (int i = 0; i < kManagerNames; ++i) display::copyText(to->szNames[i], from->szNames[i]);
}

// The 32 enable entries, each side at its first entry's stride, when both
// hold them all.
template <class T>
void copyEntries(const T* from, T* to)
{
    const size_t at = offsetof(T, stuEnable);
    if (from->dwSize < at + 4 || to->dwSize < at + 4) return;
    const uint32_t fromStride = from->stuEnable[0].dwSize, toStride = to->stuEnable[0].dwSize;
    if (fromStride < 4 || toStride < 4 || from->dwSize < at + kManagerNames * fromStride ||
        to->dwSize < at + kManagerNames * toStride)
        return;
    for (int i = 0; i < kManagerNames; ++i)
        CReqMonitorWallManagerSetEnable::InterfaceParamConvert(display::strided(&from->stuEnable[0], i),
                                                               display::strided(&to->stuEnable[0], i));
}

#define COPY_IF_BOTH(from, to, type, member) \
    if (BOTH_REACH(from, to, type, member)) (to)->member = (from)->member

} // namespace

CReqMonitorWallManagerAddMonitorWall::CReqMonitorWallManagerAddMonitorWall() : IREQ("monitorWallManager.addMonitorWall")
{
    display::sized(m_stuWall);
}

void CReqMonitorWallManagerAddMonitorWall::SetRequestInfo(const tagReqPublicParam& param, const tagQX_MONITORWALL& wall)
{
    IREQ::SetRequestInfo(param);
    m_stuWall = wall;
}

bool CReqMonitorWallManagerAddMonitorWall::OnSerialize(Value& root)
{
    return CReqMonitorWallSetScene::PacketMonitorWallConfig(root["params"]["monitorWall"], m_stuWall);
}

bool CReqMonitorWallManagerAddMonitorWall::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_nMonitorWallID = CheckedJson::IntOr(root["params"]["channel"]);
    return true;
}

void CReqMonitorWallManagerAddMonitorWall::InterfaceParamConvert(const tagNET_IN_MONITORWALL_ADD* from,
                                                                 tagNET_IN_MONITORWALL_ADD* to)
{
    if (!display::usable(from, to)) return;
    size_t fromEnd = 0, toEnd = 0;
    display::copyNestedAt<tagQX_MONITORWALL>(from, from->dwSize, offsetof(tagNET_IN_MONITORWALL_ADD, stuMonitorWall),
                                             to, to->dwSize, offsetof(tagNET_IN_MONITORWALL_ADD, stuMonitorWall),
                                             &CReqMonitorWallSetScene::ParamConvert, fromEnd, toEnd);
}

void CReqMonitorWallManagerAddMonitorWall::InterfaceParamConvert(const tagNET_OUT_MONITORWALL_ADD* from,
                                                                 tagNET_OUT_MONITORWALL_ADD* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_OUT_MONITORWALL_ADD, nMonitorWallID);
}

void CReqMonitorWallManagerRemove::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MONITORWALL_REMOVE& in)
{
    IREQ::SetRequestInfo(param);
    m_names.clear();
    for (int i = 0; i < namesKept(in.nMonitorWallNum); ++i) m_names.push_back(localName(in.szNames[i]));
}

bool CReqMonitorWallManagerRemove::OnSerialize(Value& root)
{
    if (m_names.empty()) return false;
    Value& names = root["params"]["names"];
    for (size_t i = 0; i < m_names.size(); ++i) names.subscript(static_cast<int>(i)) = m_names[i];
    return true;
}

void CReqMonitorWallManagerRemove::InterfaceParamConvert(const tagNET_IN_MONITORWALL_REMOVE* from,
                                                         tagNET_IN_MONITORWALL_REMOVE* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_IN_MONITORWALL_REMOVE, nMonitorWallNum);
    copyNames(from, to);
}

void CReqMonitorWallManagerSetEnable::SetRequestInfo(const tagReqPublicParam& param,
                                                     const tagNET_IN_MONITORWALL_SET_ENABLE& in)
{
    IREQ::SetRequestInfo(param);
    m_entries.assign(in.stuEnable, in.stuEnable + namesKept(in.nMonitorWallNum));
}

bool CReqMonitorWallManagerSetEnable::OnSerialize(Value& root)
{
    if (m_entries.empty()) return false;
    Value& params = root["params"];
    for (size_t i = 0; i < m_entries.size(); ++i) {
        display::writeText(params["names"].subscript(static_cast<int>(i)), m_entries[i].szName);
        params["enable"].subscript(static_cast<int>(i)) = m_entries[i].bEnable != 0;
    }
    return true;
}

void CReqMonitorWallManagerSetEnable::InterfaceParamConvert(const tagNET_MONITORWALL_ENABLE_INFO* from,
                                                            tagNET_MONITORWALL_ENABLE_INFO* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_MONITORWALL_ENABLE_INFO, bEnable);
    if (BOTH_REACH(from, to, tagNET_MONITORWALL_ENABLE_INFO, szName)) display::copyText(to->szName, from->szName);
}

void CReqMonitorWallManagerSetEnable::InterfaceParamConvert(const tagNET_IN_MONITORWALL_SET_ENABLE* from,
                                                            tagNET_IN_MONITORWALL_SET_ENABLE* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_IN_MONITORWALL_SET_ENABLE, nMonitorWallNum);
    copyEntries(from, to);
}

CReqMonitorWallManagerGetEnable::CReqMonitorWallManagerGetEnable() : IREQ("monitorWallManager.getEnable")
{
    display::sized(m_stuIn);
    display::sized(m_stuOut);
}

void CReqMonitorWallManagerGetEnable::SetRequestInfo(const tagReqPublicParam& param,
                                                     const tagNET_IN_MONITORWALL_GET_ENABLE& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallManagerGetEnable::OnSerialize(Value& root)
{
    Value& names = root["params"]["names"];
    names = Value();
    if (m_stuIn.nMonitorWallNum < 0) return true;
    if (m_stuIn.nMonitorWallNum == 0) return false;
    for (int i = 0; i < namesKept(m_stuIn.nMonitorWallNum); ++i) display::writeText(names.subscript(i), m_stuIn.szNames[i]);
    return true;
}

bool CReqMonitorWallManagerGetEnable::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    display::sized(m_stuOut);
    const Value& names = root["params"]["names"];
    const Value& enable = root["params"]["enable"];
    if (!names.isArray() || !enable.isArray() || names.size() != enable.size()) return true;
    m_stuOut.nMonitorWallNum = std::min(static_cast<int>(names.size()), kManagerNames);
    for (int i = 0; i < m_stuOut.nMonitorWallNum; ++i) {
        tagNET_MONITORWALL_ENABLE_INFO& entry = m_stuOut.stuEnable[i];
        entry.dwSize = sizeof entry;
        entry.bEnable = CheckedJson::IntOr(enable.subscript(i));
        display::readText(names.subscript(i), entry.szName);
    }
    return true;
}

void CReqMonitorWallManagerGetEnable::InterfaceParamConvert(const tagNET_IN_MONITORWALL_GET_ENABLE* from,
                                                            tagNET_IN_MONITORWALL_GET_ENABLE* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_IN_MONITORWALL_GET_ENABLE, nMonitorWallNum);
    copyNames(from, to);
}

void CReqMonitorWallManagerGetEnable::InterfaceParamConvert(const tagNET_OUT_MONITORWALL_GET_ENABLE* from,
                                                            tagNET_OUT_MONITORWALL_GET_ENABLE* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_OUT_MONITORWALL_GET_ENABLE, nMonitorWallNum);
    copyEntries(from, to);
}

CReqMonitorWallManagerGetCompositeCaps::CReqMonitorWallManagerGetCompositeCaps()
    : IREQ("monitorWallManager.getCompositeCaps")
{
    display::sized(m_stuIn);
    display::sized(m_stuOut);
}

void CReqMonitorWallManagerGetCompositeCaps::SetRequestInfo(const tagReqPublicParam& param,
                                                            const tagNET_IN_COMPOSITE_CAPS& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallManagerGetCompositeCaps::OnSerialize(Value& root)
{
    Value& params = root["params"];
    const int channels = std::max(0, std::min(m_stuIn.nChannelNum, kChannels));
    for (int i = 0; i < channels; ++i) params["channels"].subscript(i) = m_stuIn.nChannels[i];
    char layout[32];
    snprintf(layout, sizeof layout, "%dx%d", m_stuIn.nLayoutFirst, m_stuIn.nLayoutSecond);
    params["layout"] = layout;
    return true;
}

bool CReqMonitorWallManagerGetCompositeCaps::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    display::sized(m_stuOut);
    const Value& caps = root["params"]["caps"];
    if (caps.isNull()) return true;
    m_stuOut.nMaxFreeWindow = CheckedJson::IntOr(caps["MaxFreeWindow"]);
    const Value& modes = caps["Modes"];
    m_stuOut.nModeNum = modes.isArray() ? std::min(static_cast<int>(modes.size()), kModes) : 0;
    for (int i = 0; i < m_stuOut.nModeNum; ++i)
        m_stuOut.emModes[i] = CReqSplitGetMode::ConvertSplitModeToInt(CheckedJson::StringOrBoolText(modes.subscript(i)));
    return true;
}

void CReqMonitorWallManagerGetCompositeCaps::InterfaceParamConvert(const tagNET_IN_COMPOSITE_CAPS* from,
                                                                   tagNET_IN_COMPOSITE_CAPS* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_IN_COMPOSITE_CAPS, nChannelNum);
    if (BOTH_REACH(from, to, tagNET_IN_COMPOSITE_CAPS, nChannels)) memcpy(to->nChannels, from->nChannels, sizeof to->nChannels);
    COPY_IF_BOTH(from, to, tagNET_IN_COMPOSITE_CAPS, nLayoutFirst);
    COPY_IF_BOTH(from, to, tagNET_IN_COMPOSITE_CAPS, nLayoutSecond);
}

void CReqMonitorWallManagerGetCompositeCaps::InterfaceParamConvert(const tagNET_OUT_COMPOSITE_CAPS* from,
                                                                   tagNET_OUT_COMPOSITE_CAPS* to)
{
    if (!display::usable(from, to)) return;
    COPY_IF_BOTH(from, to, tagNET_OUT_COMPOSITE_CAPS, nModeNum);
    if (BOTH_REACH(from, to, tagNET_OUT_COMPOSITE_CAPS, emModes)) memcpy(to->emModes, from->emModes, sizeof to->emModes);
    COPY_IF_BOTH(from, to, tagNET_OUT_COMPOSITE_CAPS, nMaxFreeWindow);
}

int MonitorWallManagerCall(CManager& manager, long login, IREQ& operation, int waitTime)
{
    CReqMonitorWallManagerInstance instance;
    CReqMonitorWallManagerDestroy destroy;
    return CallOnServiceObject(manager, login, instance, destroy, operation, waitTime);
}

int QueryCompositeCaps(CManager& manager, long login, const tagNET_IN_COMPOSITE_CAPS& in,
                       tagNET_OUT_COMPOSITE_CAPS& out, int waitTime)
{
    CReqMonitorWallManagerGetCompositeCaps request;
    request.SetRequestInfo({}, in);
    const int result = MonitorWallManagerCall(manager, login, request, waitTime);
    if (result >= 0) CReqMonitorWallManagerGetCompositeCaps::InterfaceParamConvert(&request.GetResult(), &out);
    return result;
}

#undef COPY_IF_BOTH
