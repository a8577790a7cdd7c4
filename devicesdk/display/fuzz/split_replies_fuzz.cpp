// What devices hand the split-screen requests: OSD items, capabilities,
// modes, audio outputs, windows, scenes, tours and collection names, each
// read from a buffer of its own size and copied into small caller arrays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/SplitCollections.h"
#include "display/SplitOsd.h"
#include "display/SplitPrepull.h"
#include "display/SplitRequests.h"
#include "display/SplitScenes.h"
#include "display/SplitWindows.h"
#include "rpc/ReqMulticall.h"

namespace {

// For a caller that still needs the request afterwards, to copy its results out.
template <class Request>
void read(const std::string& text, Request& request)
{
    request.Deserialize(text.data(), static_cast<int>(text.size()));
}
template <class Request>
void read(const std::string& text)
{
    // For replies that are parsed and then dropped: the request's destructor runs on return, so
    // releasing the parsed records is exercised too.
    Request request;
    read(text, request);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Keeps size - 2 from wrapping round; two bytes alone give an empty reply.
    if (size < 2) return 0;
    // Seventeen modes for cases 0 to 15 and the default, which takes 16: a first byte of 33 gives
    // 33 % 17 = 16. Adding a case means raising the divisor, or the default loses its turn.
    const int mode = data[0] % 17;
    // The capacity told to the copying methods, 0 to 3. The arrays below get one element more, so
    // even at 0 there is a first element whose size can be read as the stride.
    const int capacity = data[1] % 4;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (mode) {
    case 0: {
        auto osd = std::make_unique<CReqSplitGetOSD>();
        read(text, *osd);
        auto out = std::make_unique<tagNET_OUT_SPLIT_GET_OSD_EX>();
        *out = tagNET_OUT_SPLIT_GET_OSD_EX{};
        // Set after the record was cleared, which would have wiped it.
        out->dwSize = sizeof *out;
        // A capacity of 0 leaves the items with their cleared sizes, so the converter also meets
        // items that state no size.
        if (capacity) for (auto& item : out->stuOSD) item.dwSize = sizeof item;
        CReqSplitGetOSD::InterfaceParamConvert(&osd->GetResult(), out.get());
        break;
    }
    case 1: read<CReqSplitGetCaps>(text); break;
    case 2: {
        CReqSplitGetMode request;
        read(text, request);
        CReqSplitGroupCount count;
        read(text, count);
        break;
    }
    case 3:
    case 4: {
        // Both kinds are held by the base pointer, so read is instantiated once, for the base
        // type, and the Ex behaviour comes in through virtual calls.
        std::unique_ptr<CReqSplitGetAudioOutput> audio(mode == 3 ? new CReqSplitGetAudioOutput
                                                                 : new CReqSplitGetAudioOutputEx);
        read(text, *audio);
        std::vector<int> windows(static_cast<size_t>(capacity) + 1);
        tagQX_OUT_GET_AUDIO_OUTPUT out{sizeof out, {}, 0, windows.data(), capacity, 0};
        CReqSplitGetAudioOutput::InterfaceParamConvertEx(&audio->GetResult(), &out);
        break;
    }
    case 5: {
        read<CReqSplitGetDecoderPolicy>(text);
        read<CReqSplitGetPushInfo>(text);
        break;
    }
    case 6: read<CReqSplitOpenWindow>(text); break;
    case 7: {
        CReqSplitOpenWindows open;
        read(text, open);
        std::vector<tagNET_SPLIT_WINDOW_INFO> windows(static_cast<size_t>(capacity) + 1);
        // GetWindows steps by the first element's size, so it must be set before the copy. With
        // capacity 2 and five windows in the reply, two are copied and the third element stays as
        // it was.
        for (auto& w : windows) w.dwSize = sizeof w;
        tagNET_OUT_SPLIT_OPEN_WINDOWS out{sizeof out, windows.data(), capacity, 0};
        open.GetWindows(out);
        break;
    }
    case 8: {
        // A batch of closes reading its replies.
        CReqSplitCloseWindow first, second;
        // Declared after the two closes, so it is destroyed before the requests whose addresses it
        // was given.
        CReqMulticall batch;
        batch.AddRequest(&first);
        batch.AddRequest(&second);
        int length = 0;
        // The batch is serialised before it reads a reply, as in a real call. The text itself is
        // not needed, but the returned array belongs to the caller and is freed here.
        delete[] batch.Serialize(length);
        read(text, batch);
        break;
    }
    case 9: read<CReqSplitGetRect>(text); break;
    case 10: {
        CReqSplitSetTopWindow top;
        read(text, top);
        std::vector<tagQX_WND_ZORDER> orders(static_cast<size_t>(capacity) + 1, tagQX_WND_ZORDER{sizeof(tagQX_WND_ZORDER), 0, 0});
        tagQX_OUT_SPLIT_SET_TOP_WINDOW out{sizeof out, orders.data(), capacity, 0};
        top.GetZOrders(out);
        break;
    }
    case 11: read<CReqSplitGetAllWindowInfo>(text); break;
    case 12: read<CReqSplitGetBackground>(text); break;
    case 13: {
        read<CReqSplitGetScene>(text);
        CReqSplitGetSceneEx full;
        read(text, full);
        std::vector<tagQX_SPLIT_WINDOW> windows(static_cast<size_t>(capacity) + 1);
        for (auto& w : windows) w.dwSize = sizeof w;
        auto out = std::make_unique<tagNET_OUT_SPLIT_GET_SCENE>();
        *out = tagNET_OUT_SPLIT_GET_SCENE{};
        out->dwSize = sizeof *out;
        // The window array and its capacity go in after the clearing, like the size; the converter
        // then fills the caller's array through this pointer.
        out->stuScene.pstuWnds = windows.data();
        out->stuScene.nMaxWndCount = capacity;
        CReqSplitGetScene::InterfaceParamConvert(&full.GetResult(), out.get());
        break;
    }
    case 14: {
        read<CReqSplitIsTourEnabled>(text);
        read<CReqSplitIsTourStarted>(text);
        break;
    }
    case 15: {
        CReqSplitSetPrepullSrc pull;
        read(text, pull);
        std::vector<tagNET_SPLIT_SET_PREPULLSRC_RESULT> results(static_cast<size_t>(capacity) + 1);
        for (auto& r : results) r.dwSize = sizeof r;
        // This record takes the capacity before the pointer, the reverse of the window and z-order
        // outputs above; the initialiser goes by position.
        tagNET_OUT_SPLIT_SET_PREPULLSRC out{sizeof out, capacity, results.data()};
        pull.GetResult(&out);
        break;
    }
    // Reached by mode 16 alone.
    default: read<CReqSplitGetCollectionNames>(text); break;
    }
    return 0;
}
