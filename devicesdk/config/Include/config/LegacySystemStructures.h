// The legacy binary configuration records of the system settings: attributes,
// daylight saving, machine name, automatic maintenance and serial ports.
#pragma once

#include <cstddef>
#include <cstdint>

struct QXDEV_SYSTEM_ATTR_CFG {
    uint8_t reserved0[198];
    uint8_t byOverWrite; // 1: full storage is overwritten
    uint8_t byPacketLength; // of recordings
    uint8_t byDSTEnable;
    uint8_t reserved1;
    uint16_t wDevNo;
    uint8_t byVideoStandard; // 0 PAL, 1 NTSC
    uint8_t byDateFormat;    // 0 year-month-day, 1 month-day-year, 2 day-month-year
    uint8_t reserved2;
    uint8_t byTimeFormat; // 0 24-hour
    uint8_t byLanguage;
    uint8_t reserved3[3];
};
static_assert(sizeof(QXDEV_SYSTEM_ATTR_CFG) == 212 && offsetof(QXDEV_SYSTEM_ATTR_CFG, byOverWrite) == 198 &&
                  offsetof(QXDEV_SYSTEM_ATTR_CFG, wDevNo) == 202 &&
                  offsetof(QXDEV_SYSTEM_ATTR_CFG, byDateFormat) == 205 &&
                  offsetof(QXDEV_SYSTEM_ATTR_CFG, byLanguage) == 208,
              "system attribute record");

// One end of the daylight-saving period: a week of 0 means it is a date.
struct QXDEV_DST_POINT {
    int32_t nYear;
    int32_t nMonth;
    int32_t nHour;
    int32_t nMinute;
    int32_t nWeek;
    int32_t nDay;
};

struct QXDEV_DST_CFG {
    uint32_t dwSize;
    int32_t nDSTType; // 1 by week of the month, 0 by date
    QXDEV_DST_POINT stDSTStart;
    uint8_t reserved1[32];
    QXDEV_DST_POINT stDSTEnd;
    uint8_t reserved2[32];
    int32_t nReserved[16]; // the first holds the device's leading number
};
static_assert(sizeof(QXDEV_DST_CFG) == 184 && offsetof(QXDEV_DST_CFG, stDSTStart) == 8 &&
                  offsetof(QXDEV_DST_CFG, stDSTEnd) == 64,
              "daylight saving record");

struct __QXDEV_MACHINE_CFG {
    char szMachineName[64];
    char szMachineAddress[64];
    uint8_t reserved[128];
};
static_assert(sizeof(__QXDEV_MACHINE_CFG) == 256, "machine record");

struct QXDEV_AUTOMT_CFG {
    uint32_t dwSize;
    uint8_t byAutoRebootDay; // 0 none, 1 every day, 2..8 one week day
    uint8_t byAutoRebootTime;
    uint8_t byFileHoldTime;
    uint8_t reserved[13];
};
static_assert(sizeof(QXDEV_AUTOMT_CFG) == 20 && offsetof(QXDEV_AUTOMT_CFG, byFileHoldTime) == 6, "maintenance record");

// One serial port: data bits minus 5 and the codes of its other settings.
struct QX_SERIAL_SETTING {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
    uint8_t byProtocol; // index into the protocol names
    uint8_t reserved[3];
};
static_assert(sizeof(QX_SERIAL_SETTING) == 8, "serial port entry");

// The PTZ decoder of one channel: its serial line as a port's, its protocol,
// bus address and number in the video matrix.
struct QX_DECODER_PROP {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
    uint8_t byProtocol; // index into the decoder protocol names
    uint8_t reserved; // a further byte the device keeps, carried both ways
    uint8_t byAddress;
    uint8_t byMartixID;
};
static_assert(sizeof(QX_DECODER_PROP) == 8, "decoder entry");

const int QX_DECODER_PROTOCOLS = 100;
const int QX_DECODERS = 16;

// The serial ports and the PTZ decoders.
struct QXDEV_COMM_CFG_EX {
    uint32_t dwSize;
    int32_t dwDecProListNum;
    char DecProName[QX_DECODER_PROTOCOLS][16];
    QX_DECODER_PROP stDecoder[QX_DECODERS];
    int32_t dwProtocolNum;
    char szProtocolName[10][16];
    uint32_t dwCommNum;
    QX_SERIAL_SETTING stComms[16];
};
static_assert(sizeof(QXDEV_COMM_CFG_EX) == 2032 && offsetof(QXDEV_COMM_CFG_EX, stDecoder) == 1608 &&
                  offsetof(QXDEV_COMM_CFG_EX, dwProtocolNum) == 1736 && offsetof(QXDEV_COMM_CFG_EX, dwCommNum) == 1900,
              "serial port record");

const int QX_COMM_FUNCTIONS = 10;

// One RS-232 port with its function (byProtocol: index into the function
// names) and the PTZ decoders with their protocol names.
struct QXDEV_COMM_CFG {
    uint32_t dwSize;
    uint32_t dwDecProListNum;
    char DecProName[QX_DECODER_PROTOCOLS][16];
    QX_DECODER_PROP stDecoder[QX_DECODERS];
    uint32_t dw232FuncNameNum;
    char s232FuncName[QX_COMM_FUNCTIONS][16];
    QX_SERIAL_SETTING st232;
    uint8_t reserved[32];
};
static_assert(sizeof(QXDEV_COMM_CFG) == 1940 && offsetof(QXDEV_COMM_CFG, stDecoder) == 1608 &&
                  offsetof(QXDEV_COMM_CFG, dw232FuncNameNum) == 1736 && offsetof(QXDEV_COMM_CFG, st232) == 1900,
              "serial port record");

// One PTZ protocol's attributes as the device sends them.
struct PTZ_OPT_ATTR {
    uint8_t byData[56];
};
