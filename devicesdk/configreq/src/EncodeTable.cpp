// "Encode": one channel's three main streams, three extra streams and two
// snapshot formats, from the joined channel and snapshot records or from the
// older text's "Encode" object.
#include <cmath>

#include "TableConverters.h"
#include "rpc/LegacyEncodeStructures.h"
#include "rpc/JsonRead.h"

namespace fix {

namespace {

const char* const kCompressions[] = {"MPEG4", "MS-MPEG4", "MPEG2", "MPEG1", "H.263",
                                     "MJPG",  "FCC-MPEG4", "H.264", "H.265", "SVAC"};
const int kCompressionCount = 10;

// The buffer must reach past the channel record's size word for the streams,
// and to the snapshot formats' end for them (one byte more for a write).
const int kStreamsNeed = 409;
const int kSnapshotsReadNeed = 464;
const int kSnapshotsWriteNeed = 465;

const uint8_t kRangeFlag = 0x80;
// Snapshot quality levels 1 to 6 and the percentages a device keeps for them.
const int kQualityPercent[] = {10, 30, 50, 60, 80, 100};

const char* const kStreamKinds[] = {"MainFormat", "ExtraFormat"};

std::string compressionName(uint8_t code)
{
    return code < kCompressionCount ? kCompressions[code] : "";
}
uint8_t compressionCode(const Json& name)
{
    const int index = indexOf(kCompressions, kCompressionCount, text(name), false);
    return static_cast<uint8_t>(index < 0 ? kCompressionCount : index);
}

void packPicture(Json& video, const QX_VIDEOENC_OPT& o, int standard)
{
    video["Compression"] = compressionName(o.byEncodeMode);
    int width = 0, height = 0;
    CReqConfigProtocolFix::Video_ImageSize_ToWH(o.byImageSize, standard, width, height);
    video["Width"] = width;
    video["Height"] = height;
}

// Compression and size, the size only when both sides of it are given.
void parsePicture(const Json& video, QX_VIDEOENC_OPT& o, int standard)
{
    if (Present(video, "Compression")) o.byEncodeMode = compressionCode(video["Compression"]);
    if (Present(video, "Width") && Present(video, "Height")) {
        int size = 0;
        CReqConfigProtocolFix::Video_WHTo_ImageSize(size, standard, CheckedJson::IntOr(video["Width"]),
                                                    CheckedJson::IntOr(video["Height"]));
        o.byImageSize = static_cast<uint8_t>(size);
    }
}

void packStream(Json& stream, const QX_VIDEOENC_OPT& o, int standard)
{
    stream["VideoEnable"] = o.byVideoEnable == 1;
    Json& video = stream["Video"];
    packPicture(video, o, standard);
    video["BitRateControl"] = CReqConfigProtocolFix::Video_BitRateControl(o.byBitRateControl);
    stream["QualityRange"] = o.byImageQlty & kRangeFlag ? 100 : 6;
    video["Quality"] = o.byImageQlty & 0x7F;
    video["GOP"] = o.byIFrameInterval;
    video["BitRate"] = o.wLimitStream;
    video["FPS"] = o.byFramesPerSec;
    const std::string profile = CReqConfigProtocolFix::Video_H264(o.byH264Profile);
    if (!profile.empty()) video["Profile"] = profile;
    stream["AudioEnable"] = o.byAudioEnable == 1;
    Json& audio = stream["Audio"];
    audio["Compression"] = CReqConfigProtocolFix::Audio_Compression(o.byAudioEncodeType);
    audio["Frequency"] = o.nSamplesPerSec;
    audio["Depth"] = o.wBitsPerSample;
}

void parseStream(const Json& stream, QX_VIDEOENC_OPT& o, int standard, bool withProfile)
{
    if (Present(stream, "VideoEnable")) o.byVideoEnable = jsonread::truthy(stream["VideoEnable"]) ? 1 : 0;
    const Json& video = stream["Video"];
    if (!video.isNull()) {
        parsePicture(video, o, standard);
        if (Present(video, "BitRateControl"))
            o.byBitRateControl = static_cast<uint8_t>(CReqConfigProtocolFix::Video_BitRateControl(text(video["BitRateControl"])));
        if (Present(video, "Quality"))
            o.byImageQlty = static_cast<uint8_t>((o.byImageQlty & kRangeFlag) | (CheckedJson::IntOr(video["Quality"]) & 0x7F));
        if (Present(video, "BitRate")) o.wLimitStream = static_cast<uint16_t>(CheckedJson::IntOr(video["BitRate"]));
        if (Present(video, "FPS")) o.byFramesPerSec = static_cast<uint8_t>(CheckedJson::IntOr(video["FPS"]));
        if (Present(video, "GOP")) o.byIFrameInterval = static_cast<uint8_t>(CheckedJson::IntOr(video["GOP"]));
        if (withProfile && Present(video, "Profile"))
            o.byH264Profile = static_cast<uint8_t>(CReqConfigProtocolFix::Video_H264(text(video["Profile"])));
    }
    if (Present(stream, "AudioEnable")) o.byAudioEnable = jsonread::truthy(stream["AudioEnable"]) ? 1 : 0;
    const Json& audio = stream["Audio"];
    if (!audio.isNull()) {
        if (Present(audio, "Compression"))
            o.byAudioEncodeType = static_cast<uint8_t>(CReqConfigProtocolFix::Audio_Compression(text(audio["Compression"])));
        if (Present(audio, "Frequency")) o.nSamplesPerSec = CheckedJson::IntOr(audio["Frequency"]);
        if (Present(audio, "Depth")) o.wBitsPerSample = static_cast<uint16_t>(CheckedJson::IntOr(audio["Depth"]));
    }
}

// A snapshot rate byte: n frames a second, or -n for one frame every n seconds.
double snapshotFps(int n)
{
    return n >= 0 ? n : 1.0 / -n;
}

// The low byte of a whole number too large for the conversions to int.
uint8_t lowByte(double whole)
{
    return static_cast<uint8_t>(static_cast<unsigned int>(std::fmod(whole, 256.0)));
}

int8_t snapshotRate(const Json& fps)
{
    const double f = CheckedJson::DoubleOr(fps);
    if (f > 0 && f < 1) return static_cast<int8_t>(static_cast<uint8_t>(-lowByte(std::trunc(1 / f + 0.5))));
    if (f >= 1) return static_cast<int8_t>(lowByte(std::trunc(f)));
    return 0;
}

bool percentQuality(uint8_t stored)
{
    return !(stored & kRangeFlag) && stored >= 10;
}

void packSnapshot(Json& video, const QX_VIDEOENC_OPT& o, int standard)
{
    packPicture(video, o, standard);
    const uint8_t q = o.byImageQlty;
    video["QualityRange"] = q & kRangeFlag ? 100 : 6;
    int quality = q & 0x7F;
    if (percentQuality(q)) {
        quality = 0;
        for (int level = 0; level < 6; ++level)
            if (kQualityPercent[level] == q) quality = level + 1;
    }
    video["Quality"] = quality;
    video["FPS"] = snapshotFps(static_cast<int8_t>(o.byFramesPerSec));
}

void parseSnapshot(const Json& video, QX_VIDEOENC_OPT& o, int standard)
{
    parsePicture(video, o, standard);
    if (Present(video, "FPS")) o.byFramesPerSec = static_cast<uint8_t>(snapshotRate(video["FPS"]));
    if (!Present(video, "Quality")) return;
    const int q = CheckedJson::IntOr(video["Quality"]);
    if (!percentQuality(o.byImageQlty)) o.byImageQlty = static_cast<uint8_t>((o.byImageQlty & kRangeFlag) | (q & 0x7F));
    else if (q >= 1 && q <= 6) o.byImageQlty = static_cast<uint8_t>(kQualityPercent[q - 1]);
}

QX_VIDEOENC_OPT* streamsOf(QXDEV_CHANNEL_CFG& channel, int kind)
{
    return kind == 0 ? channel.stMainVideoEncOpt : channel.stAssiVideoEncOpt;
}

int packEncodeF5(const Context& context, Json& table)
{
    Json root;
    if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
    const Json& encode = root["Encode"];
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < QX_STREAMS; ++i) {
            const Json& from = encode[kStreamKinds[kind]][i];
            Json& to = table[kStreamKinds[kind]][i];
            to["VideoEnable"] = CheckedJson::IntOr(from["VideoEn"]) == 1;
            for (const char* key : {"Compression", "Width", "Height", "BitRateControl"}) to["Video"][key] = from["Video"][key];
            to["QualityRange"] = 6;
            for (const char* key : {"Quality", "FPS", "GOP", "BitRate"}) to["Video"][key] = from["Video"][key];
            to["AudioEnable"] = CheckedJson::IntOr(from["AudioEn"]) == 1;
            // The channel has one audio format for all its streams.
            CReqConfigProtocolFix::ConvertAudioFormatF5ToF6(encode["Audio"]["Format"], to["Audio"]["Compression"]);
        }
    for (int k = 0; k < QX_SNAP_FORMATS; ++k) {
        const Json& from = encode["SnapFormat"][k]["Video"];
        Json& to = table["SnapFormat"][k]["Video"];
        for (const char* key : {"Width", "Height", "Quality"}) to[key] = CheckedJson::IntOr(from[key]);
        to["QualityRange"] = 6;
        to["FPS"] = snapshotFps(CheckedJson::IntOr(from["FPS"]));
    }
    return kDone;
}

int parseEncodeF5(const Context& context, const Json& table)
{
    Json root;
    if (!readF5(context.info.lpOutBuffer, context.info.dwOutBufferSize, root)) return kRefused;
    Json& encode = root["Encode"];
    const Json& audio = table["MainFormat"][0u]["Audio"]["Compression"];
    if (!audio.isNull()) CReqConfigProtocolFix::ConvertAudioFormatF6ToF5(audio, encode["Audio"]["Format"]);
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < QX_STREAMS; ++i) {
            const Json& from = table[kStreamKinds[kind]][i];
            if (from.isNull()) continue;
            Json& to = encode[kStreamKinds[kind]][i];
            if (Present(from, "VideoEnable")) to["VideoEn"] = jsonread::truthy(from["VideoEnable"]) ? 1 : 0;
            const Json& video = from["Video"];
            for (const char* key : {"Compression", "Width", "Height", "BitRateControl", "Quality", "BitRate"})
                if (Present(video, key)) to["Video"][key] = video[key];
            if (Present(video, "FPS")) to["Video"]["FPS"] = CheckedJson::WholeOr<int>(video["FPS"], 0);
            // The extra streams' key-frame interval is not the older text's.
            if (kind == 0 && Present(video, "GOP")) to["Video"]["GOP"] = CheckedJson::IntOr(video["GOP"]);
            if (Present(from, "AudioEnable")) to["AudioEn"] = jsonread::truthy(from["AudioEnable"]) ? 1 : 0;
        }
    for (int k = 0; k < QX_SNAP_FORMATS; ++k) {
        const Json& from = table["SnapFormat"][k]["Video"];
        if (from.isNull()) continue;
        Json& to = encode["SnapFormat"][k]["Video"];
        for (const char* key : {"Width", "Height", "Quality"})
            if (Present(from, key)) to[key] = CheckedJson::IntOr(from[key]);
        if (Present(from, "FPS")) to["FPS"] = snapshotRate(from["FPS"]);
    }
    return writeF5(context.info, root);
}

} // namespace

