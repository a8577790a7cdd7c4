// The SDK's numbered device controls on a device of the library: every
// control type is one library control, chosen by a constant table. The
// bridge keeps no state for them.
#include "AVDeviceControl.h"

#include <iterator>

#include "AVBridgeErrors.h"

using namespace avbridge;

namespace avcontrol {

int Command::Send(const void* block, AV_DUZADE::tagAV_OUT_ControlDevice* reply) const
{
    AV_DUZADE::tagAV_IN_ControlDevice in{sizeof(in), libType, const_cast<void*>(block)};
    AV_DUZADE::tagAV_OUT_ControlDevice local = Zeroed<AV_DUZADE::tagAV_OUT_ControlDevice>();
    AV_DUZADE::tagAV_OUT_ControlDevice& out = reply ? *reply : local;
    if (bridge.m_AVDuzADEAPI.AV_ControlDevice(login, &in, &out, waittime)) return 1;
    bridge.TransmitLastError();
    return 0;
}

uint32_t Command::CallerSize() const
{
    uint32_t size = 0;
    if (param) memcpy(&size, param, sizeof(size));
    return size;
}

} // namespace avcontrol

namespace {

using avcontrol::Handler;

// Record inserts and updates give the device this long, whatever the
// caller asked: writing a record set is slow on these devices.
const int kRecordWaitMs = 3000;

struct Row {
    int sdkType;
    int libType;
    Handler handler;  // null: the command carries no block
    int fixedWait;    // 0: the caller's wait time
    const char* unbound; // the log line of a missing library function, if any
    unsigned int unboundCode; // and its trace code
};

const Row kRows[] = {
    {0, 0, nullptr, 0, nullptr, 0},
    {1, 0, nullptr, 0, nullptr, 0},
    {101, 18, avcontrol::AlarmOutSet, 0, nullptr, 0},
    {110, 2, nullptr, 0, nullptr, 0},
    {112, 9, nullptr, 0, nullptr, 0},
    {228, 10, avcontrol::SetArmMode, 0, nullptr, 0},
    {236, 8, avcontrol::AlarmClear, 0, nullptr, 0},
    {250, 3, avcontrol::PlayAudioStart, 0, nullptr, 0},
    {251, 4, nullptr, 0, nullptr, 0},
    {252, 5, avcontrol::AlarmBellControl, 0, nullptr, 0},
    {253, 6, avcontrol::AlarmBellControl, 0, nullptr, 0},
    {254, 7, avcontrol::AccessControlOpen, 0, nullptr, 0},
    {255, 11, avcontrol::BypassSet, 0, nullptr, 0},
    {256, 12, avcontrol::InsertRecord, kRecordWaitMs, nullptr, 0},
    {257, 13, avcontrol::UpdateRecord, kRecordWaitMs, nullptr, 0},
    {258, 14, avcontrol::RecordSetRemove, 0, nullptr, 0},
    {259, 15, avcontrol::RecordSetClear, 0, nullptr, 0},
    {260, 16, avcontrol::AccessControlClose, 0, nullptr, 0},
    {261, 17, avcontrol::SetAlarmSubSystemActiveStatus, 0, nullptr, 0},
    {264, 19, avcontrol::TalkRefuse, 0, nullptr, 0},
    {265, 24, avcontrol::SetArmModeEx, 0, nullptr, 0},
    {266, 34, avcontrol::RemoteTalkControl, 0, nullptr, 0},
    {407, 2, avcontrol::RestoreConfig, 0, nullptr, 0},
    {409, 20, nullptr, 0, nullptr, 0},
    {414, 21, avcontrol::InsertRecord, kRecordWaitMs, nullptr, 0},
    {415, 22, avcontrol::UpdateRecord, kRecordWaitMs, nullptr, 0},
    {416, 23, avcontrol::CaptureFingerPrint, 0, nullptr, 0},
    {420, 25, avcontrol::LowRateWPANRemove, 0, nullptr, 0},
    {421, 26, avcontrol::LowRateWPANModify, 0, nullptr, 0},
    {424, 27, avcontrol::SpeakUpdateFiles, 0, nullptr, 0},
    {433, 35, avcontrol::DeliveryFile, 0, "sdk not supported", CLIENT_ERR_NOT_SUPPORTED},
    {65553, 28, avcontrol::LowRateWPANAdd, 0, nullptr, 0},
    {65554, 29, avcontrol::LowRateWPANRemoveAll, 0, nullptr, 0},
    {65555, 30, avcontrol::AccessControlSetDoorWorkMode, 0, "SDK not Supported", 0x90000003},
};

const Row* findRow(int sdkType)
{
    for (const Row& row : kRows)
        if (row.sdkType == sdkType) return &row;
    return nullptr;
}

} // namespace

int CAVDuzADEMgr::DeviceControl(long lLoginID, int type, const void* param, int waittime)
{
    const Row* row = findRow(type);
    if (!m_AVDuzADEAPI.AV_ControlDevice) {
        if (row && row->unbound) AV_BRIDGE_LOG(LOG_LEVEL_ERROR, row->unboundCode, "%s", row->unbound);
        return Fail(CLIENT_ERR_NOT_SUPPORTED);
    }
    if (!row) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const avcontrol::Command command{*this,       lLoginID, type, row->libType, param,
                                     row->fixedWait ? row->fixedWait : waittime};
    return row->handler ? row->handler(command) : command.Send(nullptr);
}
