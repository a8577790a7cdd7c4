// A power sequencer behind a device: the "SequencePower" object named by the
// sequencer's identifier, its outlets switched one by one or together, and
// the number of its outlets.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/DeviceSdk.h"

class CReqSequencePowerInstance : public CReqFactoryInstance {
public:
    CReqSequencePowerInstance() : CReqFactoryInstance("SequencePower.factory.instance") {}
    // A null identifier is kept as the empty text, which is never sent.
    void SetRequestInfo(const tagReqPublicParam& param, const char* deviceId);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::string m_strDeviceID;
};

class CReqSequencePowerDestroy : public IREQ {
public:
    CReqSequencePowerDestroy() : IREQ("SequencePower.destroy") {}
};

// One outlet switched on or off.
class CReqSequencePowerSwitch : public IREQ {
public:
    void SetRequestInfo(const tagReqPublicParam& param, int channel);

protected:
    explicit CReqSequencePowerSwitch(const char* method) : IREQ(method) {}
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
};

class CReqSequencePowerOpen : public CReqSequencePowerSwitch {
public:
    CReqSequencePowerOpen() : CReqSequencePowerSwitch("SequencePower.open") {}
};

class CReqSequencePowerClose : public CReqSequencePowerSwitch {
public:
    CReqSequencePowerClose() : CReqSequencePowerSwitch("SequencePower.close") {}
};

class CReqSequencePowerOpenAll : public IREQ {
public:
    CReqSequencePowerOpenAll() : IREQ("SequencePower.openAll") {}
};

class CReqSequencePowerCloseAll : public IREQ {
public:
    CReqSequencePowerCloseAll() : IREQ("SequencePower.closeAll") {}
};

class CReqSequencePowerGetCaps : public IREQ {
public:
    CReqSequencePowerGetCaps() : IREQ("SequencePower.getCaps") {}
    // `dwSize` stays 0 until a reply carried the capabilities.
    const tagNET_OUT_CAP_SEQPOWER& GetCaps() const { return m_stuCaps; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_CAP_SEQPOWER m_stuCaps{};
};

bool InterfaceParamConvert(const tagNET_CTRL_SEQPOWER_PARAM* source, tagNET_CTRL_SEQPOWER_PARAM* destination);
bool InterfaceParamConvert(const tagNET_IN_CAP_SEQPOWER* source, tagNET_IN_CAP_SEQPOWER* destination);
bool InterfaceParamConvert(const tagNET_OUT_CAP_SEQPOWER* source, tagNET_OUT_CAP_SEQPOWER* destination);
