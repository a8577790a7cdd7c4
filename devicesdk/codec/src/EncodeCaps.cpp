#include "codec/EncodeCaps.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "ConfigText.h"
#include "Utils/Utils_StrParser.h"
#include "codec/CodecFrame.h"
#include "codec/EncodeConfig.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::replyCaps;
using configtext::succeed;

namespace {

unsigned int lengthOf(const Value& list, unsigned int capacity)
{
    return std::min(list.isArray() ? list.size() : 0u, capacity);
}

const Value& at(const Value& list, unsigned int i)
{
    return list.subscript(static_cast<int>(i));
}

// The capability replies whose "result" must be a JSON boolean; `mustBeTrue`
// also asks for its value. The caps are under "params"."caps".
bool readCaps(const char* json, Value& root, bool mustBeTrue)
{
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return false;
    const Value& result = CheckedJson::Member(root, "result");
    return result.isBool() && (!mustBeTrue || CheckedJson::BoolOr(result));
}

// The words of a ":"-joined list as numbers; false for an empty text, which
// the splitter refuses.
bool numbersOf(const Value& value, std::vector<long>& numbers)
{
    CStrParse words;
    words.setSpliter(":");
    if (!words.Parse(CheckedJson::StringOrBoolText(value))) return false;
    for (size_t i = 0; i < words.Size(); ++i) numbers.push_back(words.getValue(static_cast<int>(i)));
    return true;
}

// Snapshot lists: `count` = min(words, N), entries in order.
template <size_t N>
void fillList(const std::vector<long>& numbers, int& count, int (&list)[N])
{
    count = static_cast<int>(std::min(numbers.size(), N));
    for (int i = 0; i < count; ++i) list[i] = static_cast<int>(numbers[i]);
}

uint32_t maskOf(const std::vector<long>& numbers)
{
    uint32_t mask = 0;
    for (long v : numbers) mask |= 1u << (v & 31);
    return mask;
}

void readDsp(const Value& dsp, tagCFG_DSP_ENCODE_CAPS& caps)
{
    const auto word = [&dsp](const char* name, uint32_t& field) {
        if (CheckedJson::Has(dsp, name)) field = CheckedJson::UIntOr(CheckedJson::Member(dsp, name));
    };
    word("VideoStandardMask", caps.dwVideoStandardMask);
    word("ImageSizeMask", caps.dwImageSizeMask);
    word("EncodeModeMask", caps.dwEncodeModeMask);
    word("StreamCap", caps.dwStreamCap);
    word("MaxEncodePower", caps.dwMaxEncodePower);
    if (CheckedJson::Has(dsp, "MaxSupportChannel"))
        caps.wMaxSupportChannel = static_cast<unsigned short>(CheckedJson::UIntOr(CheckedJson::Member(dsp, "MaxSupportChannel")));
    if (CheckedJson::Has(dsp, "ChannelMaxSetSync"))
        caps.wChannelMaxSetSync = static_cast<unsigned short>(CheckedJson::UIntOr(CheckedJson::Member(dsp, "ChannelMaxSetSync")));
    if (CheckedJson::Has(dsp, "EncodeCap")) caps.bEncodeCap = jsonread::truthy(CheckedJson::Member(dsp, "EncodeCap")) ? 1 : 0;
    if (CheckedJson::Has(dsp, "ResolutionNum"))
        caps.byResolutionNum = static_cast<unsigned char>(CheckedJson::IntOr(CheckedJson::Member(dsp, "ResolutionNum")));
    if (CheckedJson::Has(dsp, "ResolutionNum_1"))
        caps.byResolutionNum_1 = static_cast<unsigned char>(CheckedJson::IntOr(CheckedJson::Member(dsp, "ResolutionNum_1")));

    const Value& assi = CheckedJson::Member(dsp, "ImageSizeMask_Assi");
    for (unsigned int i = 0; i < lengthOf(assi, 32); ++i) caps.dwImageSizeMask_Assi[i] = CheckedJson::UIntOr(at(assi, i));
    const auto bytes = [](const Value& list, unsigned int count, unsigned char* out) {
        for (unsigned int i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(CheckedJson::IntOr(at(list, i)));
    };
    const Value& frames = CheckedJson::Member(dsp, "MaxFrameOfImageSize");
    bytes(frames, lengthOf(frames, 256), caps.bMaxFrameOfImageSize);
    // All 256 places: those past the array's end read as 0.
    if (CheckedJson::Has(dsp, "Resolution")) bytes(CheckedJson::Member(dsp, "Resolution"), 256, caps.byResolution);
    if (CheckedJson::Has(dsp, "Resolution_1")) bytes(CheckedJson::Member(dsp, "Resolution_1"), 256, caps.byResolution_1);

    memset(caps.bImageSize, 255, sizeof caps.bImageSize);
    memset(caps.bImageSize_Assi, 255, sizeof caps.bImageSize_Assi);
    const Value& sizes = CheckedJson::Member(dsp, "ImageSize");
    if (!sizes.isNull()) {
        bytes(sizes, lengthOf(sizes, 256), caps.bImageSize);
        const Value& rows = CheckedJson::Member(dsp, "ImageSize_Assi");
        for (unsigned int r = 0; r < lengthOf(rows, 256); ++r)
            bytes(at(rows, r), lengthOf(at(rows, r), 256), caps.bImageSize_Assi[r]);
        return;
    }
    // No size lists: derive them from the masks, one row per main size bit.
    int k = 0;
    for (int b = 0; b < 32; ++b) {
        if (!(caps.dwImageSizeMask & (1u << b))) continue;
        int s = 0;
        for (int bit = 0; bit < 32; ++bit)
            if (caps.dwImageSizeMask_Assi[b] & (1u << bit)) caps.bImageSize_Assi[k][s++] = static_cast<unsigned char>(bit);
        caps.bImageSize[k++] = static_cast<unsigned char>(b);
    }
}

// The entries of a 255-terminated list, at most 256.
Value terminated(const unsigned char* list)
{
    Value out(DuzADE::Json::arrayValue);
    for (int i = 0; i < 256 && list[i] != 255; ++i) out.append(list[i]);
    return out;
}

void writeDsp(const tagCFG_DSP_ENCODE_CAPS& caps, Value& dsp)
{
    dsp["ChannelMaxSetSync"] = caps.wChannelMaxSetSync;
    dsp["EncodeCap"] = caps.bEncodeCap;
    dsp["MaxSupportChannel"] = caps.wMaxSupportChannel;
    dsp["ResolutionNum"] = caps.byResolutionNum;
    dsp["ResolutionNum_1"] = caps.byResolutionNum_1;
    dsp["EncodeModeMask"] = caps.dwEncodeModeMask;
    dsp["ImageSizeMask"] = caps.dwImageSizeMask;
    dsp["VideoStandardMask"] = caps.dwVideoStandardMask;
    dsp["StreamCap"] = caps.dwStreamCap;
    dsp["MaxEncodePower"] = caps.dwMaxEncodePower;
    for (int i = 0; i < 32; ++i) dsp["ImageSizeMask_Assi"][i] = caps.dwImageSizeMask_Assi[i];
    for (int i = 0; i < 256; ++i) {
        dsp["MaxFrameOfImageSize"][i] = caps.bMaxFrameOfImageSize[i];
        dsp["Resolution"][i] = caps.byResolution[i];
        dsp["Resolution_1"][i] = caps.byResolution_1[i];
    }
    const Value sizes = terminated(caps.bImageSize);
    if (sizes.size() == 0) return;
    dsp["ImageSize"] = sizes;
    for (unsigned int r = 0; r < sizes.size(); ++r) dsp["ImageSize_Assi"][r] = terminated(caps.bImageSize_Assi[r]);
}

bool boolAt(const Value& group, const char* name)
{
    return jsonread::truthy(CheckedJson::Member(group, name));
}

} // namespace

int EncodeCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_ENCODE_CAPS)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& c = replyCaps(root);
    tagCFG_ENCODE_CAPS local{};
    const Value& devices = CheckedJson::Member(c, "VideoEncodeDevices");
    local.nEncodeDeviceNum = static_cast<int>(lengthOf(devices, 256));
    for (int i = 0; i < local.nEncodeDeviceNum; ++i) {
        const Value& device = at(devices, static_cast<unsigned int>(i));
        local.stuEncodeDevices[i].nMaxCIFPFrameSize = CheckedJson::IntOr(CheckedJson::Member(device, "MaxCIFPFrameSize"));
        local.stuEncodeDevices[i].nMinCIFPFrameSize = CheckedJson::IntOr(CheckedJson::Member(device, "MinCIFPFrameSize"));
    }
    const Value& mode = CheckedJson::Member(c, "PreviewMode");
    if (mode.isString()) local.emPreviewMode = PreviewModeStrToEm(CheckedJson::TextOr(mode).c_str());
    const Value& splits = CheckedJson::Member(c, "PreviewSplitNumList");
    if (splits.isArray()) {
        local.nSplitNumCount = static_cast<int>(lengthOf(splits, 8));
        for (int i = 0; i < local.nSplitNumCount; ++i) local.nSplitNum[i] = CheckedJson::IntOr(at(splits, static_cast<unsigned int>(i)));
    } else {
        local.nSplitNumCount = 1;
        local.nSplitNum[0] = -1;
    }
    memcpy(out, &local, sizeof local);
    return succeed(retLen, sizeof local) ? 1 : 0;
}

