#include "display/SplitTourSources.h"

#include <memory>
#include <new>

#include "DisplayJson.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

using TourSetIn = tagNET_IN_SET_TOUR_SOURCE;
using TourGetIn = tagNET_IN_GET_TOUR_SOURCE;
using TourGetOut = tagNET_OUT_GET_TOUR_SOURCE;
using TourWindow = tagNET_SPLIT_TOUR_SOURCE;

const VersionedMember kTourSetInMembers[] = {VERSIONED_MEMBER(TourSetIn, nChannel, false),
                                         VERSIONED_MEMBER(TourSetIn, nWindowID, false),
                                         VERSIONED_MEMBER(TourSetIn, pstuSrcs, false),
                                         VERSIONED_MEMBER(TourSetIn, nSrcCount, false)};
const VersionedMember kTourGetInMembers[] = {VERSIONED_MEMBER(TourGetIn, nChannel, false),
                                         VERSIONED_MEMBER(TourGetIn, pszCompositeID, false),
                                         VERSIONED_MEMBER(TourGetIn, nWindowID, false)};
const VersionedMember kTourGetOutMembers[] = {VERSIONED_MEMBER(TourGetOut, pstuTourSrcs, false),
                                          VERSIONED_MEMBER(TourGetOut, nMaxCount, false),
                                          VERSIONED_MEMBER(TourGetOut, nRetCount, false)};
const VersionedMember kTourWindowMembers[] = {VERSIONED_MEMBER(TourWindow, pstuSrcs, false),
                                          VERSIONED_MEMBER(TourWindow, nMaxSrcCount, false),
                                          VERSIONED_MEMBER(TourWindow, nRetSrcCount, false)};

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

void CReqSplitSetWinSource::InterfaceParamConvert(const TourSetIn* from, TourSetIn* to)
{
    copyVersionedChecked(from, to, kTourSetInMembers);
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

void CReqSplitGetWinSource::InterfaceParamConvert(const TourGetIn* from, TourGetIn* to)
{
    copyVersionedChecked(from, to, kTourGetInMembers);
}

void CReqSplitGetWinSource::InterfaceParamConvert(const TourGetOut* from, TourGetOut* to)
{
    copyVersionedChecked(from, to, kTourGetOutMembers);
}

void CReqSplitGetWinSource::InterfaceParamConvert(const TourWindow* from, TourWindow* to)
{
    copyVersionedChecked(from, to, kTourWindowMembers);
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
