/* Records of the configuration "IpsServer", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_IPSSERVERSTATESDK_H
#define STROVIN_DEVICESDK_IPSSERVERSTATESDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_IPS_SERVER_STATE {
    int nSupportServerNum;
    char szSupportServer[16][128];
    int nSupportSubServerNum;
    char szSupportSubServer[16][128];
    unsigned char byCMS;
    unsigned char byDMS;
    unsigned char byMTS;
    unsigned char bySS;
    unsigned char byRMS;
    unsigned char byDBR;
    unsigned char bySvrd;
    unsigned char byDataBase;
    unsigned char byDataBased;
    unsigned char byNtpServer;
    unsigned char byNtpServerd;
    unsigned char byVelkorII;
    unsigned char byVelkorIId;
    unsigned char bySamba;
    unsigned char byNfs;
    unsigned char byFtp;
    unsigned char byiScsi;
} tagCFG_IPS_SERVER_STATE;

#endif /* STROVIN_DEVICESDK_IPSSERVERSTATESDK_H */
