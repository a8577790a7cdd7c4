// Burner and case-backup replies and pushes as a device sends them: the
// first byte picks the reader (state reply, state push, session count,
// upload start, instance, backup information, backup state push, cases,
// burner states), the rest is the JSON text; the state record is then copied
// into a caller's record whose burner step the second byte sets, and each
// case into a record whose size it sets.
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
        // Each case into a caller's record cut short by the second byte.
        for (const tagNET_BURN_CASE_INFO& record : cases.Cases()) {
            tagNET_BURN_CASE_INFO older;
            memset(&older, 0, sizeof older);
            older.dwSize = static_cast<uint32_t>(sizeof older * data[1] / 255);
            InterfaceParamConvert(&record, &older);
        }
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
