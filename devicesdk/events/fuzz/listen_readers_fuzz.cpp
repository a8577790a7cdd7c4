// The event stream's and the event restore's readers over a device's
// texts: the first byte picks the reader and the request type, the second
// how much of the rest is the binary part.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "events/ReqEventRestore.h"
#include "events/ReqListenEvent.h"

namespace {

bool decodeAny(const DuzADE::Json::Value&, __EVENT_DATA& out, unsigned char*, int)
{
    out.pEventData = new char[1];
    out.nDataLen = 1;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    g_ListenRecordDecoder = {&decodeAny, nullptr};
    const int type = data[0] & 2 ? kListenAttach : kListenInstance;
    std::vector<char> text(data + 2, data + size);
    const size_t binary = text.empty() ? 0 : data[1] % (text.size() + 1);
    const size_t json = text.size() - binary;
    text.push_back('\0');
    CReqListenEvent event;
    CReqEventRestoreAttach restore;
    CReqListenStream& request = data[0] & 4 ? static_cast<CReqListenStream&>(restore) : event;
    request.m_nRequestType = type;
    request.Deserialize(text.data(), static_cast<int>(json), static_cast<int>(binary));
    for (__EVENT_DATA* decoded : request.m_lstEventData) {
        delete[] static_cast<char*>(decoded->pEventData);
        delete decoded;
    }
    request.m_lstEventData.clear();
    return 0;
}
