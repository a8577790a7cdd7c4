// Conversions between the binary capture, snapshot-switch and OSD title
// records and the caller's structures.
#include <cstring>
#include <memory>

#include "newconfig/CaptureRecords.h"

#include "ConverterCopies.h"
#include "NewConfigLog.h"
#include "Platform/StringFunctions.h"
#include "rpc/ImageSizes.h"

namespace {

// Quality 1-6 as a step of the quality byte.
const uint8_t kQualitySteps[] = {10, 30, 50, 60, 80, 100};

// The quality of a step, or 0 for a value that is none.
int qualityOfStep(int step)
{
    for (int q = 0; q < 6; ++q)
        if (kQualitySteps[q] == step) return q + 1;
    return 0;
}

uint8_t byteOf(long long value, long long low, long long high)
{
    return static_cast<uint8_t>(value < low ? low : value > high ? high : value);
}

template <class Color>
void packColor(const tagQX_COLOR_RGBA& in, Color& out)
{
    out.byRed = static_cast<uint8_t>(in.nRed);
    out.byGreen = static_cast<uint8_t>(in.nGreen);
    out.byBlue = static_cast<uint8_t>(in.nBlue);
    out.byAlpha = static_cast<uint8_t>(in.nAlpha);
}
template <class Color>
tagQX_COLOR_RGBA unpackColor(const Color& in)
{
    return {in.byRed, in.byGreen, in.byBlue, in.byAlpha};
}
void packRect(const tagNET_RECT& in, NEW_CAPTURE_RECT& out)
{
    out = {static_cast<uint16_t>(in.nLeft), static_cast<uint16_t>(in.nTop), static_cast<uint16_t>(in.nRight),
           static_cast<uint16_t>(in.nBottom)};
}
tagNET_RECT unpackRect(const NEW_CAPTURE_RECT& in) { return {in.wLeft, in.wTop, in.wRight, in.wBottom}; }

struct TitlePlace {
    NEW_CAPTURE_COLOR* front;
    NEW_CAPTURE_COLOR* back;
    NEW_CAPTURE_RECT* rect;
    uint8_t* blend;
};
TitlePlace titleOf(NEW_CONFIG_CAPTURE& record, bool time)
{
    return time ? TitlePlace{&record.stTimeFrontColor, &record.stTimeBackColor, &record.stTimeRect,
                             &record.byTimeEncodeBlend}
                : TitlePlace{&record.stChannelFrontColor, &record.stChannelBackColor, &record.stChannelRect,
                             &record.byChannelEncodeBlend};
}

template <class Title>
void titleToRecord(const Title& title, NEW_CONFIG_CAPTURE& record, bool time)
{
    const TitlePlace place = titleOf(record, time);
    *place.blend = static_cast<uint8_t>(title.bEncodeBlend);
    packColor(title.stuFrontColor, *place.front);
    packColor(title.stuBackColor, *place.back);
    packRect(title.stuRect, *place.rect);
}
template <class Title>
void titleFromRecord(const NEW_CONFIG_CAPTURE& record, bool time, Title& title)
{
    const TitlePlace place = titleOf(const_cast<NEW_CONFIG_CAPTURE&>(record), time);
    title.bEncodeBlend = *place.blend;
    title.stuFrontColor = unpackColor(*place.front);
    title.stuBackColor = unpackColor(*place.back);
    title.stuRect = unpackRect(*place.rect);
}

// The quality byte in the form its bit 7 selects; a quality outside 1-6
// leaves a byte of steps as it was.
uint8_t streamQuality(uint8_t current, int quality)
{
    if (!(current & 0x80)) return static_cast<uint8_t>(quality & 0x7f);
    return quality >= 1 && quality <= 6 ? static_cast<uint8_t>(0x80 | kQualitySteps[quality - 1]) : current;
}
// 0 (no change) for a step that is not in the table.
int streamQualityOf(uint8_t value)
{
    return value & 0x80 ? qualityOfStep(value & 0x7f) : value & 0x7f;
}

// One frame every n seconds for a rate below 1: stored as -n, at most 128.
int8_t snapRateByte(float rate)
{
    if (rate > 0 && rate < 1) {
        const double period = 1.0 / rate + 0.5;
        return static_cast<int8_t>(period >= 128 ? -128 : -static_cast<int>(period));
    }
    if (rate >= 1) return static_cast<int8_t>(rate >= 127 ? 127 : static_cast<int>(rate));
    return 0;
}
float snapRateOf(int8_t value) { return value >= 0 ? value : 1.0f / -static_cast<float>(value); }

void videoToRecord(const tagNET_ENCODE_VIDEO_INFO& info, int standard, NEW_CAPTURE_STREAM& stream,
                   NEW_CONFIG_CAPTURE& record)
{
    stream.byAVEnable = info.bVideoEnable == 1 ? static_cast<uint8_t>(stream.byAVEnable | 0x01)
                                               : static_cast<uint8_t>(stream.byAVEnable & 0x02);
    record.byCompression = static_cast<uint8_t>(info.emCompression);
    int code = stream.byImageSize;
    Video_WHTo_ImageSize(code, standard, info.nWidth, info.nHeight);
    stream.byImageSize = static_cast<uint8_t>(code);
    stream.byBitRateControl = static_cast<uint8_t>(info.emBitRateControl);
    stream.wBitRate = static_cast<uint16_t>(info.nBitRate < 0 ? 0 : info.nBitRate > 0xffff ? 0xffff : info.nBitRate);
    stream.byFrameRate = byteOf(convertcopy::cutToInt(info.fFrameRate), 0, 255);
    stream.byIFrameInterval = byteOf(info.nIFrameInterval, 0, 255);
    stream.byQuality = streamQuality(stream.byQuality, info.emImageQuality);
}

void videoFromRecord(const NEW_CAPTURE_STREAM& stream, const NEW_CONFIG_CAPTURE& record, int standard,
                     tagNET_ENCODE_VIDEO_INFO& info)
{
    info.bVideoEnable = stream.byAVEnable & 0x01;
    info.emCompression = record.byCompression;
    Video_ImageSize_ToWH(stream.byImageSize, standard, info.nWidth, info.nHeight);
    info.emBitRateControl = stream.byBitRateControl;
    info.nBitRate = stream.wBitRate;
    info.fFrameRate = stream.byFrameRate;
    info.nIFrameInterval = stream.byIFrameInterval;
    if (const int quality = streamQualityOf(stream.byQuality)) info.emImageQuality = quality;
}

void snapToRecord(const tagNET_ENCODE_SNAP_INFO& info, int standard, NEW_CAPTURE_SNAP& snap, NEW_CONFIG_CAPTURE& record)
{
    record.byCompression = static_cast<uint8_t>(info.emCompression);
    int code = snap.byImageSize;
    Video_WHTo_ImageSize(code, standard, info.nWidth, info.nHeight);
    snap.byImageSize = static_cast<uint8_t>(code);
    snap.chFrameRate = snapRateByte(info.fFPS);
    if (info.nQuality >= 1 && info.nQuality <= 6)
        snap.byQuality = static_cast<uint8_t>((snap.byQuality & 0x80) | kQualitySteps[info.nQuality - 1]);
}

void snapFromRecord(const NEW_CAPTURE_SNAP& snap, const NEW_CONFIG_CAPTURE& record, int standard,
                    tagNET_ENCODE_SNAP_INFO& info)
{
    info.emCompression = record.byCompression;
    Video_ImageSize_ToWH(snap.byImageSize, standard, info.nWidth, info.nHeight);
    info.fFPS = snapRateOf(snap.chFrameRate);
    if (const int quality = qualityOfStep(snap.byQuality & 0x7f)) info.nQuality = quality;
}

bool formatTypeUsable(int type)
{
    if (type <= 6) return type >= 1;
    NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "emFormatType=%d is invalid", type);
    return false;
}

