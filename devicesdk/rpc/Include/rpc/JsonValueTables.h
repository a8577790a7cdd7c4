// Shared readers and writers of the request layer for texts, value ranges,
// array depth, serial-port attributes and the small name tables of storage,
// traffic, action, face-database and log-type words.
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

struct tagNET_MISSION_CONFIRM_TYPE {
    unsigned char emConfirm; // 0 none, 1 "Yes", 2 "No"
};

// The value's text (empty when it is no text) into `dst`, cut to size - 1
// bytes and terminated; nothing for a null value or destination.
void parseUtf8JasonToAssic(const DuzADE::Json::Value& value, char* dst, int size);
// The first `len` bytes of `src` (up to a zero byte) as a text value.
void packetAssicToUtf8Jason(DuzADE::Json::Value& value, const char* src, int len);

// Cleared; "Max", "Min", and "Default" and "Step" with their flags when present.
bool deserialize_range(const DuzADE::Json::Value& value, tagRANGE& range);
// The same members, as integers (cut toward zero) or as reals.
bool serialize_range(const tagRANGE& range, DuzADE::Json::Value& value);
bool serialize_range_float(const tagRANGE& range, DuzADE::Json::Value& value);

// The nesting depth of an array, sampling about 2^shift elements per level:
// -1 for null, 0 for a scalar, and a scalar among the samples makes an array
// one-dimensional. A negative shift answers -1.
class Json_dimension {
public:
    explicit Json_dimension(int shift) : m_nShift(shift) {}
    int operator()(const DuzADE::Json::Value& value) const;

private:
    int m_nShift;
};

int ParseStorageError(const std::string& text);
int ParseRaidError(const std::string& text);
int ParseSafeBeltStatue(std::string text);
bool ParseSeatBelt(const DuzADE::Json::Value& value, unsigned char& out);
bool ParseStrobeState(const DuzADE::Json::Value& value, unsigned char& out);
int ActionToInt(const char* text);
bool ParseConfirmAction(const DuzADE::Json::Value& value, tagNET_MISSION_CONFIRM_TYPE& out);
bool ParseFaceDBType(const DuzADE::Json::Value& value, int& type);
bool PacketFaceDBType(DuzADE::Json::Value& value, int type);

// Log-type codes of the first min(count, size) names, each code once in the
// order first seen; nothing for a null value or output.
void GetJsonLogType(const DuzADE::Json::Value& names, int* codes, int count, int& found);

// [baud rate, data bits, parity, stop bits].
bool ParseCommAttr(const DuzADE::Json::Value& value, QX_COMM_PROP& prop);
bool PacketCommAttr(const QX_COMM_PROP& prop, DuzADE::Json::Value& value);
