// The requests of a device's PYRN input/output module: the current values
// of listed channels ("PYRN.getInfo") and its capabilities ("PYRN.getCaps").
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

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