// A caller element through a working copy of the current version that
// starts from the element: what a conversion does not set stays.
template <class T, class Convert>
void throughCopy(void* element, Convert convert)
{
    T* caller = static_cast<T*>(element);
    T local = convertcopy::current(caller);
    convert(local);
    convertcopy::handBack(local, caller);
}
template <class T>
T copyOf(const void* element)
{
    return convertcopy::current(static_cast<const T*>(element));
}

} // namespace

bool CaptureCarries(int type)
{
    switch (type) {
    case 1000: case 1001: case 1100: case 1103: case 1104: case 1106: case 1107: return true;
    default: return false;
    }
}

bool CapturePlaces(int type, const void* element)
{
    if (type != 1106) return CaptureCarries(type);
    const int snapType = copyOf<tagNET_ENCODE_SNAP_INFO>(element).emSnapType;
    return snapType == 1 || snapType == 2;
}

bool CaptureToStruct(int type, const NEW_CONFIG_CAPTURE& record, int standard, void* element)
{
    switch (type) {
    case 1000:
        throughCopy<tagNET_OSD_CHANNEL_TITLE>(element, [&](tagNET_OSD_CHANNEL_TITLE& t) { titleFromRecord(record, false, t); });
        return true;
    case 1001:
        throughCopy<tagNET_OSD_TIME_TITLE>(element, [&](tagNET_OSD_TIME_TITLE& t) {
            titleFromRecord(record, true, t);
            t.bShowWeek = record.byTimeShowWeek & 0x01;
        });
        return true;
    case 1100:
        throughCopy<tagNET_ENCODE_VIDEO_INFO>(element, [&](tagNET_ENCODE_VIDEO_INFO& v) {
            if (v.emFormatType != 0 && formatTypeUsable(v.emFormatType))
                videoFromRecord(record.stStream[v.emFormatType - 1], record, standard, v);
        });
        return true;
    case 1103:
        throughCopy<tagNET_ENCODE_VIDEO_PROFILE_INFO>(element, [&](tagNET_ENCODE_VIDEO_PROFILE_INFO& p) {
            if (p.emFormatType != 0) p.emProfile = record.byProfile >= 1 && record.byProfile <= 4 ? record.byProfile : 0;
        });
        return true;
    case 1104:
        throughCopy<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>(element, [&](tagNET_ENCODE_AUDIO_COMPRESSION_INFO& a) {
            if (a.emFormatType == 0) return;
            if (a.emFormatType >= 1 && a.emFormatType <= 6)
                a.bAudioEnable = (record.stStream[a.emFormatType - 1].byAVEnable >> 1) & 0x01;
            a.emCompression = record.byAudioCompression + 1;
        });
        return true;
    case 1106: {
        const auto snap = copyOf<tagNET_ENCODE_SNAP_INFO>(element);
        if (snap.emSnapType != 1 && snap.emSnapType != 2) return false;
        throughCopy<tagNET_ENCODE_SNAP_INFO>(element, [&](tagNET_ENCODE_SNAP_INFO& s) {
            snapFromRecord(record.stSnap[s.emSnapType - 1], record, standard, s);
        });
        return true;
    }
    case 1107:
        throughCopy<tagNET_ENCODE_SNAP_TIME_INFO>(element, [&](tagNET_ENCODE_SNAP_TIME_INFO& t) {
            t.shTimingShort = record.wSnapTiming;
            t.byTimingByte = record.bySnapTiming;
            t.dwTimingWord = record.dwSnapTiming;
        });
        return true;
    default: return false;
    }
}

