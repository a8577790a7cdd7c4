// The decoder module and owner of the SDK's generic request over the legacy
// text protocol: synchronous queries and settings, the asynchronous setting,
// the connection-id query of sub-connection set-up and the digital-channel
// count read after login. Every request rides one text request channel
// (kind 19) of a logged-in device.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"

class CManager;
class afk_channel_s;
struct __DEC_COMBIN_INFO;
struct __DEC_TOUR_COMBIN;
struct __DEV_DECCHANNEL_STATE;
struct __DEV_DECODER_INFO;
struct __DEV_DECODER_TV;
struct __DEV_DECODER_TV_INNER;
struct __DEV_ENCODER_INFO;
struct __DEV_ENCODER_INFO_INNER;
struct __NET_CALLBACK_DATA;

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
    // 0 or more, CLIENT_ERR_INVALID_PARAM, CLIENT_ERR_NO_MEMORY, CLIENT_ERR_BAD_REPLY for a missing key, or the
    // channel query's error.
    int QueryDecoderInfo(long device, __DEV_DECODER_INFO* info, int waitMs, bool layouts);

    // Outputs, sources, combinations, tours and playback of a decoder. The
    // synchronous ones answer 0 (1 for "OK_Restart") or an SDK error code;
    // the asynchronous ones an operation handle, or 0 with the last error
    // set, their outcome reaching the operate callback on the response thread.
    int SetDecoderLayoutEnable(long device, uint8_t enable, int channel, int waitMs);
    int GetDecoderLayoutEnable(long device, uint8_t* enable, int channel, int waitMs);
    int SetDecoderTVEnable(long device, const uint8_t* enables, int count, int waitMs);
    // With `sources`, each shown window's source is asked for as well. The
    // inner forms take the matrix module's wider records: every window of
    // an output, the transmitter's address of a source.
    int QueryDecoderTVInfo(long device, int tv, __DEV_DECODER_TV* info, int waitMs, bool sources);
    int QueryDecoderTVInfo(long device, int tv, __DEV_DECODER_TV_INNER* info, int waitMs, bool sources);
    // From the split table the device keeps, built on first use.
    int QueryDecoderTVMaxSplitType(long device, int tv, int* maximum, int waitMs);
    int QueryDecoderTVBeginDecID(long device, int tv, int* first, int waitMs);
    int QueryDecEncoderInfo(long device, int encoder, __DEV_ENCODER_INFO* info, int waitMs);
    int QueryDecEncoderInfo(long device, int encoder, __DEV_ENCODER_INFO_INNER* info, int waitMs);
    // A split type of -1 makes `channels` a tagQX_CTRL_DECTV_SCREEN record.
    int CtrlDecTVScreen(long device, int tv, int enable, int splitType, void* channels, int count, int waitMs);
    long CtrlDecTVScreenAsync(long device, int tv, int enable, int splitType, void* channels, int count,
                              void* userdata);
    int SwitchDecTVEncoder(long device, int encoder, const __DEV_ENCODER_INFO* info, int waitMs);
    int SwitchDecTVEncoder(long device, int encoder, const __DEV_ENCODER_INFO_INNER* info, int waitMs);
    long SwitchDecTVEncoderAsync(long device, int encoder, const __DEV_ENCODER_INFO* info, void* userdata);
    int AddTourCombin(long device, int tv, int splitType, const uint8_t* channels, int count, int waitMs);
    int DelTourCombin(long device, int tv, int combin, int waitMs);
    int SetTourCombin(long device, int tv, int combin, int splitType, const uint8_t* channels, int count, int waitMs);
    int QueryTourCombin(long device, int tv, int combin, __DEC_COMBIN_INFO* info, int waitMs);
    int SetDecoderTour(long device, int tv, const __DEC_TOUR_COMBIN* tour, int waitMs);
    int QueryDecoderTour(long device, int tv, __DEC_TOUR_COMBIN* tour, int waitMs);
    int CtrlDecTour(long device, int tv, int action, int waitMs);
    int QuerChannelFlux(long device, int encoder, __DEV_DECCHANNEL_STATE* state, int waitMs);
    // Mode 0 by file (a buffer of 260 bytes or more), 1 by time (above 115).
    long DecTVPlayback(long device, int encoder, int mode, const void* buffer, unsigned int size, void* userdata);
    // Types 1-3 resume, pause, stop; type 0 seeks to `value` and answers 0 whatever happened.
    int CtrlDecPlayback(long device, int encoder, int type, int value, int waitMs);
    int SetOperateCallBack(long device, void (*callback)(long, __NET_CALLBACK_DATA*, long), long user);
    // The callback the decoder-playback thread reports progress to.
    int SetDecPlaybackPos(long device, void* callback, long user);

private:
    enum class Exchange { NotOpened, Answered, Silent };
    // Sends one request with its own wait event and waits for the handler.
    Exchange exchange(afk_device_s* device, struct afk_request_channel_param_s& param, int waitMs,
                      unsigned int& openError);
    void closeQuery(ConnectIdQuery* query);
    // A setting of `kind` as the asynchronous form sends it: the open
    // channel is the operation handle.
    long asyncSetting(afk_device_s* device, int kind, int subKind, void* block, int callbackKind, void* userdata);
    // A screen, source or playback setting waited for: 0, or an SDK error.
    int operateAndWait(afk_device_s* device, int kind, void* block, int waitMs);
    static int screenBlock(int tv, int enable, int splitType, void* channels, int count,
                           struct afk_tv_combin_cfg_s& block);
    // Fills the device's split table when it says it must be built: 0 or the error.
    int buildSplitTable(long device, struct afk_decoder_tv_record& table, int waitMs);
    template <class Info>
    int querySource(long device, int encoder, Info* info, int waitMs);
    template <class Info>
    int switchSource(long device, int encoder, const Info* info, int waitMs);
    // A query into a reply text: 0, or the exchange's error.
    int queryText(long device, int kind, void* block, int size, std::string& text, int waitMs);

    CManager* m_pManager;
    QXMutex m_csQueries;
    std::list<ConnectIdQuery*> m_queries;
};
