// Burner and case-backup replies and pushes as a device sends them: the
// first byte picks the reader (state reply, state push, session count,
// upload start, instance, backup information, backup state push, cases,
// burner states), the rest is the JSON text; the state record is then copied
// into a caller's record whose burner step the second byte sets.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "rpc/CaseBackupSerializers.h"
#include "storage/BurnSessionRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const int length = static_cast<int>(text.size());
    switch (data[0] % 9) {
    case 0: {
        CReqBurnSessionGetState reply;
        reply.Deserialize(text.c_str(), length);
        tagNET_OUT_BURN_GET_STATE out;
        memset(&out, 0, sizeof out);
        out.dwSize = sizeof out;
        out.stuDevState[0].dwSize = data[1] % (sizeof out.stuDevState[0] + 1);
        InterfaceParamConvert(&reply.GetState(), &out);
        break;
    }
    case 1: {
        CReqBurnSessionNotityState notice;
        notice.Deserialize(text.c_str(), length);
        break;
    }
    case 2: {
        CReqBurnSessionManagerGetSessionNum count;
        count.Deserialize(text.c_str(), length);
        break;
    }
    case 3: {
        CReqBurnSessionFileUploadStart start;
        start.Deserialize(text.c_str(), length);
        break;
    }
    case 5:
    case 6: {
        DuzADE::Json::Value params;
        if (!DuzADE::Json::ReadText(text.data(), text.size(), params)) break;
        if (data[0] % 9 == 5) {
            tagNET_OUT_GET_CASE_BACK_UP_INFO info{};
            deserialize(params, info);
        } else {
            tagNET_OUT_CASE_BACK_UP_STATE state{};
            deserialize(params, state);
        }
        break;
    }
    case 8: {
        DuzADE::Json::Value params;
        if (!DuzADE::Json::ReadText(text.data(), text.size(), params)) break;
        tagNET_BURN_DEV_STATE_INFO_LIST list{0, nullptr};
        deserialize(params, list);
        delete[] list.pstuInfo;
        break;
    }
    case 7: {
        CReqBurnSessionManagerNotifyCase cases;
        cases.Deserialize(text.c_str(), length);
        break;
    }
    default: {
        CReqBurnSessionInstance instance;
        instance.Deserialize(text.c_str(), length);
        break;
    }
    }
    return 0;
}
