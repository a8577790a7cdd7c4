// What the traffic snapshot record and its overlays share: a field read only
// when its member is given (absent members keep the caller's value), and the
// overlay pair.
#pragma once

#include <cstdint>

#include "ConfigText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "codec/TrafficSnapshot.h"
#include "rpc/JsonRead.h"

namespace snapshotfields {

using DuzADE::Json::Value;

using configtext::fitting;
using configtext::present;
using configtext::readBool;
using configtext::readInt;

// A 32-bit mask: the packer writes it unsigned, a device may send it signed;
// both forms keep all 32 bits.
inline void readMask(const Value& object, const char* name, uint32_t& field)
{
    if (!present(object, name)) return;
    const Value& value = object[name];
    field = value.isUInt() ? CheckedJson::UIntOr(value) : static_cast<uint32_t>(CheckedJson::IntOr(value));
}

// Element i of an array when it is given.
inline void readElement(const Value& array, int i, int& field)
{
    const Value& element = array.subscript(i);
    if (!element.isNull()) field = CheckedJson::IntOr(element);
}

inline void readElement(const Value& array, int i, float& field)
{
    const Value& element = array.subscript(i);
    if (!element.isNull()) field = CheckedJson::FloatOr(element);
}

} // namespace snapshotfields

void TrafficSnapShot_ParseOSD(tagOSD_INFO& osd, const DuzADE::Json::Value& object);
void TrafficSnapShot_PacketOSD(const tagOSD_INFO& osd, DuzADE::Json::Value& object);
