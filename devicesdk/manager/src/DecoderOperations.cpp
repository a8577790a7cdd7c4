// A decoder's outputs, sources, combinations, tours and remote playback,
// over the text requests of the decoder module. The wire texts are the
// connector's; this side fills their blocks and reads the replies.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "DecoderText.h"
#include "ManagerLog.h"
#include "Platform/StringFunctions.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "manager/DecoderReplies.h"
#include "manager/DecoderTypes.h"
#include "manager/Manager.h"
#include "manager/ResponseItem.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"
#include "manager/LoginDevice.h"
#include "DeviceInfoKinds.h"

namespace {

const int kScreenKind = 1;
const int kSourceKind = 2;
const int kOperateTvQuery = 3;
const int kSourceQuery = 4;
const int kInfoSplitTable = 82;
const int kCombinAdd = 7;
const int kCombinDelete = 8;
const int kCombinSet = 9;
const int kCombinQuery = 10;
const int kTourSet = 11;
const int kTourQuery = 12;
const int kTvEnable = 13;
const int kPlaybackKind = 14;
const int kPlaybackControl = 15;
const int kFluxQuery = 16;
const int kTourControl = 18;
const int kOperateLayoutQuery = 19;
const int kLayoutSet = 20;
const int kInfoOperateCallback = 22;
const int kInfoPlaybackPosCallback = 25;
const int kMostChannels = 64;
const int kMostTvs = 64;
// Which delivery of the operate callback a result is.
const int kOperateScreen = 1;
const int kOperateSource = 2;
const int kOperatePlayback = 3;

int code(unsigned int result) { return static_cast<int>(result); }

// A fixed field copied into a wider one, stopping at its end.
template <size_t To, size_t From>
void copyField(char (&to)[To], const char (&from)[From])
{
    memset(to, 0, To);
    memcpy(to, from, std::min(strnlen(from, From), To - 1));
}

// The final reply of a screen, source or playback setting: a synchronous
// caller gets the status and is woken; otherwise the result goes to the
// operate callback through the manager's response queue.
int onOperateReply(void*, unsigned char* data, unsigned int length, void*, void* user)
{
    if (!data || length < sizeof(afk_request_result)) return -1;
    afk_request_result record;
    memcpy(&record, data, sizeof record);
    if (record.pWait) {
        if (record.pResult) *record.pResult = record.nResult;
        SetEventEx(*record.pWait);
        return 0;
    }
    auto* manager = reinterpret_cast<CManager*>(record.values[0]);
    auto callback = reinterpret_cast<fOperateCallBack>(record.values[1]);
    if (!manager || !callback) return 0;
    std::unique_ptr<__NET_CALLBACK_DATA> result(new (std::nothrow) __NET_CALLBACK_DATA());
    std::unique_ptr<afk_response_item> item(new (std::nothrow) afk_response_item());
    if (!result || !item) return 0;
    result->nResultCode = record.nResult;
    result->lOperateHandle = reinterpret_cast<long>(record.pChannel);
    result->userdata = user;
    item->nKind = static_cast<int>(record.nFurther);
    item->cbOperate = callback;
    item->lUser = record.values[2];
    item->pCallbackData = result.release();
    manager->PushResponse(item.release());
    return 0;
}

// The transmitter's address only the matrix module's record carries.
void copyServiceAddress(afk_digital_chn_cfg_s&, const __DEV_ENCODER_INFO&) {}
void copyServiceAddress(afk_digital_chn_cfg_s& block, const __DEV_ENCODER_INFO_INNER& info)
{
    copyField(block.szServiceIP, info.szServiceIP);
}

// A caller's text field as UTF-8 into a block's field, within both.
template <size_t To, size_t From>
void copyUtf8(char (&to)[To], const char (&from)[From])
{
    const std::string converted = ConvertAnsiToUtf8(std::string(from, strnlen(from, From)));
    memcpy(to, converted.data(), std::min(converted.size(), To - 1));
}

template <class Info>
void fillSource(afk_digital_chn_cfg_s& block, int encoder, const Info& info)
{
    memset(&block, 0, sizeof block);
    block.nDisChn = encoder;
    block.bEnable = info.bDevChnEnable != 0;
    if (info.szDevIpEx[0])
        copyField(block.szIP, info.szDevIpEx);
    else
        copyField(block.szIP, info.szDevIp);
    block.nPort = info.wDevPort;
    block.nDstChn = info.nDevChannel;
    block.nStreamIndex = info.nStreamType;
    copyUtf8(block.szUserName, info.szDevUser);
    copyField(block.szPassword, info.szDevPwd);
    block.byMode = info.byWorkMode;
    block.nServiceType = info.byConnType;
    copyServiceAddress(block, info);
    block.nServicePort = info.wListenPort;
    block.nProtocol = info.dwProtoType;
    copyUtf8(block.szDeviceName, info.szDevName);
    block.nVideoInType = info.byVideoInType;
    block.nSnapMode = info.bySnapMode;
    block.nHttpPort = info.dwHttpPort;
    block.nRtspPort = info.dwRtspPort;
    block.byMaker = info.byManuFactory;
    block.nDecodePolicy = info.byDecodePolicy;
    // A switch never turns the channel tips on.
    block.nTipEnable = 0;
    copyUtf8(block.szDstChnName, info.szChnName);
}

void fillChannels(int* to, int& count, const uint8_t* channels, int many)
{
    count = std::min(std::max(many, 0), kMostChannels);
    for (int i = 0; i < count; ++i) to[i] = channels[i];
}

} // namespace

