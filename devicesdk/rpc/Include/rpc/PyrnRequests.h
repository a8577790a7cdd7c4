// The requests of a device's PYRN input/output module: the current values
// of listed channels ("PYRN.getInfo") and its capabilities ("PYRN.getCaps").
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"

struct tagNET_IN_PYRN_LIST_INFO {
    uint32_t dwSize;
    uint32_t nIndexNum;
    uint32_t nIndex[64];
};
struct tagNET_PYRN_INFO {
    uint32_t nIndex;
    uint32_t nAIMode;
    uint32_t nAIO;
    uint32_t nAINum;
    uint32_t nAI[8];
    uint32_t nDINum;
    uint32_t nDI[4];
    uint32_t nDONum;
    uint32_t nDO[4];
};
struct tagNET_OUT_PYRN_LIST_INFO {
    uint32_t dwSize;
    uint32_t nRetNum;
    tagNET_PYRN_INFO stuInfo[64];
};
struct tagNET_IN_PYRN_CAPS {
    uint32_t dwSize;
};
struct tagCFG_PYRN_CAPS {
    uint32_t dwSize;
    char szMod[32];
    uint32_t nVer;
    uint32_t nAnalogs;
    uint32_t nDI;
    uint32_t nDO;
};

class CReqGetPYRNData : public IREQ {
public:
    CReqGetPYRNData();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PYRN_LIST_INFO& in);
    const tagNET_OUT_PYRN_LIST_INFO& GetOutput() const { return m_out; }
    static void ParsePYRNData(const DuzADE::Json::Value& value, tagNET_PYRN_INFO& info);
    static void InterfaceParamConvert(const tagNET_IN_PYRN_LIST_INFO* from, tagNET_IN_PYRN_LIST_INFO* to);
    static void InterfaceParamConvert(const tagNET_OUT_PYRN_LIST_INFO* from, tagNET_OUT_PYRN_LIST_INFO* to);

protected:
    // At most 64 indexes; none leaves "params" null.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_PYRN_LIST_INFO m_in;
    tagNET_OUT_PYRN_LIST_INFO m_out;
};

class CReqGetPYRNCaps : public IREQ {
public:
    CReqGetPYRNCaps();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PYRN_CAPS& in);
    const tagCFG_PYRN_CAPS& GetOutput() const { return m_out; }
    static void InterfaceParamConvert(const tagNET_IN_PYRN_CAPS* from, tagNET_IN_PYRN_CAPS* to);
    static void InterfaceParamConvert(const tagCFG_PYRN_CAPS* from, tagCFG_PYRN_CAPS* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    uint32_t m_inSize = 0;
    tagCFG_PYRN_CAPS m_out;
};
