// Text requests: an 0xF4 packet whose extension is "key:value\r\n" lines
// (transaction id, method, parameter path, arguments), the configuration
// forms on 0xA3/0xC1 that carry a "ProtocolType:" text, and the caller's own
// texts. `sendRequestPacket_dvr2` builds the one for a request type from the
// caller's parameter block; for the types that take an integer, the integer
// travels in place of the block pointer.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

class CDvrDevice;

// Types 1 and 3: a display combination of a TV output.
struct afk_tv_combin_cfg_s {
    int nTV;
    int nDisMode;
    int nGroupFlag; // 2: a picture-in-picture group instead of the channel list
    int nGroupNo;
    int nChannelCount;
    int anChannels[64];
    int bEnable;
};

// Types 2 and 4: a decoder's digital channel.
struct afk_digital_chn_cfg_s {
    int nDisChn;
    int bEnable;
    char szIP[64];
    int nPort;
    int nDstChn;
    int nStreamIndex; // 0 main, 1 second, 2 snap, 3 second2
    char szUserName[32];
    char szPassword[32];
    uint8_t byMode; // 0 direct, else through a transmitter
    int nServiceType; // 255 auto, 0 TCP, 1 UDP, 2 multicast
    char szServiceIP[64];
    int nServicePort;
    int nProtocol; // 1-5
    char szDeviceName[64];
    int nVideoInType; // 1 HD, 0 SD
    int nSnapMode;
    int nHttpPort;
    int nRtspPort;
    uint8_t byMaker; // camera maker code
    int nDecodePolicy; // 1-7, latency to fluency
    int nTipEnable;
    char szDstChnName[64];
};

// Types 7-10: a multi-picture combination.
struct afk_multi_combin_s {
    int nTV;
    int nCombinID;
    int nDisMode;
    int nChannelCount;
    int anChannels[64];
};

// Type 11: the tour of combinations.
struct afk_tour_cfg_s {
    int nTV;
    int nInterval;
    int nCount;
    int anCombinIDs[64];
    int abStates[64];
};

// Type 13: TV outputs on or off.
struct afk_tv_enable_s {
    int nCount;
    int abEnable[64];
};

// Type 14: decoder playback start (times packed as the devices pack them).
struct afk_dec_playback_s {
    int nDisChn;
    char szIP[64];
    int nPort;
    int nDstChn;
    char szUserName[32];
    char szPassword[32];
    int nRecChn;
    uint32_t nStartTime;
    uint32_t nEndTime;
    int nDiskNo;
    int nClusterNo;
    int nHint;
    int nFileLength;
    char szFileType[16];
};

// Type 15: decoder playback control; action 0 seeks to the value.
struct afk_dec_playback_ctrl_s {
    int nAction; // 0 seek, 1 resume, 2 pause, 3 stop
    int nDisChn;
    int nValue;
};

// Type 17.
struct afk_video_out_default_s {
    int nDefaultItem;
    int nDefaultResolution;
};

// Type 18: decoder tour control, sent only when nFirst is 0.
struct afk_dec_tour_ctrl_s {
    int nFirst;
    int nAction; // 1 start, 2 pause, 3 resume, else stop
    int nChannel; // 0-based
};

// Type 20.
struct afk_tip_layout_s {
    int nDisChn;
    uint8_t byEnable; // 0 False, 1 True, else left empty
};

// Types 21 and 22.
struct afk_rtsp_url_cfg_s {
    int nDisChn;
    char szMainStreamUrl[256];
    char szExtraStreamUrl[256];
};

// Types 258, 343 and 345: the lists hold fixed-width entries (16 bytes for
// addresses, 40 for MAC entries, 64 for address-MAC pairs).
struct afk_address_filter_s {
    int bEnable;
    int nType;
    int nTrustCount;
    const char* pTrust;
    int nBannedCount;
    const char* pBanned;
};

// Types 259 and 260.
struct afk_address_filter_item_s {
    int bEnable;
    int nType;
    char szIp[16];
    char szListFirst[16];
    char szListSecond[16];
};

// Type 262.
struct afk_talkback_cfg_s {
    int nCompression;
    int nMode;
};

// Type 264.
struct afk_record_len_s {
    int nType;
    int nValue;
};

// Types 272, 274 and 276: 32-byte entries (receivers, senders, callers);
// type and title are read by 272 only.
struct afk_mobile_list_s {
    int bEnable;
    int nType;
    char szTitle[64];
    int nCount;
    const char* pEntries;
};

// Type 277.
struct afk_passive_connection_s {
    int nConnectProtocol;
    int nStreamType; // sent with protocol 2
};

// Type 280.
struct afk_backup_extra_s {
    uint32_t nConnectionID;
    char szFileName[256];
    uint32_t nFileSize;
};

// Type 293.
struct afk_tv_adjust_s {
    int nTVNo;
    int nTop;
    int nBottom;
    int nRight;
    int nLeft;
};

// Type 302.
struct afk_backup_start_s {
    char szDeviceName[64];
    int nCount;
    const NET_RECORDFILE_INFO* pFiles;
};

// Type 327.
struct afk_talk_general_s {
    int nChannel;
    int nEncodeFormat;
    int nState;
    uint32_t nConnectionID;
    int nTalkMode;
    int nType; // sent as nType - 1 when 1 or more
};

// Type 346.
struct afk_reg_sublink_s {
    int nUse;
    char szIP[64];
    int nPort;
    char szToken[128];
};

// Type 348.
struct afk_playback_compress_s {
    char szSubChannels[256];
    uint32_t nConnectionID;
};

// Type 351.
struct afk_monitor_policy_s {
    uint32_t nConnectionID;
    int nChannel;
    int nStream;
    int nPolicy;
};

// True when the main link accepted the packet; unknown types, sub-types or
// actions a type does not handle, a missing block, text that would break a
// line, or a text longer than the type's buffer send nothing.
bool sendRequestPacket_dvr2(CDvrDevice* device, int type, int transactionId, int subType, void* params);

bool sendDecQueryTourRequest(CDvrDevice* device, int transactionId, int tv);
bool sendDecCtrlPlayBackResumeRequest(CDvrDevice* device, int transactionId, int disChn);
bool sendDecCtrlPlayBackPauseRequest(CDvrDevice* device, int transactionId, int disChn);
bool sendDecCtrlPlayBackStopRequest(CDvrDevice* device, int transactionId, int disChn);
bool sendAutoRegisterGetServerRequest(CDvrDevice* device, int transactionId, unsigned int connectionId);
bool sendAutoRegisterRegServerRequest(CDvrDevice* device, int transactionId, unsigned int connectionId);
bool sendGetMMSInfoRequest(CDvrDevice* device, int transactionId);
bool sendDecControlTourRequest(CDvrDevice* device, int transactionId, const afk_dec_tour_ctrl_s& control);