int Encode_SnapCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_SNAP_CAPS)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    const Value& snap = CheckedJson::Member(root, "SnapInfo");
    tagCFG_SNAP_CAPS local{};
    if (CheckedJson::Has(snap, "Chn")) local.nChannelID = CheckedJson::IntOr(CheckedJson::Member(snap, "Chn")) - 1;
    const char* const order[] = {"Size", "FPS", "Mode", "Format", "Quality"};
    for (const char* name : order) {
        if (!CheckedJson::Has(snap, name)) continue;
        std::vector<long> numbers;
        if (!numbersOf(CheckedJson::Member(snap, name), numbers)) return 0;
        if (name == order[0]) fillList(numbers, local.nSizeNum, local.nSizes);
        if (name == order[1]) fillList(numbers, local.nFpsNum, local.nFps);
        if (name == order[2]) local.dwModeMask |= maskOf(numbers);
        if (name == order[3]) local.dwFormatMask |= maskOf(numbers);
        if (name == order[4]) fillList(numbers, local.nQualityNum, local.nQualities);
    }
    memcpy(out, &local, sizeof local);
    return succeed(retLen, sizeof local) ? 1 : 0;
}

int Encode_SnapCap_Packet(const void*, unsigned int, char*, unsigned int)
{
    return 0;
}

