// The JSON-RPC requests two legacy state types try first: the recording
// state of every channel and the alarm inputs' state word.
#pragma once

#include <vector>

#include "manager/Ipdu.h"

// "recordManager.getStateAll": per channel, whether any of its streams records.
class CReqRecordStateAll : public IREQ {
public:
    CReqRecordStateAll() : IREQ("recordManager.getStateAll") {}
    std::vector<bool> recording;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// "alarm.getInState": the inputs' states as the bits of one word.
class CReqAlarmGetInState : public IREQ {
public:
    CReqAlarmGetInState() : IREQ("alarm.getInState") {}
    unsigned int state = 0;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};
