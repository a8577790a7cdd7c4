// Case backup of a recording device ("CaseBackup" start, stop, getInfo and
// the state pushes) as JSON: one serialize/deserialize pair per structure.
// Readers are lenient: missing or mistyped members read as 0 or empty.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/CaseBackupTypes.h"

bool serialize(const tagNET_IN_START_CASE_BACK_UP& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_START_CASE_BACK_UP& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_CASE_BACK_UP_INFO& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CASE_BACK_UP_STATE& out);
// "stop", "getInfo" and the state detach write nothing ("params" stays null)
// and read nothing.
bool serialize(const tagNET_IN_STOP_CASE_BACK_UP& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_STOP_CASE_BACK_UP& out);
bool serialize(const tagNET_IN_GET_CASE_BACK_UP_INFO& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_DETACH_CASE_BACK_UP_STATE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_DETACH_CASE_BACK_UP_STATE& out);

// "CaseBackup.attach": the envelope only.
class CReqCaseBackUpSessionAttach : public IREQ {
public:
    CReqCaseBackUpSessionAttach() : IREQ("CaseBackup.attach") {}
};