bool InterfaceParamConvert(const tagQX_CTRL_DECTV_SCREEN* source, tagQX_CTRL_DECTV_SCREEN* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return false;
    const uint32_t both = std::min(source->dwSize, destination->dwSize);
    if (both > 7) destination->nSplitType = source->nSplitType;
    if (both >= 16) destination->pEncoderChannel = source->pEncoderChannel;
    if (both > 16) destination->byGroupNo = source->byGroupNo;
    if (both >= 20) memcpy(destination->byReserved, source->byReserved, sizeof destination->byReserved);
    if (both > 23) destination->emDisplayType = source->emDisplayType;
    return true;
}

long CDecoderDevice::asyncSetting(afk_device_s* device, int kind, int subKind, void* block, int callbackKind,
                                  void* userdata)
{
    afk_callback_record operate{};
    device->get_info(device, kInfoOperateCallback, &operate);
    afk_request_channel_param_s param{};
    param.fnCallback = &onOperateReply;
    param.pUser = userdata;
    param.nSequence = m_pManager->GetPacketSequence();
    param.nRequestType = kind;
    param.nArgument = subKind;
    param.pData = block;
    param.values[0] = reinterpret_cast<intptr_t>(m_pManager);
    param.values[1] = reinterpret_cast<intptr_t>(operate.pfn);
    param.values[2] = reinterpret_cast<intptr_t>(operate.pUser);
    param.nFurther = callbackKind;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kDecoderRequestChannel, &param, &error);
    if (!channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        return 0;
    }
    return reinterpret_cast<long>(channel);
}

int CDecoderDevice::queryText(long device, int kind, void* block, int size, std::string& text, int waitMs)
{
    std::unique_ptr<char[]> reply(new (std::nothrow) char[static_cast<size_t>(size)]);
    if (!reply) return code(CLIENT_ERR_NO_MEMORY);
    int received = 0;
    const unsigned int result = SysQueryInfo(device, kind, block, reply.get(), size, &received, waitMs);
    if (result != 0) return code(result);
    text.assign(reply.get(), static_cast<size_t>(std::max(0, std::min(received, size))));
    return 0;
}

int CDecoderDevice::SetDecoderLayoutEnable(long device, uint8_t enable, int channel, int waitMs)
{
    if (!device) return code(CLIENT_ERR_INVALID_PARAM);
    afk_tip_layout_s block{channel, enable};
    return code(SysSetupInfo(device, kLayoutSet, &block, waitMs));
}

int CDecoderDevice::GetDecoderLayoutEnable(long device, uint8_t* enable, int channel, int waitMs)
{
    if (!device || !enable) return code(CLIENT_ERR_INVALID_PARAM);
    std::string text;
    const int result = queryText(device, kOperateLayoutQuery, &channel, 512, text, waitMs);
    if (result != 0) return result;
    std::string value;
    if (!dectext::valueAfter(text, "LayoutEnable:", 0, value)) return code(CLIENT_ERR_BAD_REPLY);
    *enable = dectext::isTrue(value) ? 1 : 0;
    return 0;
}

int CDecoderDevice::SetDecoderTVEnable(long device, const uint8_t* enables, int count, int waitMs)
{
    if (!device || !enables || count < 0) return code(CLIENT_ERR_INVALID_PARAM);
    afk_tv_enable_s block{};
    block.nCount = std::min(count, kMostTvs);
    for (int i = 0; i < block.nCount; ++i) block.abEnable[i] = enables[i] != 0;
    return code(SysSetupInfo(device, kTvEnable, &block, waitMs));
}

