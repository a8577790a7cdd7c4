#include "display/SplitMultiWindowSource.h"

#include "DisplayJson.h"
#include "rpc/VersionedCopy.h"

namespace {

using In = tagNET_IN_SPLIT_SET_MULTI_SOURCE;

const VersionedMember kInMembers[] = {
    VERSIONED_MEMBER(In, emInstanceType, false), VERSIONED_MEMBER(In, nChannel, false),
    VERSIONED_MEMBER(In, pszCompositeID, false), VERSIONED_MEMBER(In, bSplitMode, false),
    VERSIONED_MEMBER(In, emSplitMode, false),    VERSIONED_MEMBER(In, nGroupID, false),
    VERSIONED_MEMBER(In, pnWindows, false),      VERSIONED_MEMBER(In, nWindowCount, false),
    VERSIONED_MEMBER(In, pstuSources, false)};

} // namespace

void CReqSplitSetMulitWindowSource::SetRequestInfo(const tagReqPublicParam& param, const SplitMultiWndSource& source)
{
    IREQ::SetRequestInfo(param);
    m_bSplitMode = source.bSplitMode;
    m_emSplitMode = source.emSplitMode;
    m_nGroupID = source.nGroupID;
    m_pnWindows = source.pnWindows;
    m_pSources = source.pstuSources;
    m_nCount = source.nWindowCount;
}

void CReqSplitSetMulitWindowSource::InterfaceParamConvert(const In* from, In* to)
{
    copyVersionedChecked(from, to, kInMembers);
}

bool CReqSplitSetMulitWindowSource::OnSerialize(display::Value& root)
{
    if (!m_pnWindows || !m_pSources || m_nCount < 1) return false;
    display::Value& params = root["params"];
    if (m_bSplitMode) {
        params["mode"] = CReqSplitGetMode::ConvertSplitModeToString(m_emSplitMode);
        params["group"] = m_nGroupID;
    }
    bool written = true;
    for (int i = 0; i < m_nCount; ++i) {
        params["window"][i] = m_pnWindows[i];
        written = CReqSplitSetSource::SetSource(params["source"][i], m_pSources + i) && written;
    }
    return written;
}
