// One request-and-reply exchange with a device that is not logged in: the
// request goes to the search group from a socket of its own, and the reply
// is read by the reader its method names. Readers run on the socket's I/O
// thread and write the wait record under its lock before signalling.
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "Utils/ParseEncryptInfo.h"
#include "devicesdk/DeviceSearchSdk.h"

namespace devinit {

// Where one exchange's reply goes (which members count depends on the request).
struct MulticastInfo {
    std::string json;
    char mac[40] = {};
    tagENCRYPT_INFO* encrypt = nullptr;
    // Description for a password reset.
    char cellPhone[32] = {};
    char mail[64] = {};
    char* description = nullptr;
    int descriptionSize = 0;
    int descriptionLength = 0;
    // Password rules.
    tagNET_OUT_PWD_SPECI* speci = nullptr;
};

struct ExchangeWait {
    MulticastInfo* info = nullptr;
    COSEvent event;
    QXMutex lock;
    int result = -1;
    bool closed = false; // set once the caller stopped waiting: late replies are dropped
};

using ReplyReader = int (*)(const DuzADE::Json::Value& reply, ExchangeWait& wait);
// 0 with the reader of a reply method (compared without case), -1 for none.
int ParseMultiMethodFunc(const char* method, ReplyReader& reader);

// A datagram on an exchange socket: the reply's reader, and the event
// signalled when the reader took it. 0 when taken.
int OnExchangeDatagram(const unsigned char* data, int length, ExchangeWait& wait);
// The account-docking exchange takes any parsable reply without looking at
// its method or MAC.
int OnDockAccountDatagram(const unsigned char* data, int length, ExchangeWait& wait);

// "NetAccess" and "MobileP2P" of an account initialisation from the
// device's initialisation-state byte; returns the first.
int GetNetAccessMobileP2P(uint8_t initState, int& netAccess, int& mobileP2P);

} // namespace devinit
