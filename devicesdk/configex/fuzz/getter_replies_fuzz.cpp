// The replies of the extended getters: the first byte picks a reader, the
// rest is the device's text (or block). Every reader must stay inside the
// text and inside its structure's fields.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AlarmHandlerRead.h"
#include "MediaTextReplies.h"
#include "NetworkTextReplies.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "manager/DecoderTypes.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/PtzSdk.h"
#include "configex/NewConfigStructures.h"
#include "configex/NewConfigTextStructures.h"

namespace {

// The object is value-initialised, so a structure without a constructor of its own starts zeroed.
// In `*fresh<T>()` the temporary pointer lives until the full expression ends, so the structure
// outlasts the reader call and is freed right after it.
template <class T>
std::unique_ptr<T> fresh()
{
    return std::make_unique<T>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a selector byte, `size - 1` below would wrap around.
    if (size < 1) return 0;
    // The string supplies the closing zero. The readers get only its pointer, so a zero byte
    // inside the input ends their text early.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* t = text.c_str();
    // Selectors run from 0 to 18, and 12 has no case of its own: a first byte of 31 gives 31 % 19
    // = 12 and lands in the default branch.
    switch (data[0] % 19) {
    case 0: netreply::ReadFilter(t, *fresh<QXDEV_IPIFILTER_CFG>()); break;
    case 1: netreply::ReadFilter(t, *fresh<QXDEV_IPIFILTER_CFG_EX>()); break;
    case 2: netreply::ReadMms(t, *fresh<QXDEV_MMS_CFG>()); break;
    case 3: netreply::ReadSenders(t, *fresh<QXDEV_SMSACTIVATION_CFG>()); break;
    case 4: netreply::ReadCallers(t, *fresh<QXDEV_DIALINACTIVATION_CFG>()); break;
    case 5: netreply::ReadSniffer(t, *fresh<QX_ATM_SNIFFER_CFG_EX>(), 0); break;
    case 6: netreply::ReadSip(t, *fresh<_QXDEV_SIP_CFG>()); break;
    case 7: netreply::ReadRtspUrl(t, *fresh<__QXDEV_DECODER_URL_CFG>()); break;
    case 8: CDevConfigEx::GetDevNewConfig_SnifferGroup(t, fresh<QX_ATM_SNIFFER_CFG_EX>().get()); break;
    case 9: CDevConfigEx::GetDevNewConfig_SnifferFrame(t, fresh<QX_SNIFFER_FRAMEID>().get()); break;
    case 10: CDevConfigEx::GetDevNewConfig_SnifferContent(t, fresh<QX_SNIFFER_CONTENT>().get()); break;
    case 11: {
        // The second byte is the caller's capacity.
        const int capacity = size > 1 ? data[1] % 70 : 0;
        // The capacity is 0 to 69, and its byte is also the first character of the text. The extra
        // item keeps `data()` pointing at real storage when the capacity is 0.
        std::vector<QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG> items(static_cast<size_t>(capacity) + 1);
        int count = 0;
        unsigned int enable = 0;
        CDevConfigEx::GetOneWifiApCfg(t, capacity, &count, &enable, items.data());
        break;
    }
    case 13: mediareply::ReadVehicle(t, *fresh<QXDEV_ABOUT_VEHICLE_CFG>()); break;
    case 14: mediareply::ReadOverlayGeneral(t, *fresh<QXDEV_ATM_OVERLAY_GENERAL>()); break;
    case 15: mediareply::ReadOverlayConfig(t, *fresh<QXDEV_ATM_OVERLAY_CONFIG_EX>()); break;
    case 16: mediareply::ReadPoints(t, *fresh<_QXDEV_POINT_CFG>()); break;
    case 17: mediareply::ReadTour(t, *fresh<__DEV_DECODER_TOUR_CFG>()); break;
    case 18: netreply::ReadRouting(t, *fresh<QXDEV_WIRELESS_ROUTING_CFG>()); break;
    default: {
        // A handler block, with the list lengths of the block's tail bytes.
        std::vector<unsigned char> block(text.begin(), text.end());
        // Short input is padded with zeros and long input cut, so the fixed indexes below do not
        // depend on the input's length.
        block.resize(alarmhandler::kHandlerSize + 2, 0);
        // Both list lengths stay within 0 to 69; a tail byte of 200 gives 60.
        const alarmhandler::Lists lists{block[248] % 70, block[249] % 70};
        // The same bytes go through four reads, each with a new output structure, so no result
        // carries over.
        alarmhandler::Read(block.data(), 250, lists, *fresh<QX_MSG_HANDLE_EX>());
        alarmhandler::Read(block.data(), 266, lists, *fresh<QX_MSG_HANDLE>());
        alarmhandler::ReadReduced(block.data(), 252, *fresh<QX_MSG_HANDLE>());
        alarmhandler::ReadUpperTours(block.data(), block[248] % 70, *fresh<QX_MSG_HANDLE_EX>());
        break;
    }
    }
    return 0;
}
