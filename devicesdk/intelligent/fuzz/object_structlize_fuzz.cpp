// Every reply and push reader of the "ObjectStructlize" requests over
// arbitrary JSON: detection, the search start and pages, the stop, and the
// progress subscription with a callback that reads every state it gets.
#include <cstddef>
#include <cstdint>
#include <string>

#include "intelligent/ReqObjectStructlize.h"

namespace {

volatile int g_sink = 0;

void onState(long long, long long, tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO* states, int count, long long)
{
    for (int i = 0; i < count; ++i) g_sink += states[i].nToken + states[i].nProgress + states[i].nCurrentCount;
}

template <class Request>
void parse(Request& request, const std::string& text)
{
    request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CReqObjectStructlizeDetectPic detect;
    parse(detect, text);
    g_sink += detect.GetResult().nObjectNum;
    CReqObjectStructlizeAttachStartDBFind start;
    parse(start, text);
    CReqObjectStructlizeDoDBFind page;
    parse(page, text);
    g_sink += page.GetResult().nObjectNum;
    CReqObjectStructlizeStopDBFind stop;
    parse(stop, text);
    CReqObjectStructlizeAttachFindState attach;
    const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE in{sizeof in, 1, {1}, &onState, 0};
    attach.SetRequestInfo({1, 2, 0}, in, 1, 2);
    parse(attach, text);
    return 0;
}
