#include "rpc/ReqPublicParam.h"

#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

tagReqPublicParam GetReqPublicParam(long lLoginID, unsigned int objectId, unsigned int kind)
{
    int session = 0;
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (device) device->get_info(device, 5, &session);
    const unsigned int sequence = static_cast<unsigned int>(g_Manager.GetPacketSequence());
    return {session, static_cast<int>((sequence << 8) | kind), objectId};
}
