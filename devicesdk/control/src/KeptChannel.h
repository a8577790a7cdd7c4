// The end of a record whose channel stayed open for a device's pushes.
#pragma once

#include "manager/CommunicateInfo.h"
#include "qxdvr/dvrinterface.h"

// The channel is closed first: its close waits out a push being delivered
// (and, for some kinds, tells the device), so the record is never freed
// under a running callback.
inline void ReleaseKeptChannel(CCommunicateInfo* info)
{
    if (info->m_pChannel) info->m_pChannel->close(info->m_pChannel);
    info->m_pChannel = nullptr;
    delete[] info->m_pReceiveBuffer;
    delete info;
}