bool StructToCapture(int type, const void* element, int standard, NEW_CONFIG_CAPTURE& record)
{
    switch (type) {
    case 1000: titleToRecord(copyOf<tagNET_OSD_CHANNEL_TITLE>(element), record, false); return true;
    case 1001: {
        const auto title = copyOf<tagNET_OSD_TIME_TITLE>(element);
        titleToRecord(title, record, true);
        record.byTimeShowWeek = static_cast<uint8_t>((record.byTimeShowWeek & ~0x01) | (title.bShowWeek ? 1 : 0));
        return true;
    }
    case 1100: {
        const auto video = copyOf<tagNET_ENCODE_VIDEO_INFO>(element);
        if (video.emFormatType != 0 && formatTypeUsable(video.emFormatType))
            videoToRecord(video, standard, record.stStream[video.emFormatType - 1], record);
        return true;
    }
    case 1103: {
        const auto profile = copyOf<tagNET_ENCODE_VIDEO_PROFILE_INFO>(element);
        if (profile.emFormatType != 0)
            record.byProfile = profile.emProfile >= 1 && profile.emProfile <= 4 ? static_cast<uint8_t>(profile.emProfile) : 0;
        return true;
    }
    case 1104: {
        const auto audio = copyOf<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>(element);
        if (audio.emFormatType == 0) return true;
        if (audio.emCompression >= 1 && audio.emCompression <= 5)
            record.byAudioCompression = static_cast<uint8_t>(audio.emCompression - 1);
        else
            NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "The comperssion type is unknown.");
        if (audio.emFormatType >= 1 && audio.emFormatType <= 6) {
            uint8_t& flags = record.stStream[audio.emFormatType - 1].byAVEnable;
            flags = audio.bAudioEnable == 1 ? static_cast<uint8_t>(flags | 0x02) : static_cast<uint8_t>(flags & 0x01);
        }
        return true;
    }
    case 1106: {
        const auto snap = copyOf<tagNET_ENCODE_SNAP_INFO>(element);
        if (snap.emSnapType != 1 && snap.emSnapType != 2) return false;
        snapToRecord(snap, standard, record.stSnap[snap.emSnapType - 1], record);
        return true;
    }
    case 1107: {
        const auto timing = copyOf<tagNET_ENCODE_SNAP_TIME_INFO>(element);
        record.wSnapTiming = timing.shTimingShort;
        record.bySnapTiming = timing.byTimingByte;
        record.dwSnapTiming = timing.dwTimingWord;
        return true;
    }
    default: return false;
    }
}

