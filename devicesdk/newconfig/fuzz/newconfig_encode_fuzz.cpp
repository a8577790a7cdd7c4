// Device values the encode and OSD converters read: the text protocol's
// "Encode", JSON-RPC "Encode" entries, "VideoWidget" titles and the
// index-addressed entries, each read into and written from caller structures
// of a size the input chooses (held in exactly that many bytes), the
// resolution names, and the binary capture, snapshot-switch and OSD records
// (input bytes of any length laid over a record) read and written back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "newconfig/CaptureRecords.h"
#include "newconfig/EncodeOsdConverters.h"
#include "rpc/ImageSizes.h"
#include "newconfig/IndexConfigValues.h"

namespace {

struct Choice {
    uint32_t size;   // a small size of its own when not 0
    uint32_t shrink; // otherwise the full structure less this many bytes
    int type;        // format, snapshot or blend type
};

// A caller structure of `choice.size` bytes (at least the size member),
// its size member set and the type member, when covered, set too.
template <class T>
struct Caller {
    std::vector<unsigned char> bytes;
    explicit Caller(const Choice& choice, size_t typeOffset)
    {
        const uint32_t full = static_cast<uint32_t>(sizeof(T));
        const uint32_t size = choice.size ? choice.size : full > choice.shrink + 4 ? full - choice.shrink : 4;
        bytes.assign(size < 4 ? 4 : size, 0x5a);
        memcpy(bytes.data(), &size, 4);
        if (typeOffset + 4 <= bytes.size()) memcpy(bytes.data() + typeOffset, &choice.type, 4);
    }
    T* get() { return reinterpret_cast<T*>(bytes.data()); }
};

template <class T>
void roundTrip(const DuzADE::Json::Value& value, const Choice& choice, size_t typeOffset,
               void (*read)(const DuzADE::Json::Value&, T*), void (*write)(DuzADE::Json::Value&, const T*))
{
    Caller<T> caller(choice, typeOffset);
    read(value, caller.get());
    DuzADE::Json::Value copy = value;
    write(copy, caller.get());
    DuzADE::Json::WriteText(copy);
}

template <class T>
void readWrite(const DuzADE::Json::Value& value, void (*read)(const DuzADE::Json::Value&, T*),
               void (*write)(const T*, DuzADE::Json::Value&))
{
    T record;
    memset(&record, 0x5a, sizeof record);
    read(value, &record);
    DuzADE::Json::Value copy = value;
    write(&record, copy);
}

void convertAll(const DuzADE::Json::Value& root, const Choice& choice)
{
    roundTrip<tagNET_OSD_CHANNEL_TITLE>(root, choice, 4, GetChannelTitleFromEncode, SetChannelTitleToEncode);
    roundTrip<tagNET_ENCODE_VIDEO_INFO>(root, choice, 4, GetVideoOptFromEncode, SetVideoOptToEncode);
    roundTrip<tagNET_ENCODE_VIDEO_PACK_INFO>(root, choice, 4, GetVideoPackFromEncode, SetVideoPackToEncode);
    roundTrip<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>(root, choice, 8, GetAudioCompressionFromEncode,
                                                    SetAudioCompressionToEncode);
    roundTrip<tagNET_ENCODE_SNAP_INFO>(root, choice, 4, GetSnapInfoFromEncode, SetSnapInfoToEncode);
    roundTrip<tagNET_OSD_CHANNEL_TITLE>(root, choice, 4, GetChannelTitleCfgFromVideoWidget,
                                        SetChannelTitleCfgToVideoWidget);
    roundTrip<tagNET_OSD_TIME_TITLE>(root, choice, 4, GetTimeTitleCfgFromVideoWidget, SetTimeTitleCfgToVideoWidget);
    roundTrip<tagNET_OSD_CUSTOM_TITLE>(root, choice, 4, GetCustomTitleCfgFromVideoWidget,
                                       SetCustomTitleCfgToVideoWidget);
    roundTrip<tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN>(root, choice, 4, GetCustomTitleTextAlignFromVideoWidget,
                                                  SetCustomTitleTextAlignToVideoWidget);
    roundTrip<tagNET_OSD_COMM_INFO>(root, choice, 4, GetOsdCommInfoFromVideoWidget, SetOsdCommInfoToVideoWidget);
    roundTrip<tagNET_OSD_GPS_TITLE>(root, choice, 4, GetGPSTitleCfgFromVideoWidget, SetGPSTitleCfgToVideoWidget);

    tagNET_ENCODE_VIDEO_INFO video{};
    video.dwSize = sizeof video;
    for (int e = 0; e < 3; ++e) ParseEncodeVideoInfo(root.isArray() ? root.subscript(e) : root, video);
    DuzADE::Json::Value table = root;
    PacketEncodeVideoInfo(table, "MainFormat", choice.type % 4, video);

    readWrite<tagNET_PROTOCOLS_MANAGER>(root, GetProtocolsManagerJsonInfo, SetProtocolsManagerJsonInfo);
    readWrite<tagNET_NETAPP_LINK_LAYER_VPN>(root, GetLinkLayerVPNJsonInfo, SetLinkLayerVPNJsonInfo);
}

// A record of the device's bytes, as far as they reach.
template <class Record>
Record recordOf(const uint8_t* data, size_t size)
{
    Record record{};
    memcpy(&record, data, size < sizeof record ? size : sizeof record);
    return record;
}

template <class T>
void captureRoundTrip(int type, NEW_CONFIG_CAPTURE& record, const Choice& choice, size_t typeOffset)
{
    Caller<T> caller(choice, typeOffset);
    for (int standard : {0, 1, choice.type})
        if (CaptureToStruct(type, record, standard, caller.get())) StructToCapture(type, caller.get(), standard, record);
}

void convertRecords(const uint8_t* data, size_t size, const Choice& choice)
{
    NEW_CONFIG_CAPTURE capture = recordOf<NEW_CONFIG_CAPTURE>(data, size);
    captureRoundTrip<tagNET_OSD_CHANNEL_TITLE>(1000, capture, choice, 4);
    captureRoundTrip<tagNET_OSD_TIME_TITLE>(1001, capture, choice, 4);
    captureRoundTrip<tagNET_ENCODE_VIDEO_INFO>(1100, capture, choice, 4);
    captureRoundTrip<tagNET_ENCODE_VIDEO_PROFILE_INFO>(1103, capture, choice, 4);
    captureRoundTrip<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>(1104, capture, choice, 8);
    captureRoundTrip<tagNET_ENCODE_SNAP_INFO>(1106, capture, choice, 4);
    captureRoundTrip<tagNET_ENCODE_SNAP_TIME_INFO>(1107, capture, choice, 4);

    NEW_CONFIG_SNAP_SWITCH snapSwitch = recordOf<NEW_CONFIG_SNAP_SWITCH>(data, size);
    Caller<tagNET_ENCODE_SNAP_INFO> snap(choice, 4);
    SnapSwitchToStruct(snapSwitch, snap.get());
    StructToSnapSwitch(snap.get(), snapSwitch);

    auto osd = std::make_unique<tagCONFIG_VIDEOOSD>(recordOf<tagCONFIG_VIDEOOSD>(data, size));
    Caller<tagNET_OSD_CUSTOM_TITLE> titles(choice, 4);
    VideoOsdToStruct(*osd, titles.get());
    StructToVideoOsd(titles.get(), *osd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const Choice choice{data[0] % 2 ? data[0] % 64u : 0u, data[0] % 2 ? 0u : data[0] % 16u,
                        static_cast<int8_t>(data[1])};
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    ParseResolutionString(text.c_str());
    convertRecords(data + 2, size - 2, choice);
    DuzADE::Json::Value root;
    if (DuzADE::Json::ReadText(text.data(), text.size(), root)) convertAll(root, choice);
    return 0;
}
