// The pairing table's edits of a device's "LowRateWPAN" service: adding,
// modifying and removing code-id records, the host's pairing work mode and
// a peripheral's transmit power. Each succeeds only on a true "result".
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "rpc/AlarmRecords.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"

// The texts of a record's type, mode and sensing method: 1 to the table's
// end, the empty text for anything else.
const char* LowRateWPANTypeText(int type);
const char* LowRateWPANModeText(int mode);
const char* LowRateWPANSenseMethodText(int method);

// A request holding a copy of its input, reading only "result".
template <class In>
class CReqLowRateWPANEdit : public IREQ {
public:
    explicit CReqLowRateWPANEdit(const char* method) : IREQ(method) { m_stuIn.dwSize = sizeof m_stuIn; }
    void SetRequestInfo(const tagReqPublicParam& param, const In& in)
    {
        IREQ::SetRequestInfo(param);
        m_stuIn = in;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

    In m_stuIn{};
};

struct CReqLowRateWPANAdd : CReqLowRateWPANEdit<tagNET_CTRL_LOWRATEWPAN_ADD> {
    CReqLowRateWPANAdd() : CReqLowRateWPANEdit("LowRateWPAN.add") {}
};
class CReqLowRateWPANModify : public CReqLowRateWPANEdit<tagNET_CTRL_LOWRATEWPAN_ADD> {
public:
    CReqLowRateWPANModify() : CReqLowRateWPANEdit("LowRateWPAN.modify") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};
struct CReqLowRateWPANRemove : CReqLowRateWPANEdit<tagNET_CTRL_LOWRATEWPAN_REMOVE> {
    CReqLowRateWPANRemove() : CReqLowRateWPANEdit("LowRateWPAN.remove") {}
};
struct CReqLowRateWPANRemoveAll : CReqLowRateWPANEdit<tagNET_CTRL_LOWRATEWPAN_REMOVEALL> {
    CReqLowRateWPANRemoveAll() : CReqLowRateWPANEdit("LowRateWPAN.removeAll") {}
};
struct CReqLowRateWPANSetWorkMode : CReqLowRateWPANEdit<tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE> {
    CReqLowRateWPANSetWorkMode() : CReqLowRateWPANEdit("LowRateWPAN.setWorkMode") {}
};
// Reads nothing of its own: a false "result" still fails it.
class CReqSetLowRateWPANPower : public CReqLowRateWPANEdit<tagNET_IN_SET_LOWRATEWPAN_POWER> {
public:
    CReqSetLowRateWPANPower() : CReqLowRateWPANEdit("LowRateWPAN.setPower") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value&) override { return true; }
};

// Size-tolerant copies: a member only when both sizes reach its end; the
// record inside add and modify by its own copy.
bool InterfaceParamConvert(const tagNET_CTRL_LOWRATEWPAN_ADD* source, tagNET_CTRL_LOWRATEWPAN_ADD* destination);
bool InterfaceParamConvert(const tagNET_CTRL_LOWRATEWPAN_REMOVE* source, tagNET_CTRL_LOWRATEWPAN_REMOVE* destination);
bool InterfaceParamConvert(const tagNET_CTRL_LOWRATEWPAN_REMOVEALL* source, tagNET_CTRL_LOWRATEWPAN_REMOVEALL* destination);
bool InterfaceParamConvert(const tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE* source,
                           tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE* destination);
bool InterfaceParamConvert(const tagNET_IN_SET_LOWRATEWPAN_POWER* source, tagNET_IN_SET_LOWRATEWPAN_POWER* destination);
