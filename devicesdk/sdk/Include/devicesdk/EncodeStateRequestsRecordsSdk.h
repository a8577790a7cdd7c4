/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_ENCODESTATEREQUESTSRECORDSSDK_H
#define STROVIN_DEVICESDK_ENCODESTATEREQUESTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ClientRecordsSdk.h"

typedef struct tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO {
    uint32_t dwSize;
    int nFormatNum;
    QXDEV_TALKDECODE_INFO stuFormats[64];
} tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO;

/* Streams: 1 "Extra1", 2 "Extra2", 3 "Extra3", 4 "Talkback". */
typedef struct tagDEV_AUDIO_ENCODE_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
    int emStream;
} tagDEV_AUDIO_ENCODE_INSTANCE_INFO;

#endif /* STROVIN_DEVICESDK_ENCODESTATEREQUESTSRECORDSSDK_H */
