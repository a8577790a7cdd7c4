/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYSYSTEMSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYSYSTEMSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct QXDEV_SYSTEM_ATTR_CFG {
    uint8_t reserved0[198];
    uint8_t byOverWrite; /* 1: full storage is overwritten */
    uint8_t byPacketLength; /* of recordings */
    uint8_t byDSTEnable;
    uint8_t reserved1;
    uint16_t wDevNo;
    uint8_t byVideoStandard; /* 0 PAL, 1 NTSC */
    uint8_t byDateFormat;    /* 0 year-month-day, 1 month-day-year, 2 day-month-year */
    uint8_t reserved2;
    uint8_t byTimeFormat; /* 0 24-hour */
    uint8_t byLanguage;
    uint8_t reserved3[3];
} QXDEV_SYSTEM_ATTR_CFG;

/* One end of the daylight-saving period: a week of 0 means it is a date. */
typedef struct QXDEV_DST_POINT {
    int32_t nYear;
    int32_t nMonth;
    int32_t nHour;
    int32_t nMinute;
    int32_t nWeek;
    int32_t nDay;
} QXDEV_DST_POINT;

typedef struct QXDEV_DST_CFG {
    uint32_t dwSize;
    int32_t nDSTType; /* 1 by week of the month, 0 by date */
    QXDEV_DST_POINT stDSTStart;
    uint8_t reserved1[32];
    QXDEV_DST_POINT stDSTEnd;
    uint8_t reserved2[32];
    int32_t nReserved[16]; /* the first holds the device's leading number */
} QXDEV_DST_CFG;

typedef struct __QXDEV_MACHINE_CFG {
    char szMachineName[64];
    char szMachineAddress[64];
    uint8_t reserved[128];
} __QXDEV_MACHINE_CFG;

typedef struct QXDEV_AUTOMT_CFG {
    uint32_t dwSize;
    uint8_t byAutoRebootDay; /* 0 none, 1 every day, 2..8 one week day */
    uint8_t byAutoRebootTime;
    uint8_t byFileHoldTime;
    uint8_t reserved[13];
} QXDEV_AUTOMT_CFG;

/* One serial port: data bits minus 5 and the codes of its other settings. */
typedef struct QX_SERIAL_SETTING {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
    uint8_t byProtocol; /* index into the protocol names */
    uint8_t reserved[3];
} QX_SERIAL_SETTING;

/* The PTZ decoder of one channel: its serial line as a port's, its protocol,
 * bus address and number in the video matrix. */
typedef struct QX_DECODER_PROP {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
    uint8_t byProtocol; /* index into the decoder protocol names */
    uint8_t reserved; /* a further byte the device keeps, carried both ways */
    uint8_t byAddress;
    uint8_t byMartixID;
} QX_DECODER_PROP;

/* The serial ports and the PTZ decoders. */
typedef struct QXDEV_COMM_CFG_EX {
    uint32_t dwSize;
    int32_t dwDecProListNum;
    char DecProName[100][16];
    QX_DECODER_PROP stDecoder[16];
    int32_t dwProtocolNum;
    char szProtocolName[10][16];
    uint32_t dwCommNum;
    QX_SERIAL_SETTING stComms[16];
} QXDEV_COMM_CFG_EX;

/* One RS-232 port with its function (byProtocol: index into the function
 * names) and the PTZ decoders with their protocol names. */
typedef struct QXDEV_COMM_CFG {
    uint32_t dwSize;
    uint32_t dwDecProListNum;
    char DecProName[100][16];
    QX_DECODER_PROP stDecoder[16];
    uint32_t dw232FuncNameNum;
    char s232FuncName[10][16];
    QX_SERIAL_SETTING st232;
    uint8_t reserved[32];
} QXDEV_COMM_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYSYSTEMSTRUCTURESSDK_H */
