// Device snapshots: a picture of one video channel, taken on the device's
// capture channel and handed to the process-wide snapshot callback, or
// waited for and placed in a caller's buffer and a local file.
#pragma once

#include <atomic>
#include <cstdint>

#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/SnapshotSdk.h"

class CManager;
class afk_device_s;

static_assert(sizeof(_snap_param) == 40, "the device's snapshot request");

static_assert(sizeof(tagNET_IN_SNAP_PIC_TO_FILE_PARAM) == 304, "caller's structure");

static_assert(sizeof(tagNET_OUT_SNAP_PIC_TO_FILE_PARAM) == 24, "caller's structure");

// (login handle, picture, length, encode type, command serial, user value)
using fSnapRev = void (*)(long lLoginID, unsigned char* pBuf, unsigned int RevLen, unsigned int EncodeType,
                          unsigned int CmdSerial, long dwUser);

class CSnapPicture : public IManagerModule {
public:
    explicit CSnapPicture(CManager* manager) : m_pManager(manager) {}
    ~CSnapPicture() override = default;
    CSnapPicture(const CSnapPicture&) = delete;
    CSnapPicture& operator=(const CSnapPicture&) = delete;

    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s* device) override;

    void SetSnapRevCallBack(fSnapRev callback, long dwUser);
    // 1 when the request went out, 0 with the last error set.
    int SnapPictureQuery(long lLoginID, _snap_param par);
    // 0 when a picture came within `nWaitTime` ms, else an error code.
    int SnapPictureToFile(long lLoginID, const tagNET_IN_SNAP_PIC_TO_FILE_PARAM* pInParam,
                          tagNET_OUT_SNAP_PIC_TO_FILE_PARAM* pOutParam, int nWaitTime);

    // The capture channel's data sink: 1, or -1 without channel, parameter
    // or context (the query form has no context).
    static int ReceiveData(void* channel, unsigned char* data, unsigned int length, void* param, void* context);

private:
    static int Picture(void* module, unsigned char* picture, unsigned int length, int type, int serial, int64_t login);
    void closeCapture(afk_device_s* device, int channel);

    std::atomic<fSnapRev> m_pfSnapRev{nullptr};
    std::atomic<long> m_dwUser{0};
    QXMutex m_csLock;
    CManager* m_pManager;
};
