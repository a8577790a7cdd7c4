// The windows of a video output, read over the legacy text protocol: one
// system-information query carrying a request text, its reply into a
// bounded buffer.
#include <cstring>
#include <memory>
#include <new>

#include "MatrixCall.h"
#include "Platform/osIndependent.h"
#include "display/DecoderDisplay.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrinterface.h"

using namespace matrixcall;

namespace {

const int kVideoOutWindowsInfo = 46;
const int kSystemInfoSearch = 10;
const int kSearchChannel = 2;
const int kReplyBuffer = 4096;

// The wait record of one text query: the reply's buffer and room, where its
// length goes, the event, and the result (-1 until a reply fitted).
struct SystemInfoWait {
    SystemInfoWait(char* buffer, int room, int* length) : data(buffer), maxlen(room), datalen(length)
    {
        CreateEventEx(event, 1, 0);
    }
    ~SystemInfoWait() { CloseEventEx(event); }
    SystemInfoWait(const SystemInfoWait&) = delete;
    SystemInfoWait& operator=(const SystemInfoWait&) = delete;
    char* data;
    int maxlen;
    int* datalen;
    COSEvent event;
    int result = -1;
};

} // namespace

int CMatrixFunMdl::QuerySystemInfoCallback(void*, unsigned char* data, unsigned int length, void* status, void* user)
{
    auto* wait = static_cast<SystemInfoWait*>(user);
    if (!wait) return -1;
    int answer = -1;
    if (wait->datalen && wait->data) {
        *wait->datalen = static_cast<int>(length);
        // A reply larger than the buffer is not copied: the result stays -1.
        if (wait->maxlen >= 0 && length <= static_cast<unsigned int>(wait->maxlen) && (data || length == 0)) {
            wait->result = static_cast<int>(reinterpret_cast<intptr_t>(status));
            if (length > 0) memcpy(wait->data, data, length);
            answer = 1;
        }
    }
    SetEventEx(wait->event);
    return answer;
}

int CMatrixFunMdl::QuerySystemInfo(long lLoginID, int nInfoType, const char* requestText, char* buffer, int nBufLen,
                                   int& nRetLen, int nWaitTime)
{
    afk_device_s* device = deviceOf(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || nBufLen <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    SystemInfoWait wait(buffer, nBufLen, &nRetLen);
    afk_search_channel_param_s param;
    memset(&param, 0, sizeof param);
    param.fnCallback = &CMatrixFunMdl::QuerySystemInfoCallback;
    param.pUser = &wait;
    param.nSearchType = kSystemInfoSearch;
    param.nSubType = nInfoType;
    param.pText = requestText;
    param.nTextLength = requestText ? static_cast<int>(strlen(requestText)) : 0;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kSearchChannel, &param, &error);
    if (!channel) return error;
    const bool answered = WaitForSingleObjectEx(wait.event, static_cast<unsigned int>(nWaitTime)) == 0;
    channel->close(channel);
    ResetEventEx(wait.event);
    if (!answered) return static_cast<int>(CLIENT_ERR_TIMEOUT);
    return wait.result == -1 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : wait.result;
}

int CMatrixFunMdl::QueryVideoOutWindows(long lLoginID, int nChannel, tagQX_VIDEO_OUT_WINDOW* windows, int nMaxCount,
                                        int* pnRetCount, int nWaitTime)
{
    if (nChannel < 0 || !windows) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CA4VideoOutWindows request;
    request.SetRequestInfo(nChannel);
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kReplyBuffer + 1]());
    if (!text || length <= 0 || !reply) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    int received = 0;
    const int result = QuerySystemInfo(lLoginID, kVideoOutWindowsInfo, text.get(), reply.get(), kReplyBuffer,
                                       received, nWaitTime);
    if (result < 0) return result;
    // An empty answer holds no windows text (a length of 0 would tell the
    // reader to look for the text's end instead).
    if (received <= 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int parsed = request.Deserialize(reply.get(), received);
    if (parsed < 0) return parsed;
    const int copied = request.CopyTo(windows, nMaxCount);
    if (pnRetCount) *pnRetCount = copied;
    return parsed;
}