int Comm_HdvrDsp_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_DSP_ENCODE_CAPS)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    // 66 KiB: assembled on the heap.
    std::unique_ptr<tagCFG_DSP_ENCODE_CAPS> local(new (std::nothrow) tagCFG_DSP_ENCODE_CAPS());
    if (!local) return 0;
    readDsp(CheckedJson::Member(root, "DspEncodeCap"), *local);
    memcpy(out, local.get(), sizeof *local);
    return succeed(retLen, sizeof *local) ? 1 : 0;
}

int Comm_HdvrDsp_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_DSP_ENCODE_CAPS)) return 0;
    memset(out, 0, outSize);
    Value root;
    writeDsp(*static_cast<const tagCFG_DSP_ENCODE_CAPS*>(in), root["DspEncodeCap"]);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int AdaptEncode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_ENCODE_NAA_CAPS)) return 0;
    if (retLen) *retLen = 0;
    Value root;
    if (!readCaps(json, root, false)) return 0;
    const Value& c = replyCaps(root);
    tagCFG_ENCODE_NAA_CAPS& naa = *static_cast<tagCFG_ENCODE_NAA_CAPS*>(out);
    naa.stuMainStream[0].nIPSmooth = CheckedJson::IntOr(at(CheckedJson::Member(c, "MainIPSmooth"), 0));
    const Value& adapt = CheckedJson::Member(c, "ExtraAdapt");
    for (unsigned int i = 0; i < lengthOf(adapt, 4); ++i) {
        naa.stuExtraStream[i].nAdapt = CheckedJson::IntOr(at(adapt, i));
        naa.stuExtraStream[i].nIPSmooth = CheckedJson::IntOr(at(CheckedJson::Member(c, "ExtraIPSmooth"), i));
    }
    return succeed(retLen, sizeof naa) ? 1 : 0;
}

