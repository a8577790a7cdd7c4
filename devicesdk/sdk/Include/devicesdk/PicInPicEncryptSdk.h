/* Records of the configurations "EncodeEncrypt", "NvrEncrypt", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_PICINPICENCRYPTSDK_H
#define STROVIN_DEVICESDK_PICINPICENCRYPTSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgStructuresSdk.h"

typedef struct tagCFG_ENCODE_ENCRYPT_INFO {
    int bEncryptEnable;
    int emType; /* tagEM_CFG_ENCRYPT_TYPE */
    int emMode; /* tagEM_CFG_ENCRYPT_MODE */
    unsigned short nLength;
    char szKey[32];
    tagCFG_NET_TIME stuTime; /* read only when its size field is set */
} tagCFG_ENCODE_ENCRYPT_INFO;

typedef struct tagCFG_ENCODE_ENCRYPT_CHN_INFO {
    int nChannelID;
    tagCFG_ENCODE_ENCRYPT_INFO* pEncryptInfo;
    unsigned char nEncryptNum;
    unsigned char nRetEncryptNum;
} tagCFG_ENCODE_ENCRYPT_CHN_INFO;

typedef struct tagCFG_NETNVR_ENCRYPT_ENTRY {
    int bEnable;
    int bMatchNvrEnable;
    char szNvrAddress[16];
    int nMatchPort;
    int nTalkPort;
    char szDevID[32];
} tagCFG_NETNVR_ENCRYPT_ENTRY;

typedef struct tagCFG_NETNVR_ENCRYPT_INFO {
    int nChannelID; /* -1: all channels */
    int nNvrNum;
    tagCFG_NETNVR_ENCRYPT_ENTRY stuNvr[4];
} tagCFG_NETNVR_ENCRYPT_INFO;

#endif /* STROVIN_DEVICESDK_PICINPICENCRYPTSDK_H */