int CDecoderDevice::QueryDecoderTVInfo(long device, int tv, __DEV_DECODER_TV_INNER* info, int waitMs, bool sources)
{
    if (!device || !info) return code(CLIENT_ERR_INVALID_PARAM);
    memset(info, 0, sizeof *info);
    afk_tv_combin_cfg_s block{};
    block.nTV = tv;
    std::string text;
    int result = queryText(device, kOperateTvQuery, &block, 4096, text, waitMs);
    if (result != 0) return result;
    if (!ReadDecoderTvInfoText(text, *info)) return code(CLIENT_ERR_BAD_REPLY);
    const int shown = std::min(info->nSplitType, static_cast<int>(sizeof info->stuDevInfo / sizeof info->stuDevInfo[0]));
    for (int i = 0; sources && i < shown; ++i) {
        const int channel = info->stuDevInfo[i].nDisChn;
        result = QueryDecEncoderInfo(device, channel, &info->stuDevInfo[i], waitMs);
        if (result != 0) return result;
    }
    return 0;
}

int CDecoderDevice::QueryDecoderTVInfo(long device, int tv, __DEV_DECODER_TV* info, int waitMs, bool sources)
{
    if (!device || !info) return code(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<__DEV_DECODER_TV_INNER> inner(new (std::nothrow) __DEV_DECODER_TV_INNER);
    if (!inner) return code(CLIENT_ERR_NO_MEMORY);
    const int result = QueryDecoderTVInfo(device, tv, inner.get(), waitMs, sources);
    if (result != 0) return result;
    memset(info, 0, sizeof *info);
    info->nID = inner->nID;
    info->bEnable = inner->bEnable;
    info->nSplitType = inner->nSplitType;
    memcpy(info->stuDevInfo, inner->stuDevInfo, sizeof info->stuDevInfo);
    memcpy(info->bySupportSplit, inner->bySupportSplit, sizeof info->bySupportSplit);
    info->byGroupNo = inner->byGroupNo;
    info->emDisplayType = inner->emDisplayType;
    return 0;
}

int CDecoderDevice::buildSplitTable(long device, afk_decoder_tv_record& table, int waitMs)
{
    __DEV_DECODER_INFO decoder{};
    int result = QueryDecoderInfo(device, &decoder, waitMs, false);
    if (result < 0) return result;
    const int count = std::min(std::max(decoder.nMonitorNum, 0), kMostTvs);
    int maxima[kMostTvs] = {};
    std::unique_ptr<__DEV_DECODER_TV_INNER> tv(new (std::nothrow) __DEV_DECODER_TV_INNER);
    if (!tv) return code(CLIENT_ERR_NO_MEMORY);
    for (int i = 0; i < count; ++i) {
        result = QueryDecoderTVInfo(device, i, tv.get(), waitMs, false);
        if (result != 0) return result;
        if (tv->bySupportSplit[0] != 0) {
            maxima[i] = *std::max_element(tv->bySupportSplit, tv->bySupportSplit + sizeof tv->bySupportSplit);
        } else if (i > 0) {
            maxima[i] = 4;
        } else {
            maxima[i] = *std::max_element(decoder.szSplitMode, decoder.szSplitMode + sizeof decoder.szSplitMode);
        }
    }
    table.nValue1 = 0;
    table.nValue2 = count;
    memcpy(table.data, maxima, sizeof maxima);
    LoginDevice(device)->set_info(LoginDevice(device), kInfoSplitTable, &table);
    return 0;
}

int CDecoderDevice::QueryDecoderTVMaxSplitType(long device, int tv, int* maximum, int waitMs)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) return code(CLIENT_ERR_INVALID_HANDLE);
    afk_decoder_tv_record table{};
    dev->get_info(dev, kInfoSplitTable, &table);
    if (table.nValue1 != 0) {
        const int built = buildSplitTable(device, table, waitMs);
        if (built != 0) return built;
    }
    if (tv < 0 || tv >= table.nValue2 || tv >= kMostTvs) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "TV ID: %d, TV Num: %d", tv,
                table.nValue2);
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    int maxima[kMostTvs];
    memcpy(maxima, table.data, sizeof maxima);
    if (maximum) *maximum = maxima[tv];
    return 0;
}