int Packet_Encode(const Context& context, Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    if (info.nType == CReqConfigProtocolFix::kF5) return packEncodeF5(context, table);
    if (info.nType != CReqConfigProtocolFix::kBinary || !info.lpInBuffer || info.dwInBufferSize < kStreamsNeed)
        return kRefused;
    // Only the bytes the size checks allow are reached.
    QX_ENCODE_BUFFER& buffer = *static_cast<QX_ENCODE_BUFFER*>(info.lpInBuffer);
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < QX_STREAMS; ++i)
            packStream(table[kStreamKinds[kind]][i], streamsOf(buffer.stChannel, kind)[i], info.nVideoStandard);
    if (info.dwInBufferSize < kSnapshotsReadNeed) return kRefused;
    for (int k = 0; k < QX_SNAP_FORMATS; ++k)
        packSnapshot(table["SnapFormat"][k]["Video"], buffer.stSnap.stSnapOpt[k], info.nVideoStandard);
    table["SnapFormat"][0u]["SnapEnable"] = buffer.stSnap.bySnapEnable != 0;
    return kDone;
}

int Parse_Encode(const Context& context, const Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    if (info.nType == CReqConfigProtocolFix::kF5) return parseEncodeF5(context, table);
    if (info.nType != CReqConfigProtocolFix::kBinary || !info.lpOutBuffer || info.dwOutBufferSize < kStreamsNeed)
        return kRefused;
    QX_ENCODE_BUFFER& buffer = *static_cast<QX_ENCODE_BUFFER*>(info.lpOutBuffer);
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < QX_STREAMS; ++i) {
            const Json& stream = table[kStreamKinds[kind]][i];
            if (!stream.isNull())
                parseStream(stream, streamsOf(buffer.stChannel, kind)[i], info.nVideoStandard, kind == 0);
        }
    if (info.dwOutBufferSize < kSnapshotsWriteNeed) return kRefused;
    for (int k = 0; k < QX_SNAP_FORMATS; ++k) {
        const Json& video = table["SnapFormat"][k]["Video"];
        if (!video.isNull()) parseSnapshot(video, buffer.stSnap.stSnapOpt[k], info.nVideoStandard);
    }
    // Written also when the table leaves it out: snapshots then go off.
    buffer.stSnap.bySnapEnable = static_cast<uint8_t>(CheckedJson::IntOr(table["SnapFormat"][0u]["SnapEnable"]));
    return kDone;
}

} // namespace fix
