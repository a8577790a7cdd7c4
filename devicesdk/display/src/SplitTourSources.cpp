#include "display/SplitTourSources.h"

#include <memory>
#include <new>

#include "DisplayJson.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

using SetIn = tagNET_IN_SET_TOUR_SOURCE;
using GetIn = tagNET_IN_GET_TOUR_SOURCE;
using GetOut = tagNET_OUT_GET_TOUR_SOURCE;
using Window = tagNET_SPLIT_TOUR_SOURCE;

const VersionedMember kSetInMembers[] = {VERSIONED_MEMBER(SetIn, nChannel, false),
                                         VERSIONED_MEMBER(SetIn, nWindowID, false),
                                         VERSIONED_MEMBER(SetIn, pstuSrcs, false),
                                         VERSIONED_MEMBER(SetIn, nSrcCount, false)};
const VersionedMember kGetInMembers[] = {VERSIONED_MEMBER(GetIn, nChannel, false),
                                         VERSIONED_MEMBER(GetIn, pszCompositeID, false),
                                         VERSIONED_MEMBER(GetIn, nWindowID, false)};
const VersionedMember kGetOutMembers[] = {VERSIONED_MEMBER(GetOut, pstuTourSrcs, false),
                                          VERSIONED_MEMBER(GetOut, nMaxCount, false),
                                          VERSIONED_MEMBER(GetOut, nRetCount, false)};
const VersionedMember kWindowMembers[] = {VERSIONED_MEMBER(Window, pstuSrcs, false),
                                          VERSIONED_MEMBER(Window, nMaxSrcCount, false),
                                          VERSIONED_MEMBER(Window, nRetSrcCount, false)};

// A window's list read from an array of sources (anything else: empty);
// null when an allocation failed, the list built so far gone with it.
CReqSplitGetWinSource::CWindowSource* readWindow(const Value& sources)
{
    std::unique_ptr<CReqSplitGetWinSource::CWindowSource> window(new (std::nothrow)
                                                                     CReqSplitGetWinSource::CWindowSource());
    if (!window) return nullptr;
    if (!sources.isArray()) return window.release();
    for (Value::ArrayIndex i = 0; i < sources.size(); ++i) {
        auto* source = new (std::nothrow) QXSplitInnerSource();
        if (!source) return nullptr;
        window->push_back(source);
        CReqSplitGetSource::ParseSplitSource(sources[i], *source);
    }
    return window.release();
}

} // namespace

void CReqSplitSetWinSource::SetRequestInfo(const tagReqPublicParam& param, int window,
                                           const tagQX_SPLIT_SOURCE* sources, int count)
{
    IREQ::SetRequestInfo(param);
    m_nWindow = window;
    m_pSources = sources;
    m_nCount = count;
}

void CReqSplitSetWinSource::InterfaceParamConvert(const SetIn* from, SetIn* to)
{
    copyVersionedChecked(from, to, kSetInMembers);
}

bool CReqSplitSetWinSource::OnSerialize(Value& root)
{
    if (m_nWindow < 0 || !m_pSources || m_nCount <= 0) return false;
    Value& params = root["params"];
    params["window"] = m_nWindow;
    bool written = true;
    for (int i = 0; i < m_nCount; ++i)
        written = CReqSplitSetSource::SetSource(params["source"][i], m_pSources + i) && written;
    return written;
}

CReqSplitGetWinSource::CWindowSource::~CWindowSource()
{
    for (QXSplitInnerSource* source : *this) delete source;
}

void CReqSplitGetWinSource::CChannelSource::Clear()
{
    for (CWindowSource* window : *this) delete window;
    clear();
}

void CReqSplitGetWinSource::SetRequestInfo(const tagReqPublicParam& param, int window)
{
    IREQ::SetRequestInfo(param);
    m_nWindow = window;
}

void CReqSplitGetWinSource::InterfaceParamConvert(const GetIn* from, GetIn* to)
{
    copyVersionedChecked(from, to, kGetInMembers);
}

void CReqSplitGetWinSource::InterfaceParamConvert(const GetOut* from, GetOut* to)
{
    copyVersionedChecked(from, to, kGetOutMembers);
}

void CReqSplitGetWinSource::InterfaceParamConvert(const Window* from, Window* to)
{
    copyVersionedChecked(from, to, kWindowMembers);
}

bool CReqSplitGetWinSource::OnSerialize(Value& root)
{
    root["params"]["window"] = m_nWindow;
    return true;
}

bool CReqSplitGetWinSource::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    m_channel.Clear();
    const Value& sources = CheckedJson::Member(CheckedJson::Member(root, "params"), "source");
    if (m_nWindow >= 0) {
        CWindowSource* window = readWindow(sources);
        if (!window) return false;
        m_channel.push_back(window);
        return true;
    }
    if (!sources.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < sources.size(); ++i) {
        CWindowSource* window = readWindow(sources[i]);
        if (!window) return false;
        m_channel.push_back(window);
    }
    return true;
}
