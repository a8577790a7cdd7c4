/* Records of the configuration "Https", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NETWORKSERVICESDK_H
#define STROVIN_DEVICESDK_NETWORKSERVICESDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_HTTPS_INFO {
    int bEnable;
    int nPort;
    char szRootCertificatePath[128];
    char szCountry[8];
    char szState[64];
    char szLocatity[64];
    char szOrganization[64];
    char szOrganizationUnit[64];
    char szCommonName[128];
    char szEmail[128];
    char szName[128];
    char szPath[128];
    int nUsefulLife;
} tagCFG_HTTPS_INFO;

#endif /* STROVIN_DEVICESDK_NETWORKSERVICESDK_H */