int CDecoderDevice::QueryDecoderTVBeginDecID(long device, int tv, int* first, int waitMs)
{
    int sum = 0;
    for (int i = 0; i < tv; ++i) {
        int maximum = 0;
        const int result = QueryDecoderTVMaxSplitType(device, i, &maximum, waitMs);
        if (result != 0) return result;
        sum += maximum;
    }
    if (first) *first = sum;
    return 0;
}

template <class Info>
int CDecoderDevice::querySource(long device, int encoder, Info* info, int waitMs)
{
    if (!device || !info) return code(CLIENT_ERR_INVALID_PARAM);
    memset(info, 0, sizeof *info);
    afk_digital_chn_cfg_s block{};
    block.nDisChn = encoder;
    std::string text;
    const int result = queryText(device, kSourceQuery, &block, 512, text, waitMs);
    if (result == 0) ReadEncoderText(text, *info);
    return result;
}

int CDecoderDevice::QueryDecEncoderInfo(long device, int encoder, __DEV_ENCODER_INFO* info, int waitMs)
{
    return querySource(device, encoder, info, waitMs);
}

int CDecoderDevice::QueryDecEncoderInfo(long device, int encoder, __DEV_ENCODER_INFO_INNER* info, int waitMs)
{
    return querySource(device, encoder, info, waitMs);
}

int CDecoderDevice::operateAndWait(afk_device_s* device, int kind, void* block, int waitMs)
{
    COSEvent wait;
    CreateEventEx(wait, 1, 0);
    int status = -1;
    afk_request_channel_param_s param{};
    param.fnCallback = &onOperateReply;
    param.nSequence = m_pManager->GetPacketSequence();
    param.nRequestType = kind;
    param.pData = block;
    param.pWait = &wait;
    param.pResult = &status;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kDecoderRequestChannel, &param, &error);
    if (!channel) {
        CloseEventEx(wait);
        return error;
    }
    const bool answered = WaitForSingleObjectEx(wait, static_cast<unsigned int>(waitMs)) == 0;
    channel->close(channel);
    CloseEventEx(wait);
    if (!answered) return code(CLIENT_ERR_TIMEOUT);
    return status == 0 ? 0 : code(CLIENT_ERR_BAD_REPLY);
}

template <class Info>
int CDecoderDevice::switchSource(long device, int encoder, const Info* info, int waitMs)
{
    if (!device || !info) return code(CLIENT_ERR_INVALID_PARAM);
    afk_digital_chn_cfg_s block;
    fillSource(block, encoder, *info);
    return operateAndWait(LoginDevice(device), kSourceKind, &block, waitMs);
}

int CDecoderDevice::SwitchDecTVEncoder(long device, int encoder, const __DEV_ENCODER_INFO* info, int waitMs)
{
    return switchSource(device, encoder, info, waitMs);
}

int CDecoderDevice::SwitchDecTVEncoder(long device, int encoder, const __DEV_ENCODER_INFO_INNER* info, int waitMs)
{
    return switchSource(device, encoder, info, waitMs);
}

long CDecoderDevice::SwitchDecTVEncoderAsync(long device, int encoder, const __DEV_ENCODER_INFO* info, void* userdata)
{
    if (!device || !info) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    // The connector builds the text while the channel opens; the block need
    // not outlive the call.
    afk_digital_chn_cfg_s block;
    fillSource(block, encoder, *info);
    return asyncSetting(LoginDevice(device), kSourceKind, 0, &block, kOperateSource, userdata);
}

int CDecoderDevice::screenBlock(int tv, int enable, int splitType, void* channels, int count,
                                afk_tv_combin_cfg_s& block)
{
    if (!channels || count < splitType) return code(CLIENT_ERR_INVALID_PARAM);
    memset(&block, 0, sizeof block);
    block.nTV = tv;
    block.bEnable = enable != 0;
    const uint8_t* list = static_cast<const uint8_t*>(channels);
    if (splitType == -1) {
        // A screen record instead of a list, read as far as the caller's
        // version of it reaches.
        tagQX_CTRL_DECTV_SCREEN screen{};
        screen.dwSize = sizeof screen;
        InterfaceParamConvert(static_cast<const tagQX_CTRL_DECTV_SCREEN*>(channels), &screen);
        splitType = screen.nSplitType;
        list = screen.pEncoderChannel;
        block.nGroupNo = screen.byGroupNo;
        block.nGroupFlag = screen.emDisplayType;
        if (!list && block.nGroupFlag != 2 && splitType > 0) return code(CLIENT_ERR_INVALID_PARAM);
    }
    block.nDisMode = splitType;
    if (block.nGroupFlag != 2 && list) fillChannels(block.anChannels, block.nChannelCount, list, splitType);
    return 0;
}

