// Case backups: "start", "stop" and "getInfo" of the device's "CaseBackup"
// object, one request and its reply each.
#include "rpc/ProtocolManager.h"
#include "storage/Burn.h"

namespace {

template <class In, class Out>
int caseBackUp(long lLoginID, const In* in, Out* out, int nWaitTime, const char* method)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CProtocolManager backup("CaseBackup", lLoginID, nWaitTime, 0);
    return backup.RequestResponse(*in, *out, method);
}

} // namespace

int CBurn::StartCaseBackUp(long lLoginID, const tagNET_IN_START_CASE_BACK_UP* in, tagNET_OUT_START_CASE_BACK_UP* out,
                           int nWaitTime)
{
    return caseBackUp(lLoginID, in, out, nWaitTime, "start");
}

int CBurn::StopCaseBackUp(long lLoginID, const tagNET_IN_STOP_CASE_BACK_UP* in, tagNET_OUT_STOP_CASE_BACK_UP* out,
                          int nWaitTime)
{
    return caseBackUp(lLoginID, in, out, nWaitTime, "stop");
}

int CBurn::GetCaseBackUpInfo(long lLoginID, const tagNET_IN_GET_CASE_BACK_UP_INFO* in,
                             tagNET_OUT_GET_CASE_BACK_UP_INFO* out, int nWaitTime)
{
    return caseBackUp(lLoginID, in, out, nWaitTime, "getInfo");
}
