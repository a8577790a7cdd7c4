// The legacy binary configuration records of the system settings: attributes,
// daylight saving, machine name, automatic maintenance and serial ports.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/DeviceConfigSdk.h"

// Holds the system records to their exchanged layout at compile time. The writable settings begin
// at 198, exactly where QX_SYSTEM_ATTR_REPORT ends, so both views of this record must change
// together.
static_assert(sizeof(QXDEV_SYSTEM_ATTR_CFG) == 212 && offsetof(QXDEV_SYSTEM_ATTR_CFG, byOverWrite) == 198 &&
                  offsetof(QXDEV_SYSTEM_ATTR_CFG, wDevNo) == 202 &&
                  offsetof(QXDEV_SYSTEM_ATTR_CFG, byDateFormat) == 205 &&
                  offsetof(QXDEV_SYSTEM_ATTR_CFG, byLanguage) == 208,
              "system attribute record");

static_assert(sizeof(QXDEV_DST_CFG) == 184 && offsetof(QXDEV_DST_CFG, stDSTStart) == 8 &&
                  offsetof(QXDEV_DST_CFG, stDSTEnd) == 64,
              "daylight saving record");

static_assert(sizeof(__QXDEV_MACHINE_CFG) == 256, "machine record");

static_assert(sizeof(QXDEV_AUTOMT_CFG) == 20 && offsetof(QXDEV_AUTOMT_CFG, byFileHoldTime) == 6, "maintenance record");

static_assert(sizeof(QX_SERIAL_SETTING) == 8, "serial port entry");

static_assert(sizeof(QX_DECODER_PROP) == 8, "decoder entry");

const int QX_DECODER_PROTOCOLS = 100;
const int QX_DECODERS = 16;

// 16 decoders of 8 bytes fill 1608 to 1736, and the 132 bytes from dwCommNum on are a 4-byte count
// and room for 16 port entries of 8 bytes.
static_assert(sizeof(QXDEV_COMM_CFG_EX) == 2032 && offsetof(QXDEV_COMM_CFG_EX, stDecoder) == 1608 &&
                  offsetof(QXDEV_COMM_CFG_EX, dwProtocolNum) == 1736 && offsetof(QXDEV_COMM_CFG_EX, dwCommNum) == 1900,
              "serial port record");

const int QX_COMM_FUNCTIONS = 10;

// Matches the extended record up to 1736. From there a 4-byte count and 10 names of 16 bytes take
// 164 bytes, which puts st232 at 1900.
static_assert(sizeof(QXDEV_COMM_CFG) == 1940 && offsetof(QXDEV_COMM_CFG, stDecoder) == 1608 &&
                  offsetof(QXDEV_COMM_CFG, dw232FuncNameNum) == 1736 && offsetof(QXDEV_COMM_CFG, st232) == 1900,
              "serial port record");

// One PTZ protocol's attributes as the device sends them.
struct PTZ_OPT_ATTR {
    // Plain bytes have an alignment of 1, so consecutive entries lie exactly 56 bytes apart.
    uint8_t byData[56];
};