int CDecoderDevice::CtrlDecTVScreen(long device, int tv, int enable, int splitType, void* channels, int count,
                                    int waitMs)
{
    if (!device) return code(CLIENT_ERR_INVALID_PARAM);
    afk_tv_combin_cfg_s block;
    const int made = screenBlock(tv, enable, splitType, channels, count, block);
    return made != 0 ? made : operateAndWait(LoginDevice(device), kScreenKind, &block, waitMs);
}

long CDecoderDevice::CtrlDecTVScreenAsync(long device, int tv, int enable, int splitType, void* channels, int count,
                                          void* userdata)
{
    afk_tv_combin_cfg_s block;
    const int made =
        device ? screenBlock(tv, enable, splitType, channels, count, block) : code(CLIENT_ERR_INVALID_PARAM);
    if (made != 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(made));
        return 0;
    }
    return asyncSetting(LoginDevice(device), kScreenKind, 0, &block, kOperateScreen, userdata);
}

int CDecoderDevice::AddTourCombin(long device, int tv, int splitType, const uint8_t* channels, int count, int waitMs)
{
    if (!device || !channels || tv < 0 || count < splitType) return code(CLIENT_ERR_INVALID_PARAM);
    afk_multi_combin_s block{};
    block.nTV = tv;
    block.nDisMode = splitType;
    fillChannels(block.anChannels, block.nChannelCount, channels, splitType);
    std::string text;
    const int result = queryText(device, kCombinAdd, &block, 512, text, waitMs);
    if (result != 0 || text.empty()) return code(CLIENT_ERR_BAD_REPLY);
    std::string value;
    if (!dectext::valueAfter(text, "CombinID:", 0, value)) return code(CLIENT_ERR_BAD_REPLY);
    return dectext::number(value);
}

int CDecoderDevice::DelTourCombin(long device, int tv, int combin, int waitMs)
{
    if (!device || tv < 0 || combin < 0) return code(CLIENT_ERR_INVALID_PARAM);
    afk_multi_combin_s block{};
    block.nTV = tv;
    block.nCombinID = combin;
    return code(SysSetupInfo(device, kCombinDelete, &block, waitMs));
}

int CDecoderDevice::SetTourCombin(long device, int tv, int combin, int splitType, const uint8_t* channels, int count,
                                  int waitMs)
{
    if (!device || !channels || tv < 0 || combin < 0 || count < splitType) return code(CLIENT_ERR_INVALID_PARAM);
    afk_multi_combin_s block{};
    block.nTV = tv;
    block.nCombinID = combin;
    block.nDisMode = splitType;
    fillChannels(block.anChannels, block.nChannelCount, channels, splitType);
    return code(SysSetupInfo(device, kCombinSet, &block, waitMs));
}

int CDecoderDevice::QueryTourCombin(long device, int tv, int combin, __DEC_COMBIN_INFO* info, int waitMs)
{
    if (!device || !info || tv < 0 || combin < 0) return code(CLIENT_ERR_INVALID_PARAM);
    memset(info, 0, sizeof *info);
    afk_multi_combin_s block{};
    block.nTV = tv;
    block.nCombinID = combin;
    std::string text;
    const int result = queryText(device, kCombinQuery, &block, 2048, text, waitMs);
    if (result != 0) return result;
    return ReadCombinText(text, *info) ? 0 : code(CLIENT_ERR_BAD_REPLY);
}

int CDecoderDevice::SetDecoderTour(long device, int tv, const __DEC_TOUR_COMBIN* tour, int waitMs)
{
    if (!device || !tour || tv < 0) return code(CLIENT_ERR_INVALID_PARAM);
    afk_tour_cfg_s block{};
    block.nTV = tv;
    block.nInterval = tour->nTourTime;
    block.nCount = std::min(std::max(tour->nCombinNum, 0), 64);
    for (int i = 0; i < block.nCount; ++i) {
        block.anCombinIDs[i] = tour->bCombinID[i];
        block.abStates[i] = tour->bCombinState[i] != 0;
    }
    return code(SysSetupInfo(device, kTourSet, &block, waitMs));
}

int CDecoderDevice::QueryDecoderTour(long device, int tv, __DEC_TOUR_COMBIN* tour, int waitMs)
{
    if (!device || !tour || tv < 0) return code(CLIENT_ERR_INVALID_PARAM);
    memset(tour, 0, sizeof *tour);
    std::string text;
    // The TV id travels in place of a block.
    const int result =
        queryText(device, kTourQuery, reinterpret_cast<void*>(static_cast<intptr_t>(tv)), 2048, text, waitMs);
    if (result != 0) return result;
    return ReadTourText(text, *tour) ? 0 : code(CLIENT_ERR_BAD_REPLY);
}

