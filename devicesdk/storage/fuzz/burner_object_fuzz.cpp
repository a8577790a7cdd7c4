// Replies and pushes of a burner's own object and of the burner manager as
// a device sends them: the first byte picks the reader (instance, flag,
// tray state, data check, burn-state push, upload start, upload chunk,
// burner list, disc-check push), the second sets the size of the caller's
// record the reply is copied into; the rest is the JSON text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "storage/BurnerDeviceRequests.h"
#include "storage/BurnerManagerRequests.h"

namespace {

void onBurnState(long, long, tagNET_CB_BURNSTATE* state, int, long)
{
    // Touch every text the push hands on.
    for (const char* text : {state->szType, state->szFileName, state->szDeviceName})
        if (text) (void)strlen(text);
}

void onCheck(long, long, tagNET_CB_BURN_CHECK_STATE* state, int, long)
{
    if (state->szType) (void)strlen(state->szType);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const int length = static_cast<int>(text.size());
    const tagReqPublicParam param{1, 299, 7};
    switch (data[0] % 9) {
    case 0: {
        CReqDevBurnerinstance instance;
        instance.Deserialize(text.c_str(), length);
        break;
    }
    case 1: {
        CReqDevBurnerdestroy destroy;
        destroy.Deserialize(text.c_str(), length);
        break;
    }
    case 2: {
        tagNET_DEVSTATE_BURNERDOOR door{static_cast<uint32_t>(data[1] % (sizeof door + 1)), "b", false};
        CReqDevBurnerIsEjected ejected;
        ejected.SetRequestInfo(param, &door);
        ejected.Deserialize(text.c_str(), length);
        break;
    }
    case 3: {
        auto check = std::make_unique<tagNET_DEVSTATE_DATA_CHECK>();
        memset(check.get(), 0, sizeof *check);
        check->dwSize = static_cast<uint32_t>(sizeof *check * data[1] / 255);
        CReqDevBurnerGetDataCheck request;
        request.SetRequestInfo(param, check.get());
        request.Deserialize(text.c_str(), length);
        break;
    }
    case 4: {
        tagNET_IN_ATTACH_STATE in{};
        in.dwSize = sizeof in;
        in.cbAttachState = data[1] & 1 ? &onBurnState : nullptr;
        CReqDevBurnerAttach attach;
        attach.SetRequestInfo(param, in, 1, 2);
        attach.Deserialize(text.c_str(), length);
        break;
    }
    case 5: {
        tagNET_IN_FILEBURNED_START in{};
        tagNET_OUT_FILEBURNED_START out{sizeof out, {}};
        CReqDevBurner start;
        start.SetRequestInfo(param, 1, &in, data[1] & 1 ? &out : nullptr);
        start.Deserialize(text.c_str(), length);
        break;
    }
    case 6: {
        CReqDevBurnerUpload upload;
        upload.Deserialize(text.c_str(), length);
        break;
    }
    case 7: {
        CReqBurnerManagerGetDeviceList list;
        list.Deserialize(text.c_str(), length);
        auto devices = std::make_unique<QX_BURNING_DEVINFO>();
        list.GetDeviceList(*devices);
        break;
    }
    default: {
        tagNET_IN_ATTACH_BURN_CHECK in{sizeof in, data[1] & 1 ? &onCheck : nullptr, 0};
        CReqBurnerManagerAttach attach;
        attach.SetRequestInfo(param, in, 1, 2);
        attach.Deserialize(text.c_str(), length);
        break;
    }
    }
    return 0;
}
