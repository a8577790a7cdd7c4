// The JSON-RPC request a legacy state type tries first: the alarm inputs'
// state word.
#pragma once

#include "manager/Ipdu.h"

// "alarm.getInState": the inputs' states as the bits of one word.
class CReqAlarmGetInState : public IREQ {
public:
    CReqAlarmGetInState() : IREQ("alarm.getInState") {}
    unsigned int state = 0;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};