void SnapSwitchToStruct(const NEW_CONFIG_SNAP_SWITCH& record, tagNET_ENCODE_SNAP_INFO* element)
{
    auto local = convertcopy::fresh<tagNET_ENCODE_SNAP_INFO>();
    local.emSnapType = convertcopy::current(element).emSnapType;
    local.bSnapEnable = static_cast<int>(record.dwSnapEnable);
    convertcopy::handBack(local, element);
}

void StructToSnapSwitch(const tagNET_ENCODE_SNAP_INFO* element, NEW_CONFIG_SNAP_SWITCH& record)
{
    record.dwSnapEnable = convertcopy::current(element).bSnapEnable != 0 ? 1 : 0;
}

void VideoOsdToStruct(const tagCONFIG_VIDEOOSD& record, tagNET_OSD_CUSTOM_TITLE* element)
{
    if (!element) return;
    auto local = std::make_unique<tagNET_OSD_CUSTOM_TITLE>();
    *local = convertcopy::fresh<tagNET_OSD_CUSTOM_TITLE>();
    local->emOsdBlendType = convertcopy::current(element).emOsdBlendType;
    local->nCustomTitleNum = kMaxCustomTitles;
    for (int i = 0; i < kMaxCustomTitles; ++i) {
        const CONFIG_OSD_TITLE& block = record.stTitle[i];
        tagNET_CUSTOM_TITLE_INFO& title = local->stuCustomTitle[i];
        title.bEncodeBlend = local->emOsdBlendType == 6 ? block.bPreviewBlend
                             : local->emOsdBlendType == 1 ? block.bEncodeBlend : 0;
        title.stuFrontColor = unpackColor(block.stFrontColor);
        title.stuBackColor = unpackColor(block.stBackColor);
        title.stuRect = {block.nRect[0], block.nRect[1], block.nRect[2], block.nRect[3]};
        // The device's text is read within its own field, terminated or not.
        ConvertUtf8ToAnsi(block.szText, static_cast<int>(strnlen(block.szText, sizeof block.szText)), title.szText,
                          sizeof title.szText);
    }
    convertcopy::handBack(*local, element);
}

void StructToVideoOsd(const tagNET_OSD_CUSTOM_TITLE* element, tagCONFIG_VIDEOOSD& record)
{
    if (!element) return;
    auto local = std::make_unique<tagNET_OSD_CUSTOM_TITLE>(convertcopy::current(element));
    for (int i = 0; i < kMaxCustomTitles; ++i) {
        const tagNET_CUSTOM_TITLE_INFO& title = local->stuCustomTitle[i];
        CONFIG_OSD_TITLE& block = record.stTitle[i];
        if (local->emOsdBlendType == 6) block.bPreviewBlend = title.bEncodeBlend;
        if (local->emOsdBlendType == 1) block.bEncodeBlend = title.bEncodeBlend;
        packColor(title.stuFrontColor, block.stFrontColor);
        packColor(title.stuBackColor, block.stBackColor);
        block.nRect[0] = title.stuRect.nLeft;
        block.nRect[1] = title.stuRect.nTop;
        block.nRect[2] = title.stuRect.nRight;
        block.nRect[3] = title.stuRect.nBottom;
        memset(block.szText, 0, sizeof block.szText);
        ConvertAnsiToUtf8(title.szText, static_cast<int>(strnlen(title.szText, sizeof title.szText)), block.szText,
                          sizeof block.szText);
    }
}
