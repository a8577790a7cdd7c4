// The login of the private binary protocol: the request in all its variants,
// the two login procedures (DES-hidden credentials with digest and, when
// allowed, plain retries; the cloud challenge login) and the reader of the
// device's login reply into the description a device object is made from.
#pragma once

class CTcpSocket;

struct afk_dvrdevice_info {
    int nDevType;
    int nChannelCount;
    int nAlarmInCount;
    int nAlarmOutCount;
    int nReserved1;
    int bNoByte28;
    int nTransAbility;
    int byReplyByte11;
    int nTalkAbility;
    int bByte1Set;
    char szTypeName[256];
    int bLinkGiven;
    unsigned char reserved2[12];
    int nLoginFailByte;
    int nLockLeftTime;
    int bDeviceKeepAlive;
    int nKeepAliveSeconds;
    int nAbilityBit;
    unsigned char reserved3[4];
    // Counts other modules fill in (information code 70).
    int nExtraCount1;
    int nExtraCount2;
    int bAlarmCountsKnown;
};

struct authorization_info {
    unsigned char bHasAuthorization;
    char szAuthorization[64];
    char szMac[16];
};

struct device_cloudlog_param {
    char szRealm[64];
    char szRandom[64];
};

struct afk_parse_logpacket_info {
    afk_dvrdevice_info stuDevInfo;
    int nError;
    int nProtocolVer;
    int nExtFlag;
    int nReplyByte1;
    int nReplyByte20;
    authorization_info authInfo;
    device_cloudlog_param cloudParam;
    int nThirdPort;
    int nRandom;
    unsigned char byReplyByte23;
    int bEncrypted;
};

// The key the DES variant hides credentials under; it must match the devices.
void SetDvrLoginKey(const char* key);
// Whether a device that refuses the hidden credentials may be sent the
// password in the clear. Off by default: the password then never travels plain.
void SetDvrPlainLoginFallback(bool allowed);

void build_login_packet(unsigned char* packet, const char* user, const char* password, int mode, void* extra,
                        unsigned int* extLen, int random, unsigned char byte29, int byte24, int ignored, int modeByte,
                        int userLen, int passwordLen);
int parse_login_respond(unsigned char* reply, int len, afk_dvrdevice_info& info, int* error, int* protocolVer,
                        int* extFlag, int* byte1, int* byte20, int* thirdPort, authorization_info* auth,
                        unsigned char* byte23, device_cloudlog_param* cloud);
void device_get_login_dev_type(unsigned char* reply, int* type, char* name);

int alarminputCount(int type);
int alarmoutputCount(int type);
int transability(int type);
int talkability(int type);

int sendlogpacket(CTcpSocket* socket, int port, const char* user, const char* password, int mode, void* extra,
                  int* error, int waitMs, unsigned char byte29, int byte24, afk_parse_logpacket_info* info);
int sendlogpacket_DesEncrypt(CTcpSocket* socket, const char* user, const char* password, int mode, void* extra,
                             int* error, int waitMs, unsigned char byte29, int byte24, afk_parse_logpacket_info* info);
int sendlogpacket_cloud(CTcpSocket* socket, const char* user, const char* password, int mode, void* extra,
                        int* error, int waitMs, unsigned char byte29, int byte24, afk_parse_logpacket_info* info);