int MediaCrop_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_ENCODE_CROP_CAPS)) return 0;
    if (retLen) *retLen = 0;
    tagCFG_ENCODE_CROP_CAPS& crop = *static_cast<tagCFG_ENCODE_CROP_CAPS*>(out);
    crop = tagCFG_ENCODE_CROP_CAPS{};
    Value root;
    if (!readCaps(json, root, true)) return 0;
    const Value& c = replyCaps(root);
    const Value& extra1 = CheckedJson::Member(CheckedJson::Member(c, "Extra1"), "Support");
    const Value& extra2 = CheckedJson::Member(CheckedJson::Member(c, "Extra2"), "Support");
    if (!extra1.isNull()) crop.nExtra1Support = CheckedJson::IntOr(extra1);
    if (!extra2.isNull()) crop.nExtra2Support = CheckedJson::IntOr(extra2);
    return succeed(retLen, sizeof crop) ? 1 : 0;
}

int OsdManagerGetCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_OSD_MANAGER_CAPS)) return 0;
    if (retLen) *retLen = 0;
    tagCFG_OSD_MANAGER_CAPS& osd = *static_cast<tagCFG_OSD_MANAGER_CAPS*>(out);
    osd = tagCFG_OSD_MANAGER_CAPS{};
    Value root;
    if (!readCaps(json, root, false)) return 0;
    const Value& c = replyCaps(root);
    // Members read as 0 inside an absent group, so a group's presence needs no test.
    const Value& abnormal = CheckedJson::Member(c, "OSDSysAbnormal");
    osd.bLineSpacing = boolAt(CheckedJson::Member(c, "OSDLineSpacing"), "Support");
    osd.bSysAbnormal = boolAt(abnormal, "Support");
    osd.bNetAbort = boolAt(abnormal, "NetAbort");
    osd.bIPConflict = boolAt(abnormal, "IPConflict");
    osd.bVoltageStatus = boolAt(abnormal, "VoltageStatus");
    osd.bSDHotPlug = boolAt(abnormal, "SDHotPlug");
    osd.bSDLowSpace = boolAt(abnormal, "SDLowSpace");
    osd.bSDFailure = boolAt(abnormal, "SDFailure");
    osd.bDestroy = boolAt(abnormal, "Destroy");
    osd.bOutputPowerOvercurrent = boolAt(CheckedJson::Member(abnormal, "OutputPowerStatus"), "Overcurrent");
    osd.bPtzTaskName = boolAt(CheckedJson::Member(c, "OSDPtzTaskName"), "Support");
    const Value& picture = CheckedJson::Member(c, "OSDPicture");
    osd.nPictureMaxSize = CheckedJson::IntOr(CheckedJson::Member(picture, "MaxSize"));
    osd.nPictureMaxWidth = CheckedJson::IntOr(CheckedJson::Member(picture, "MaxWidth"));
    osd.nPictureMaxHeight = CheckedJson::IntOr(CheckedJson::Member(picture, "MaxHeight"));
    return succeed(retLen, sizeof osd) ? 1 : 0;
}

int OsdCustomGetCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_OSD_CUSTOM_CAPS)) return 0;
    if (retLen) *retLen = 0;
    tagCFG_OSD_CUSTOM_CAPS& custom = *static_cast<tagCFG_OSD_CUSTOM_CAPS*>(out);
    custom = tagCFG_OSD_CUSTOM_CAPS{};
    Value root;
    if (!readCaps(json, root, false)) return 0;
    const Value& geography = CheckedJson::Member(replyCaps(root), "Geography");
    const Value& support = CheckedJson::Member(geography, "Support");
    const Value& titleLine = CheckedJson::Member(geography, "TitleLine");
    if (!support.isNull()) {
        custom.abGeographySupport = 1;
        custom.bGeographySupport = jsonread::truthy(support) ? 1 : 0;
    }
    if (!titleLine.isNull()) {
        custom.abTitleLine = 1;
        custom.nTitleLine = CheckedJson::IntOr(titleLine);
    }
    return succeed(retLen, sizeof custom) ? 1 : 0;
}
