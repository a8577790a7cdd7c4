// The decoder module and owner of the SDK's generic request over the legacy
// text protocol: synchronous queries and settings, the asynchronous setting,
// the connection-id query of sub-connection set-up and the digital-channel
// count read after login. Every request rides one text request channel
// (kind 19) of a logged-in device.
#pragma once

#include <list>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"

class CManager;
class afk_channel_s;
struct __DEV_DECODER_INFO;

// One pending connection-id query: the handle StartQueryConnetID hands out.
// The caller waits on `event`, then reads address, port and connection id.
struct ConnectIdQuery {
    afk_channel_s* channel = nullptr;
    afk_device_s* device = nullptr;
    int result = -1;
    char address[256] = {};
    int port = 0;
    int connectionId = 0;
    COSEvent event;
};

class CDecoderDevice : public IManagerModule {
public:
    explicit CDecoderDevice(CManager* manager);
    ~CDecoderDevice() override;
    CDecoderDevice(const CDecoderDevice&) = delete;
    CDecoderDevice& operator=(const CDecoderDevice&) = delete;

    int Init() override;
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // Each returns 0 (or 1 for a setting answered "OK_Restart") or a
    // 0x8000xxxx / 0x9000xxxx code.
    unsigned int SysQueryInfo(long device, int kind, void* parameter, char* reply, int replySize, int* received,
                              int waitMs);
    unsigned int SysSetupInfo(long device, int kind, void* parameter, int waitMs);
    unsigned int AsyncSysSetupInfo(long device, int kind, void* parameter);

    // Null with the last error set on failure.
    ConnectIdQuery* StartQueryConnetID(long device, void* parameter, int kind);
    int StopQueryConnetID(ConnectIdQuery* handle);

    void GetDigitalChannelCountAsync(long device);

    // The decoder's overview (TV outputs, channels and, with `layouts`, the
    // channels' tip layouts); the channel count is also kept on the device.
    // 0 or more, 0x80000007, 0x80000001, 0x80000015 for a missing key, or the
    // channel query's error.
    int QueryDecoderInfo(long device, __DEV_DECODER_INFO* info, int waitMs, bool layouts);

private:
    enum class Exchange { NotOpened, Answered, Silent };
    // Sends one request with its own wait event and waits for the handler.
    Exchange exchange(afk_device_s* device, struct afk_request_channel_param_s& param, int waitMs,
                      unsigned int& openError);
    void closeQuery(ConnectIdQuery* query);

    CManager* m_pManager;
    QXMutex m_csQueries;
    std::list<ConnectIdQuery*> m_queries;
};
