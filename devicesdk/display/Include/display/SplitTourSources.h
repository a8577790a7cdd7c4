// The tour source list of one split window, or of every window: written
// with "split.setWinSource", read with "split.getWinSource".
#pragma once

#include <vector>

#include "configreq/SplitSourceConverters.h"
#include "manager/Ipdu.h"
#include "devicesdk/MatrixSdk.h"

class CReqSplitSetWinSource : public IREQ {
public:
    CReqSplitSetWinSource() : IREQ("split.setWinSource") {}
    // The full-size sources stay the caller's until the call ends.
    void SetRequestInfo(const tagReqPublicParam& param, int window, const tagQX_SPLIT_SOURCE* sources, int count);
    static void InterfaceParamConvert(const tagNET_IN_SET_TOUR_SOURCE* from, tagNET_IN_SET_TOUR_SOURCE* to);

protected:
    // False, nothing sent, for a negative window or no sources.
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nWindow = 0;
    const tagQX_SPLIT_SOURCE* m_pSources = nullptr;
    int m_nCount = 0;
};

class CReqSplitGetWinSource : public IREQ {
public:
    // One window's sources; it owns its records.
    class CWindowSource : public std::vector<QXSplitInnerSource*> {
    public:
        CWindowSource() = default;
        CWindowSource(const CWindowSource&) = delete;
        CWindowSource& operator=(const CWindowSource&) = delete;
        ~CWindowSource();
    };
    // Every window's list, in window order; it owns them.
    class CChannelSource : public std::vector<CWindowSource*> {
    public:
        CChannelSource() = default;
        CChannelSource(const CChannelSource&) = delete;
        CChannelSource& operator=(const CChannelSource&) = delete;
        ~CChannelSource() { Clear(); }
        void Clear();
    };

    CReqSplitGetWinSource() : IREQ("split.getWinSource") {}
    // A negative window asks for every window.
    void SetRequestInfo(const tagReqPublicParam& param, int window);
    const CChannelSource& GetChannelSource() const { return m_channel; }

    static void InterfaceParamConvert(const tagNET_IN_GET_TOUR_SOURCE* from, tagNET_IN_GET_TOUR_SOURCE* to);
    static void InterfaceParamConvert(const tagNET_OUT_GET_TOUR_SOURCE* from, tagNET_OUT_GET_TOUR_SOURCE* to);
    static void InterfaceParamConvert(const tagNET_SPLIT_TOUR_SOURCE* from, tagNET_SPLIT_TOUR_SOURCE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nWindow = 0;
    CChannelSource m_channel;
};
