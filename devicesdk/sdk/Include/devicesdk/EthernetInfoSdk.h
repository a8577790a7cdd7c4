/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ETHERNETINFOSDK_H
#define STROVIN_DEVICESDK_ETHERNETINFOSDK_H

#include "devicesdk/SdkBase.h"

typedef struct QXDEV_ETHERNET_ITEM {
    char szIP[16];
    char szSubnetMask[16];
    char szGateway[16];
    uint8_t byNetMode; /* 1-3 10 Mbit/s full, auto, half; 4-6 the same at 100 Mbit/s; 7 any other speed */
    uint8_t byMode1;   /* the first number after the name in the device's interface list */
    uint8_t byFlags;   /* bit 0 the second number of that list, bit 1 DHCP on, bit 2 DHCP available */
    uint8_t byDefault; /* 1 for the default interface */
    char szMAC[40];
    uint8_t byBondMode; /* 0 "bond", 1 "balance", 2 "multi", 3 "fault-toerant" */
    char szName[16];
} QXDEV_ETHERNET_ITEM;

typedef struct tagNET_QXDEV_ETHERNET_INFO {
    uint32_t dwReserved; /* neither read nor written */
    int nEtherNetNum;    /* at most 10 */
    QXDEV_ETHERNET_ITEM stuEtherNet[10];
} tagNET_QXDEV_ETHERNET_INFO;

#endif /* STROVIN_DEVICESDK_ETHERNETINFOSDK_H */
