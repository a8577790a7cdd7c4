// The binary-only channel tables: the camera's picture options by day and
// night with its flash, the video standard, the channel's name and the
// recording packet length.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Platform/StringFunctions.h"
#include "TableConverters.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "config/LegacySystemStructures.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace fix {

namespace {

using Camera = __QXDEV_CAMERA_CFG;
// Fields converted the same way both directions; the others are below.
const Field kDay[] = {
    FIX_FIELD("ExposureSpeed", Number, Camera, bExposure),
    FIX_FIELD("Backlight", Number, Camera, bBacklight),
    FIX_FIELD("Mirror", NonZero, Camera, bMirror),
    FIX_FIELD("IrisAuto", NonZero, Camera, bIrisAuto),
    FIX_FIELD("Rotate90", Number, Camera, bRotate90),
    FIX_FIELD("ExposureValue1", Real, Camera, fExposureValue1),
    FIX_FIELD("ExposureValue2", Real, Camera, fExposureValue2),
    FIX_FIELD("GainRed", Number, Camera, bGainRed),
    FIX_FIELD("GainBlue", Number, Camera, bGainBlue),
    FIX_FIELD("GainGreen", Number, Camera, bGainGreen),
    FIX_FIELD("ExternalSync", Number, Camera, wExternalSync),
    FIX_FIELD("WideDynamicRange", Number, Camera, bWideDynamicRange),
};
// These keys live in the NightOptions object, so they may repeat day names such as GainRed while
// they refer to the night fields. The night white balance is missing here because it is converted
// between a byte and a text by hand.
const Field kNight[] = {
    FIX_FIELD("SunriseHour", Number, Camera, bNightSunriseHour),
    FIX_FIELD("SunriseMinute", Number, Camera, bNightSunriseMinute),
    FIX_FIELD("SunriseSecond", Number, Camera, bNightSunriseSecond),
    FIX_FIELD("SunsetHour", Number, Camera, bNightSunsetHour),
    FIX_FIELD("SunsetMinute", Number, Camera, bNightSunsetMinute),
    FIX_FIELD("SunsetSecond", Number, Camera, bNightSunsetSecond),
    FIX_FIELD("GainRed", Number, Camera, bNightGainRed),
    FIX_FIELD("GainBlue", Number, Camera, bNightGainBlue),
    FIX_FIELD("GainGreen", Number, Camera, bNightGainGreen),
    FIX_FIELD("Gain", Number, Camera, bNightGain),
    FIX_FIELD("GainAuto", Number, Camera, bNightGainAuto),
    FIX_FIELD("BrightnessThreshold", Number, Camera, bNightBrightnessThreshold),
    FIX_FIELD("ReferenceLevel", Number, Camera, bNightReferenceLevel),
    FIX_FIELD("ExposureSpeed", Number, Camera, bNightExposure),
    FIX_FIELD("ExposureValue1", Real, Camera, fNightExposureValue1),
    FIX_FIELD("ExposureValue2", Real, Camera, fNightExposureValue2),
    FIX_FIELD("WideDynamicRange", Number, Camera, bNightWideDynamicRange),
};
const Field kFlash[] = {
    FIX_FIELD("Mode", Number, Camera, bFlashMode),
    FIX_FIELD("Value", Number, Camera, bFlashValue),
    FIX_FIELD("Pole", Number, Camera, bFlashPole),
    FIX_FIELD("PreValue", Number, Camera, bFlashPreValue),
};

// The position is the stored value: 0 is PAL, 1 is NTSC and 2 is SECAM, so the order must not
// change.
const char* const kStandards[] = {"PAL", "NTSC", "SECAM"};

} // namespace

// Writes day options at the top level and the night and flash settings in objects of their own,
// all from the one camera record. Members handled outside the field lists are those whose two
// directions differ.
int Packet_VideoInOptions(const Context& context, Json& table)
{
    const Camera* camera = context.source<Camera>();
    if (!camera) return kRefused;
    packFields(table, camera, kDay);
    // Written as the byte's number but read back as a truth value, so after a round trip it is 0
    // or 1.
    table["Flip"] = camera->bFlip;
    table["WhiteBalance"] = CReqConfigProtocolFix::ConvertWhiteBalanceToString(camera->bWhiteBalance);
    table["SignalFormat"] = CReqConfigProtocolFix::ConvertSignalFormatToString(camera->bSignalFormat);
    table["ExternalSyncPhase"] = camera->bExternalSyncPhase;
    Json& night = table["NightOptions"];
    packFields(night, camera, kNight);
    night["WhiteBalance"] = CReqConfigProtocolFix::ConvertWhiteBalanceToString(camera->bNightWhiteBalance);
    packFields(table["FlashControl"], camera, kFlash);
    return kDone;
}

