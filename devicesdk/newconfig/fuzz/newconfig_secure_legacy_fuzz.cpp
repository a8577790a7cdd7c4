// A credential configuration read by name: the device's reply text applied
// to one or two caller structures of NAS, PPPoE, e-mail or DDNS. The first
// byte picks the configuration and the number of structures.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SecureLegacyReply.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"

namespace {

template <class Record>
void run(tagNET_EM_CFG_OPERATE_TYPE type, const std::string& text, unsigned int count)
{
    std::unique_ptr<Record[]> records(new Record[2]());
    for (unsigned int i = 0; i < 2; ++i) records[i].dwSize = sizeof(Record);
    ReadSecureLegacyReply(type, text.data(), text.size(), records.get(), count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The device's text lands in an 8192-byte buffer, terminated.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1 < 8191 ? size - 1 : 8191);
    const unsigned int count = 1 + ((data[0] >> 2) & 1);
    switch (data[0] & 3) {
    case 0: run<tagNET_NAS_INFO>(NET_EM_CFG_NAS, text, count); break;
    case 1: run<tagNET_PPPOE_INFO>(NET_EM_CFG_PPPOE, text, count); break;
    case 2: {
        char receivers[2][2][128] = {};
        std::unique_ptr<tagNET_EMAIL_INFO[]> mail(new tagNET_EMAIL_INFO[2]());
        for (unsigned int i = 0; i < 2; ++i) {
            mail[i].dwSize = sizeof(tagNET_EMAIL_INFO);
            mail[i].pszReceivers[0] = receivers[i][0];
            mail[i].pszReceivers[1] = receivers[i][1];
            mail[i].nReceiverCapacity = 2;
        }
        ReadSecureLegacyReply(NET_EM_CFG_EMAIL, text.data(), text.size(), mail.get(), count);
        break;
    }
    default: run<tagNET_DDNS_INFO>(NET_EM_CFG_DDNS, text, count); break;
    }
    return 0;
}
