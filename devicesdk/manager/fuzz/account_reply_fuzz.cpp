// A datagram on an account or password-reset exchange socket: byte 0 picks
// the reading (the reply table or the docking reader), the rest is the
// datagram; every destination of the readers is present.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DevInitExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    tagENCRYPT_INFO key{};
    tagNET_OUT_PWD_SPECI rules{};
    char description[16];
    devinit::MulticastInfo info;
    strcpy(info.mac, "00:12:34:56:78:9A");
    info.encrypt = &key;
    info.speci = &rules;
    info.description = description;
    info.descriptionSize = sizeof description;
    devinit::ExchangeWait wait;
    wait.info = &info;
    CreateEventEx(wait.event, 1, 0);
    if (data[0] & 1)
        devinit::OnDockAccountDatagram(data + 1, static_cast<int>(size - 1), wait);
    else
        devinit::OnExchangeDatagram(data + 1, static_cast<int>(size - 1), wait);
    CloseEventEx(wait.event);
    return 0;
}