int CDecoderDevice::CtrlDecTour(long device, int tv, int action, int waitMs)
{
    if (!device || tv < 0) return code(CLIENT_ERR_INVALID_PARAM);
    afk_dec_tour_ctrl_s block{0, action, tv};
    const unsigned int result = SysSetupInfo(device, kTourControl, &block, waitMs);
    return result == 0 || result == 1 ? 0 : code(CLIENT_ERR_DECODER_TOUR_FAILED);
}

int CDecoderDevice::QuerChannelFlux(long device, int encoder, __DEV_DECCHANNEL_STATE* state, int waitMs)
{
    if (!device || encoder < 0 || !state) return code(CLIENT_ERR_INVALID_PARAM);
    memset(state, 0, sizeof *state);
    std::string text;
    const int result = queryText(device, kFluxQuery, &encoder, 2048, text, waitMs);
    if (result != 0) return result;
    return ReadChannelStateText(text, *state) ? 0 : code(CLIENT_ERR_BAD_REPLY);
}

long CDecoderDevice::DecTVPlayback(long device, int, int mode, const void* buffer, unsigned int size, void* userdata)
{
    if ((mode == 1 && size <= 115) || (mode == 0 && size < 260) || (mode != 0 && mode != 1)) return 0;
    if (!device || !buffer) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    afk_dec_playback_s block{};
    // Both records begin alike: address, port, one spare byte, display
    // channel, user name and password.
    const auto& head = *static_cast<const __DEC_PLAYBACK_TIME_PARAM*>(buffer);
    copyField(block.szIP, head.szDevIp);
    block.nPort = head.wDevPort;
    block.nDisChn = head.byEncoderID;
    copyField(block.szUserName, head.szDevUser);
    copyField(block.szPassword, head.szDevPwd);
    if (mode == 1) {
        block.nDstChn = block.nRecChn = head.nChannelID;
        block.nStartTime = packDeviceTime(head.startTime);
        block.nEndTime = packDeviceTime(head.endTime);
    } else {
        const __DEC_PLAYBACK_FILE& file = static_cast<const __DEC_PLAYBACK_FILE_PARAM*>(buffer)->stuRecordInfo;
        block.nDstChn = block.nRecChn = static_cast<int>(file.ch);
        block.nStartTime = packDeviceTime(file.starttime);
        block.nEndTime = packDeviceTime(file.endtime);
        block.nDiskNo = static_cast<int>(file.driveno);
        block.nClusterNo = static_cast<int>(file.startcluster);
        block.nHint = file.bHint;
        block.nFileLength = static_cast<int>(file.size);
        strcpy(block.szFileType, file.nRecordFileType == CLIENT_FOUND_RECORD_ORDINARY ? "R" : "A");
    }
    return asyncSetting(LoginDevice(device), kPlaybackKind, mode == 1 ? 2 : 1, &block, kOperatePlayback, userdata);
}

int CDecoderDevice::CtrlDecPlayback(long device, int encoder, int type, int value, int waitMs)
{
    if (!device || encoder < 0 || type < 0 || type > 3) return code(CLIENT_ERR_INVALID_PARAM);
    afk_dec_playback_ctrl_s block{type, encoder, value};
    if (type == 0) {
        // The seek packet has no answer to wait for.
        SysSetupInfo(device, kPlaybackControl, &block, 0);
        return 0;
    }
    return code(SysSetupInfo(device, kPlaybackControl, &block, waitMs));
}

namespace {

int storeCallback(afk_device_s* device, int info, void* callback, long user)
{
    if (!device) return code(CLIENT_ERR_INVALID_PARAM);
    afk_callback_record record{callback, reinterpret_cast<void*>(user)};
    device->set_info(device, info, &record);
    return 0;
}

} // namespace

int CDecoderDevice::SetOperateCallBack(long device, void (*callback)(long, __NET_CALLBACK_DATA*, long), long user)
{
    return storeCallback(LoginDevice(device), kInfoOperateCallback, reinterpret_cast<void*>(callback), user);
}

int CDecoderDevice::SetDecPlaybackPos(long device, void* callback, long user)
{
    return storeCallback(LoginDevice(device), kInfoPlaybackPosCallback, callback, user);
}
