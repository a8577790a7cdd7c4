// The transfer-session module of tests whose device takes sub-connections:
// each session it sets up points the channel's own link at the stand-in's
// port, with a fresh connection id (9, 10, ...).
#pragma once

#include <cstdio>

#include "manager/ManagerModule.h"
#include "manager/TransferSessions.h"
#include "qxdvr/dvrdevice/dvrconnect.h"

namespace inteltest {

struct SubLinkSessions : IManagerModule, ITransferSessions {
    explicit SubLinkSessions(int port) : port(port) {}
    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }
    int SetupSession(long, int, afk_connect_param_t* conn, int) override
    {
        snprintf(conn->szIp, sizeof conn->szIp, "127.0.0.1");
        conn->nPort = port;
        conn->nConnectID = static_cast<uint32_t>(++issued);
        conn->nTryCount = 1;
        conn->nConnTimeout = 5000;
        conn->nRecvBufSize = 256 * 1024;
        conn->nAckWait = 5000;
        return 0;
    }
    int DestroySession(long, int) override { return 0; }
    int AsyncDestroySession(long, int) override { return 0; }
    int port;
    int issued = 8;
};

} // namespace inteltest
