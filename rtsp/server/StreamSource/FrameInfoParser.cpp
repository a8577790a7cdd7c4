#include "StreamApp/FrameInfoParser.h"

#include <cstring>
#include <initializer_list>

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpParser.h"

#define FIP_LOG(...)                                                                                         \
    ::Velkor::StreamRuv::CPrintLog::instance()->log("StreamSource/FrameInfoParser", __LINE__, "StreamApp@413073", \
                                                    ::Velkor::StreamRuv::SRLOG_ERR, __VA_ARGS__)

namespace Velkor {
namespace StreamApp {

namespace {

int extensionLength(const unsigned char* frame)
{
    return frame[22];
}

bool startCode3(const unsigned char* p)
{
    return p[0] == 0 && p[1] == 0 && p[2] == 1;
}

// The length of a fixed-size skipped extension, 0 for other types.
int fixedSkip(unsigned char type)
{
    switch (type) {
    case 0x83: return 4;
    case 0x88: case 0x8A: case 0x91: case 0x92: case 0x93: case 0x95: case 0x9A: case 0x9B: return 8;
    default: return 0;
    }
}

// Where a parameter set of one unit type is kept.
struct UnitSlot {
    int type;
    const unsigned char** unit;
    int* length;
};

// Keeps the unit that ends here in the slot of its type, if it has one.
void keepUnit(const unsigned char* unit, const unsigned char* end, int type, std::initializer_list<UnitSlot> slots)
{
    if (unit == nullptr)
        return;
    for (const UnitSlot& slot : slots)
        if (slot.type == type) {
            *slot.unit = unit;
            *slot.length = static_cast<int>(end - unit);
        }
}

} // namespace

int check_valid_frame(const unsigned char* frame, int len)
{
    if (frame == nullptr) {
        FIP_LOG("invalid param!\n");
        return -1;
    }
    if (len < kFrameHeaderLength || len < kFrameHeaderLength + extensionLength(frame)) {
        FIP_LOG("len is to short!,len=%d, frame_head->ext_data_len=%d \n", len,
                len >= kFrameHeaderLength ? extensionLength(frame) : -1);
        return -1;
    }
    if (std::memcmp(frame, "QXAV", 4) != 0) {
        FIP_LOG("invalid qxav tag \n");
        return -1;
    }
    return 0;
}

int CFrameInfoParser::get_video_encode_type(QXVideoInfo& info)
{
    if (info.encodeType == 3)
        info.encodeType = 1;
    else if (info.encodeType == 4 || info.encodeType == 8)
        info.encodeType = 2;
    return 0;
}

int CFrameInfoParser::parseVideoInfo(const unsigned char* frame, int len, QXVideoInfo& info)
{
    if (check_valid_frame(frame, len) != 0)
        return -1;
    const unsigned char type = frame[4];
    if (type != 0xFB && type != 0xFC && type != 0xFD && type != 0xFE) {
        FIP_LOG("parseVideoInfo not supported frame type:%d \n", type);
        return -1;
    }
    const int end = extensionLength(frame);
    const unsigned char* ext = frame + kFrameHeaderLength;
    int count = 0;
    for (int pos = 0; pos < end;) {
        const unsigned char* e = ext + pos;
        const int room = len - (kFrameHeaderLength + pos); // bytes of the frame from this extension on
        const unsigned char t = e[0];
        const int need = t == 0x82 ? 8 : 4;
        if ((t == 0x80 || t == 0x81 || t == 0x82 || t == 0x84) && room < need) {
            FIP_LOG("parseVideoInfo error len:%d\n", len);
            return -1;
        }
        int step;
        if (t == 0x80) {
            info.width = e[2] * 8;
            info.height = e[3] * 8;
            ++count;
            step = 4;
        } else if (t == 0x81) {
            info.formatByte = e[1];
            info.encodeType = e[2];
            info.frameRate = e[3];
            ++count;
            step = 4;
        } else if (t == 0x82) {
            info.width = e[4] | e[5] << 8;
            info.height = e[6] | e[7] << 8;
            ++count;
            step = 8;
        } else if (t == 0x84) {
            step = e[2] << 8 | e[3];
        } else if (t == 0x94) {
            info.svc = true;
            step = 4;
        } else if (t >= 0xB1 && t <= 0xB4) {
            step = room >= 2 ? e[1] : 0;
        } else if ((step = fixedSkip(t)) == 0) {
            FIP_LOG("parseVideoInfo error ext_type:0x%x\n", t);
            return -1;
        }
        // A zero length would never move on; a length past the frame would read outside it.
        if (step <= 0 || step > room) {
            FIP_LOG("parseVideoInfo error len:%d\n", len);
            return -1;
        }
        pos += step;
    }
    if (count < 2) {
        FIP_LOG("invalid count:%d\n", count);
        return -1;
    }
    get_video_encode_type(info);
    if (info.encodeType == 2 && frame[5] == 1)
        info.layered = true;
    return 0;
}

int CFrameInfoParser::parseAudioInfo(const unsigned char* frame, int len, AudioChannelInfo& info)
{
    if (check_valid_frame(frame, len) != 0)
        return -1;
    if (frame[4] != 0xF0) {
        FIP_LOG("frame type:%d is not equal 0xF0(AUDIO)\n", frame[4]);
        return -1;
    }
    info.count = 0;
    const int end = extensionLength(frame);
    const unsigned char* ext = frame + kFrameHeaderLength;
    // The step of one extension, 0 for the channel extension, -1 after logging.
    auto stepOf = [&](int pos) -> int {
        const unsigned char* e = ext + pos;
        const int room = len - (kFrameHeaderLength + pos);
        const unsigned char t = e[0];
        int step;
        switch (t) {
        case 0x96: return 0;
        case 0x80: case 0x81: step = 4; break;
        case 0x82: case 0x88: case 0x8C: case 0x95: step = 8; break;
        case 0x83: case 0x84:
            if (room < 4) {
                FIP_LOG("parseAudioInfo error len:%d\n", len);
                return -1;
            }
            step = t == 0x83 ? 4 : (e[2] << 8 | e[3]);
            break;
        default: FIP_LOG("parseAudioInfo error ext_type:0x%x\n", t); return -1;
        }
        if (step <= 0 || step > room) {
            FIP_LOG("parseAudioInfo error len:%d\n", len);
            return -1;
        }
        return step;
    };

    int channel = -1;
    int seen83 = 0;
    for (int pos = 0; pos < end && seen83 < 2;) {
        const unsigned char* e = ext + pos;
        if (e[0] == 0x96) {
            if (len - (kFrameHeaderLength + pos) < 3) {
                FIP_LOG("parseAudioInfo error len:%d\n", len);
                return -1;
            }
            info.count = e[1];
            const int c = e[2];
            if (c >= AudioChannelInfo::kMaxChannels) {
                FIP_LOG("parseAudioInfo error channel:%d\n", c);
                return -1;
            }
            info.channels[c].audioChannelNO = c;
            info.channels[c].enable = true;
            channel = c;
            break;
        }
        const int step = stepOf(pos);
        if (step < 0)
            return -1;
        seen83 += e[0] == 0x83;
        pos += step;
    }
    if (channel < 0 || info.count == 0) {
        info.count = 1;
        info.channels[0].audioChannelNO = 0;
        info.channels[0].enable = true;
        channel = 0;
    }
    if (end == 0)
        return -1;
    int used83 = 0;
    for (int pos = 0; pos < end && used83 <= 1;) {
        const unsigned char* e = ext + pos;
        if (e[0] == 0x96)
            break;
        const int step = stepOf(pos);
        if (step < 0)
            return -1;
        if (e[0] == 0x83) {
            info.channels[channel].soundChannels = e[1];
            info.channels[channel].encode_type = e[2];
            const int rate = StreamRuv::freqcode2freq(e[3]);
            if (rate <= 0) {
                FIP_LOG("invalid audio frequency!\n");
                return -1;
            }
            info.channels[channel].frequency = rate;
            ++used83;
        }
        pos += step;
    }
    return used83 >= 1 ? 0 : -1;
}

int CFrameInfoParser::getH264Specific(const unsigned char* buf, int len, H264KeyInfo& key, bool& svc)
{
    key.sps = key.pps = nullptr;
    key.spsLen = key.ppsLen = 0;
    if (len >= 0 && buf != nullptr) {
        const unsigned char* open = nullptr;
        int openType = 0;
        for (int i = 0; i <= len && (key.sps == nullptr || key.pps == nullptr); ++i) {
            const bool code = i < len - 4 && startCode3(buf + i);
            if (!code && i != len)
                continue;
            if (open != nullptr && openType == 7)
                svc = false;
            // A subset SPS stands for the SPS of a scalable stream.
            keepUnit(open, buf + i, openType == 15 && svc ? 7 : openType,
                     {{7, &key.sps, &key.spsLen}, {8, &key.pps, &key.ppsLen}});
            open = nullptr;
            if (code) {
                open = buf + i + 3;
                openType = buf[i + 3] & 0x1F;
                i += 2;
            }
        }
        if (key.sps != nullptr && key.pps != nullptr)
            return 0;
    }
    FIP_LOG("cannot find sps(%p) pps(%p) in IDR frame!\n", static_cast<const void*>(key.sps),
            static_cast<const void*>(key.pps));
    return -1;
}

int CFrameInfoParser::getH265Specific(const unsigned char* frame, int len, H265KeyInfo& key)
{
    if (frame == nullptr || len <= 0) {
        FIP_LOG("invalid input para P(%p), len(%d)\n", static_cast<const void*>(frame), len);
        return -1;
    }
    key.sps = key.pps = key.vps = nullptr;
    key.spsLen = key.ppsLen = key.vpsLen = 0;
    const int header = len >= kFrameHeaderLength ? kFrameHeaderLength + extensionLength(frame) : len;
    if (header < len) {
        const unsigned char* open = nullptr;
        int openType = -1;
        for (int i = header; i + 1 < len && (key.sps == nullptr || key.pps == nullptr || key.vps == nullptr); ++i) {
            const bool opens = i < len - 5 && startCode3(frame + i);
            const bool zeros = !opens && i < len - 3 && frame[i] == 0 && frame[i + 1] == 0 && frame[i + 2] == 0;
            if (!opens && !zeros)
                continue;
            keepUnit(open, frame + i, openType,
                     {{32, &key.vps, &key.vpsLen}, {33, &key.sps, &key.spsLen}, {34, &key.pps, &key.ppsLen}});
            open = nullptr;
            if (opens) {
                open = frame + i + 3;
                openType = (frame[i + 3] >> 1) & 0x3F;
                i += 2;
            }
        }
        if (key.sps != nullptr && key.pps != nullptr && key.vps != nullptr)
            return 0;
    }
    FIP_LOG("cannot find sps pps and vps in IDR frame!\n");
    return -1;
}

int CFrameInfoParser::getMpeg4Specific(const unsigned char* buf, int len, int& pos, unsigned int& vosLen)
{
    pos = -1;
    vosLen = 0;
    if (buf != nullptr && len >= 5)
        for (int i = 0; i < len - 4; ++i)
            if (startCode3(buf + i) && buf[i + 3] == 0xB0) {
                pos = i;
                break;
            }
    if (pos < 0) {
        FIP_LOG("cannot find vos!\n");
        return -1;
    }
    int end = len;
    for (int i = pos; i < len - 4; ++i)
        if (startCode3(buf + i) && buf[i + 3] == 0xB6) {
            end = i;
            break;
        }
    vosLen = static_cast<unsigned>(end - pos);
    if (vosLen >= 1024) {
        FIP_LOG("voslen is too large! len: %d\n", static_cast<int>(vosLen));
        return -1;
    }
    return 0;
}

int CFrameInfoParser::GetSVACSpecific(const unsigned char* buf, int len, H264KeyInfo& key)
{
    key.sps = key.pps = nullptr;
    key.spsLen = key.ppsLen = 0;
    if (len < 0 || buf == nullptr)
        return -1;
    const unsigned char* open = nullptr;
    int openType = 0;
    for (int i = 0; i <= len && (key.sps == nullptr || key.pps == nullptr); ++i) {
        const bool code = i < len - 5 && (buf[i] == 0 || buf[i] == 0x80) && buf[i + 1] == 0 && buf[i + 2] == 0 &&
                          buf[i + 3] == 1;
        if (!code && i != len)
            continue;
        keepUnit(open, buf + i, openType, {{7, &key.sps, &key.spsLen}, {8, &key.pps, &key.ppsLen}});
        open = nullptr;
        if (code) {
            open = buf + i + 4;
            openType = (buf[i + 4] >> 2) & 0x0F;
            i += 3;
        }
    }
    return key.sps != nullptr && key.pps != nullptr ? 0 : -1;
}

} // namespace StreamApp
} // namespace Velkor
