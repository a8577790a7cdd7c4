// Device texts the typed configurations read: a table read's and a write's
// reply, every table mapping in both forms and directions over the
// table it names (caller elements of varying sizes), the shared video-input
// converters and the network-resource statistics reply.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "JsonMapping.h"
#include "TableReply.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AccessControlSdk.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonValueTables.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInValues.h"
#include "rpc/NetAppRequests.h"

namespace {

// Elements that carry arrays of their own get real ones (`nMaxNum` or
// `nMaxListNum` entries); their strides stay the structure's own size.
struct CallerArrays {
    // Both arrays must outlive the conversions and must not be resized after `prepare`, which
    // hands out raw pointers into them.
    std::vector<tagNET_CALIBRATE_MATRIX_ELEMENT_EX> matrices = std::vector<tagNET_CALIBRATE_MATRIX_ELEMENT_EX>(4);
    std::vector<tagNET_AP_FILTER_ENTRY> filters = std::vector<tagNET_AP_FILTER_ENTRY>(3 * 2 * 4);

    // Replaces the pointers in an element of the two types that need it and returns whether it
    // did. It writes at the structure's own offsets, so the element must have the full structure
    // size.
    bool prepare(uint32_t type, char* element)
    {
        if (type == NET_EM_CFG_CALIBRATE_MATRIX) {
            auto& info = *reinterpret_cast<tagNET_MULTI_SENSOR_INFO*>(element);
            info.pstuMatrixElement = matrices.data();
            info.nMaxNum = static_cast<int>(matrices.size());
            return true;
        }
        if (type != NET_EM_CFG_NETAPP_ACCESSPOINT) return false;
        auto& info = *reinterpret_cast<tagNET_NETAPP_ACCESSPOINT*>(element);
        for (int i = 0; i < 3; ++i)
            for (int w = 0; w < 2; ++w) {
                // Each pattern gets its own run of four entries: i = 2, w = 1 starts at (2 * 2 +
                // 1) * 4 = 20 and ends at 23, the last of the 24.
                info.stuAccessPoint[i].stuWorkPattern[w].pstuFilterList = &filters[static_cast<size_t>(i * 2 + w) * 4];
                info.stuAccessPoint[i].stuWorkPattern[w].nMaxListNum = 4;
            }
        return true;
    }
};

// Runs each mapping four times, reading and writing for channels 0 and -1. A `stride` of 0 means
// the mapping's own structure size.
void convertEveryMapping(const DuzADE::Json::Value& root, uint32_t stride)
{
    size_t lists = 0;
    const JsonMappingList* all = allJsonMappings(&lists);
    CallerArrays arrays;
    for (size_t l = 0; l < lists; ++l)
        for (size_t i = 0; i < all[l].count; ++i) {
            const JsonMapping& mapping = all[l].rows[i];
            const bool ownArrays =
                mapping.type == NET_EM_CFG_CALIBRATE_MATRIX || mapping.type == NET_EM_CFG_NETAPP_ACCESSPOINT;
            // Types with arrays of their own ignore the chosen stride, since `prepare` would write
            // past a shorter element.
            const uint32_t size = stride && !ownArrays ? stride : static_cast<uint32_t>(mapping.size);
            const unsigned int count = 3;
            for (int channel : {0, -1})
                for (bool set : {false, true}) {
                    // Exactly `count` elements: a conversion past them is an overflow.
                    std::vector<char> elements(static_cast<size_t>(size) * count, 1);
                    for (unsigned int e = 0; e < count; ++e) {
                        // Copied bytewise because an odd stride leaves later elements unaligned.
                        // The size must follow the fill with 1, which would otherwise remain as
                        // the element's size.
                        memcpy(&elements[e * size], &size, sizeof size);
                        arrays.prepare(mapping.type, &elements[e * size]);
                    }
                    // A fresh copy for every run, so that what one write changes does not reach
                    // the next conversion.
                    DuzADE::Json::Value table = root;
                    const unsigned int entries = table.isArray() ? table.size() : 0;
                    convertJsonTable(mapping, table, channel, entries, elements.data(), size, count, set);
                    DuzADE::Json::WriteText(table);
                }
        }
}

// Reads the shared values from the root, then writes them back into a copy.
void convertValues(const DuzADE::Json::Value& root)
{
    tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO exposure{};
    tagNET_VIDEOIN_BACKLIGHT_INFO backlight{};
    tagNET_VIDEOIN_WHITEBALANCE_INFO balance{};
    tagNET_VIDEOIN_STABLE_INFO stable{};
    get_exposure_normal_value(root, exposure);
    get_backlight_value(root, backlight);
    get_white_balance_value(root, balance);
    get_videoin_stable_value(root, stable);
    DuzADE::Json::Value copy = root;
    // The setters assign named members, which suits an object or a null value that can become one;
    // arrays, numbers and texts are only read.
    if (copy.isObject() || copy.isNull()) {
        set_exposure_normal_value(copy, exposure);
        set_backlight_value(copy, backlight);
        set_white_balance_value(copy, balance);
        set_videoin_stable_value(copy, stable);
    }
    tagQX_TSECT section{};
    // The root may itself be a time-section text, so this runs for every kind of value; packing
    // follows only a complete parse.
    if (TimeSection::parse(root, section)) TimeSection::pack(copy, section);
}

} // namespace

// The first byte steers everything and the rest is the device's text, which each reader gets
// whether or not it is valid JSON; only the mappings and shared values need a parsed root.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // A first byte of 6 gives a stride of 10. A multiple of 4 gives 0, which also means that both
    // flags taken from bits 0 and 1 below are off.
    const uint32_t stride = data[0] % 4 == 0 ? 0 : 4 + data[0] % 300;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // `takeTableReply` gets a writable, terminated copy whose size includes the terminator, so
    // `text` stays unchanged for the readers after it.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    int count = -1;
    takeTableReply(buffer.data(), buffer.size(), &count, (data[0] & 1) != 0);
    int restart = 0;
    writeReplyOutcome(text.data(), text.size(), (data[0] & 2) ? -1 : 0, &restart);

    StringToAudioInSourceType(text.c_str());
    DuzADE::Json::Value root;
    if (DuzADE::Json::ReadText(text.data(), text.size(), root)) {
        convertEveryMapping(root, stride);
        convertValues(root);
    }

    CReqNetAppGetNetResourceStat request;
    tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT out{};
    out.dwSize = sizeof out;
    // The output record, with its size already set, has to be attached before `Deserialize` is
    // called.
    request.SetRequestInfo(tagReqPublicParam{}, &out);
    request.Deserialize(text.data(), static_cast<int>(text.size()));
    return 0;
}
