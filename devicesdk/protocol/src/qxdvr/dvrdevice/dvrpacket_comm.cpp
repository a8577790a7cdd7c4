#include "qxdvr/dvrdevice/dvrpacket_comm.h"

#include <algorithm>
#include <initializer_list>

#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/TcpSocket.h"

namespace dvrproto {

namespace {

bool among(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

} // namespace

bool routeAccepts(Route route, int type)
{
    if (route == Route::AnyDevice) return true;
    if (route == Route::NameLookup) return type == 14;
    if (type < 6 || type > 64 || among(type, {13, 14, 52, 54, 61, 62, 63})) return false;
    if (route == Route::MultiRecordDownload) return !among(type, {51, 57});
    if (route == Route::CameraUpgrade) return !among(type, {44, 45});
    return true;
}

} // namespace dvrproto

int getframerate_comm(void*, int code)
{
    if (code >= 49 && code <= 51) return 1;
    if (code >= 52 && code <= 57) return code - 51;
    switch (code) {
    case 58: return 8;
    case 59: return 10;
    case 60: return 12;
    case 61: return 15;
    case 62: return 20;
    default: return 0;
    }
}

int sendSocketData_dvr2(void* link, void* packet, int length)
{
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000B), "invalid socket");
        return -1;
    }
    return static_cast<CTcpSocket*>(link)->WriteData(static_cast<char*>(packet), length);
}