int Parse_VideoInOptions(const Context& context, const Json& table)
{
    Camera* camera = context.target<Camera>();
    if (!camera) return kRefused;
    // A table that is no object, null included, leaves the record untouched and still counts as
    // done.
    if (!table.isObject()) return kDone;
    parseFields(table, camera, kDay);
    if (Present(table, "Flip")) camera->bFlip = jsonread::truthy(table["Flip"]) ? 1 : 0;
    // The presence test matters here: without it a missing member would still be converted and
    // overwrite the stored byte.
    if (Present(table, "WhiteBalance"))
        camera->bWhiteBalance = CReqConfigProtocolFix::ConvertWhiteBalanceToByte(text(table["WhiteBalance"]));
    if (Present(table, "SignalFormat"))
        camera->bSignalFormat = CReqConfigProtocolFix::ConvertSignalFormatToByte(text(table["SignalFormat"]));
    if (Present(table, "ExternalSyncPhase")) {
        // The phase may arrive with a fraction or out of range: 300.7 is cut to 300 and kept as
        // 44, and -1 becomes 255. The remainder is taken first and the value goes through a 64-bit
        // integer, because converting a float directly to a byte it does not fit is undefined.
        // Infinity and NaN give 0.
        const float phase = CheckedJson::FloatOr(table["ExternalSyncPhase"]);
        // Out of the byte's reach the low bits of the whole part are kept.
        camera->bExternalSyncPhase =
            std::isfinite(phase) ? static_cast<uint8_t>(static_cast<int64_t>(std::fmod(std::trunc(phase), 256.0))) : 0;
    }
    const Json& night = table["NightOptions"];
    parseFields(night, camera, kNight);
    if (Present(night, "WhiteBalance"))
        camera->bNightWhiteBalance = CReqConfigProtocolFix::ConvertWhiteBalanceToByte(text(night["WhiteBalance"]));
    parseFields(table["FlashControl"], camera, kFlash);
    return kDone;
}

// The table itself becomes the text, not a member of it. A value outside 0 to 2 leaves the table
// as it came, and the result is still kDone.
int Packet_VideoStandard(const Context& context, Json& table)
{
    const int32_t* standard = context.source<int32_t>();
    if (!standard) return kRefused;
    if (*standard >= 0 && *standard <= 2) table = kStandards[*standard];
    return kDone;
}

int Parse_VideoStandard(const Context& context, const Json& table)
{
    int32_t* standard = context.target<int32_t>();
    if (!standard) return kRefused;
    // An unknown name gives a negative index and keeps the stored standard. The count 3 here and
    // the bound 2 in Packet_VideoStandard both follow the length of kStandards and must change
    // with it.
    const int index = indexOf(kStandards, 3, CheckedJson::TextOr(table), true);
    if (index >= 0) *standard = index;
    return kDone;
}

// The buffer holds the bare name, not a structure, so its size is the limit for the text. Sizes of
// zero or less are refused before the cast, since -1 as size_t would be an enormous length.
int Packet_ChannelTitle(const Context& context, Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    if (!context.binary() || !info.lpInBuffer || info.dwInBufferSize <= 0) return kRefused;
    putText(table["Name"], static_cast<const char*>(info.lpInBuffer), static_cast<size_t>(info.dwInBufferSize));
    return kDone;
}

int Parse_ChannelTitle(const Context& context, const Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    if (!context.binary() || !info.lpOutBuffer || info.dwOutBufferSize <= 0) return kRefused;
    const Json& name = table["Name"];
    // A missing or null name keeps the caller's text, while an empty one is still handed to
    // getText.
    if (!name.isNull()) getText(name, static_cast<char*>(info.lpOutBuffer), static_cast<size_t>(info.dwOutBufferSize));
    return kDone;
}

// Uses a single byte of the large system attribute record; the parse direction likewise leaves its
// other fields alone.
int Packet_MediaGlobal(const Context& context, Json& table)
{
    const QXDEV_SYSTEM_ATTR_CFG* attributes = context.source<QXDEV_SYSTEM_ATTR_CFG>();
    if (!attributes) return kRefused;
    table["PacketLength"] = attributes->byPacketLength;
    return kDone;
}

int Parse_MediaGlobal(const Context& context, const Json& table)
{
    QXDEV_SYSTEM_ATTR_CFG* attributes = context.target<QXDEV_SYSTEM_ATTR_CFG>();
    if (!attributes) return kRefused;
    const Json& length = table["PacketLength"];
    // Only a signed integer value is accepted; text, fractions and numbers stored as unsigned
    // leave the byte unchanged. Just the low byte is kept, so 300 is stored as 44.
    if (length.type() == ::Json::intValue) attributes->byPacketLength = static_cast<uint8_t>(CheckedJson::UIntOr(length));
    return kDone;
}

} // namespace fix
