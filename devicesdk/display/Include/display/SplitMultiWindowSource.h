// "split.setMultiWindowSource": several windows' sources in one request,
// with the split mode when asked.
#pragma once

#include "configreq/SplitSourceConverters.h"
#include "display/SplitModeNames.h"
#include "manager/Ipdu.h"
#include "devicesdk/MatrixSdk.h"

// What the module prepared: the selectors, the mode, and the full-size sources.
struct SplitMultiWndSource {
    int emInstanceType;
    int nChannel;
    const char* pszCompositeID;
    int bSplitMode;
    tagQX_SPLIT_MODE emSplitMode;
    int nGroupID;
    const int* pnWindows;
    int nWindowCount;
    const tagQX_SPLIT_SOURCE* pstuSources;
};

class CReqSplitSetMulitWindowSource : public IREQ {
public:
    CReqSplitSetMulitWindowSource() : IREQ("split.setMultiWindowSource") {}
    void SetRequestInfo(const tagReqPublicParam& param, const SplitMultiWndSource& source);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_SET_MULTI_SOURCE* from,
                                      tagNET_IN_SPLIT_SET_MULTI_SOURCE* to);

protected:
    // False, nothing sent, without windows, without sources, or for a count
    // below 1.
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_bSplitMode = 0;
    tagQX_SPLIT_MODE m_emSplitMode{};
    int m_nGroupID = 0;
    const int* m_pnWindows = nullptr;
    const tagQX_SPLIT_SOURCE* m_pSources = nullptr;
    int m_nCount = 0;
};
