// What the video-input options, binary-record and index-addressed workers
// and the access-point, calibration and plan converters read from a device:
// the first byte picks the caller's element size, the rest is either a
// table text (every combined-table type and index type in both directions)
// or, when it does not parse, a block of binary records of any length.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "WorkerConversions.h"
#include "newconfig/AccessPointReader.h"
#include "newconfig/CalibrationPlanConverters.h"
#include "newconfig/IndexConfigValues.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInBinaryRecords.h"

namespace {

const uint32_t kOptionTypes[] = {1108, 1300, 1301, 1302, 1303, 1304, 1306, 1308, 1309, 1313, 1315, 1316, 1318, 1320};
const unsigned int kElements = 3;

// `count` elements of `size` bytes each, exactly: a conversion past them is an overflow.
std::vector<char> elements(uint32_t size, unsigned int count)
{
    std::vector<char> out(static_cast<size_t>(size) * count, 1);
    for (unsigned int e = 0; e < count; ++e) memcpy(&out[e * size], &size, sizeof size);
    return out;
}

void convertTables(const DuzADE::Json::Value& root, uint32_t size)
{
    const unsigned int entries = root.isArray() ? root.size() : 1;
    for (uint32_t type : kOptionTypes)
        for (bool set : {false, true}) {
            std::vector<char> array = elements(size, kElements);
            DuzADE::Json::Value table = root;
            convertVideoInOptions(type, table, entries < kElements ? entries : kElements, array.data(), set);
        }

    std::vector<tagNET_PROTOCOLS_MANAGER> protocols(4);
    std::vector<tagNET_SCADA_DEVICEINFO_ID> ids(4);
    for (bool set : {false, true}) {
        DuzADE::Json::Value table = root;
        tagNET_PROTOCOLS_MANAGER_INFO list{sizeof list, protocols.data(), 4, 0};
        convertIndexTable(NET_EM_CFG_PROTOCOLS_MANAGER, table, entries, &list, set);
        tagNET_SCADA_DEVICEINFO_CFG scada{};
        scada.dwSize = sizeof scada;
        scada.pstuDeviceIdSets = ids.data();
        scada.nMaxDeviceIdSets = 4;
        convertIndexTable(NET_EM_CFG_SCADA_DEVICEINFO, table, entries, &scada, set);
        auto vpn = std::make_unique<tagNET_LINK_LAYER_VPN_INFO>();
        vpn->dwSize = sizeof *vpn;
        convertIndexTable(NET_EM_CFG_NETAPP_LINK_LAYER_VPN, table, entries, vpn.get(), set);
        tagNET_VSP_CHINA_TOWER tower{};
        tower.dwSize = sizeof tower;
        convertIndexTable(NET_EM_CFG_VSP_CHINA_TOWER, table, entries, &tower, set);
        DuzADE::Json::WriteText(table);
    }

    std::vector<tagNET_AP_FILTER_ENTRY> filters(4);
    auto ap = std::make_unique<tagNET_ACCESSPOINT_INFO>();
    memset(ap.get(), 0, sizeof *ap);
    for (tagNET_AP_WORKPATTERN& pattern : ap->stuWorkPattern) {
        pattern.pstuFilterList = filters.data();
        pattern.nMaxListNum = 4;
    }
    ParseAccessPointInfo(root, *ap);
    auto matrix = std::make_unique<tagNET_CALIBRATE_MATRIX_ELEMENT_EX>();
    GetCalibrateMatrixJsonInfo(root, matrix.get());
    DuzADE::Json::Value copy = root;
    SetCalibrateMatrixJsonInfo(copy, *matrix);
    auto plans = std::make_unique<tagNET_OSD_NUMBER_STATPLAN>();
    ParseStatPlanInfo(root, *plans);
    PacketStatPlanInfo(copy, *plans);
}

// Records of any length: as many whole records as the bytes hold, the
// caller's structures for all of them from a first one the data picks.
void convertRecords(std::string block, uint32_t size, unsigned int pick)
{
    const size_t cameras = block.size() / sizeof(VIDEOIN_CAMERA_RECORD);
    const size_t colours = block.size() / sizeof(VIDEOIN_COLOR_RECORD);
    for (bool set : {false, true}) {
        if (cameras > 0) {
            const int first = static_cast<int>(pick % cameras);
            const unsigned int count = static_cast<unsigned int>(cameras) - static_cast<unsigned int>(first);
            for (uint32_t type : {1302u, 1304u, 1315u}) {
                std::vector<char> array = elements(size, count);
                convertCameraRecords(type, &block[0], first, count, array.data(), set);
            }
        }
        if (colours > 0) {
            const int first = static_cast<int>(pick % colours);
            const unsigned int count = static_cast<unsigned int>(colours) - static_cast<unsigned int>(first);
            std::vector<char> array = elements(size, count);
            // Periods 0, 1 and 2 in turn: day, night and the skipped normal period.
            for (unsigned int e = 0; size >= 8 && e < count; ++e) {
                const int32_t period = static_cast<int32_t>(e % 3);
                memcpy(&array[e * size + 4], &period, sizeof period);
            }
            convertColourRecords(&block[0], first, count, array.data(), set);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint32_t element = data[0] % 4 == 0 ? 0 : 4 + data[0] % 320;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    DuzADE::Json::Value root;
    if (DuzADE::Json::ReadText(text.data(), text.size(), root))
        convertTables(root, element ? element : 64);
    else
        convertRecords(text, element ? element : 32, data[1]);
    return 0;
}
