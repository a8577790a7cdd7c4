// The PTZ command path of the live-view module: binary commands sent by
// opening and at once closing a control channel, their repetition while a
// direction is held, and the dispatch of JSON-RPC commands.
#include <cstring>
#include <new>
#include <unistd.h>

#include "Platform/SdkLog.h"
#include "media/FishEyeEptzRequest.h"
#include "media/RealPlay.h"
#include "media/ReqPtzControl.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kControlKind = 7;
const int kPtzCommandKind = 2;
// Sets how finely repeats can be timed: an interval shorter than this period still gives at most
// one resend per tick.
const unsigned int kTimerPeriodMs = 100;
const int kJsonWaitMs = 3000;

// Names the commands that go on while held. QXPTZControl asks this twice, to register a repeat on
// start and to send a stop packet on stop, so a command added here changes both.
bool repeats(unsigned int command)
{
    return command <= CLIENT_PTZ_COMMAND_9 || (command >= CLIENT_PTZ_LEFT_UP && command <= CLIENT_PTZ_RIGHT_DOWN) ||
           (command >= CLIENT_PTZ_UP_ZOOM_IN && command <= CLIENT_PTZ_RIGHT_DOWN_ZOOM_OUT);
}

// The protocol code of a public command; -1 where no binary code exists.
int protocolCode(unsigned int command)
{
    // Indexed by the public command, 0 to 14. Command 6 becomes 7 and command 10 becomes 16, while
    // 14 stays 14. Commands from 15 upwards keep their own number unless the test below rejects
    // them.
    static const int kLegacy[15] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 16, 17, 18, 15, 14};
    if (command <= 14) return kLegacy[command];
    if (command == CLIENT_PTZ_COMMAND_51 || command == CLIENT_PTZ_MOVE_TO_ANGLES || command == CLIENT_PTZ_PAUSE_LINE_SCAN ||
        command > CLIENT_PTZ_GOTO_PRESET_SNAP)
        return -1;
    return static_cast<int>(command);
}

// nParam[0] holds the code and the next three its arguments; StartPTZControlCommand relies on this
// layout when it compares and updates repeats. The text pointer is stored as given, not copied.
afk_control_channel_param_s ptzParameters(int channel, int code, int a1, int a2, int a3, void* extra)
{
    afk_control_channel_param_s p{};
    p.nChannel = channel;
    p.nType = kPtzCommandKind;
    p.nParam[0] = code;
    p.nParam[1] = a1;
    p.nParam[2] = a2;
    p.nParam[3] = a3;
    p.pText = static_cast<char*>(extra);
    return p;
}

// These commands go by JSON-RPC only when the caller supplied param4; without it QXPTZControl
// tries the binary code. The commands for setting and removing a preset are absent because they
// try JSON-RPC first in either case.
bool jsonWhenData(unsigned int command)
{
    switch (command) {
    case CLIENT_PTZ_AUX_ON:
    case CLIENT_PTZ_AUX_OFF:
    case CLIENT_PTZ_MOVE_ABSOLUTELY:
    case CLIENT_PTZ_MOVE_CONTINUOUSLY:
    case CLIENT_PTZ_GOTO_PRESET:
    case CLIENT_PTZ_SET_VIEW_RANGE:
    case CLIENT_PTZ_FOCUS_ABSOLUTELY:
    case CLIENT_PTZ_FISHEYE_EPTZ:
    case CLIENT_PTZ_TRACK_START:
    case CLIENT_PTZ_TRACK_STOP:
    case CLIENT_PTZ_RESTART:
    case CLIENT_PTZ_INTELLI_TRACK_MOVE:
    case CLIENT_PTZ_SET_FOCUS_REGION:
    case CLIENT_PTZ_GOTO_PRESET_SNAP: return true;
    default: return false;
    }
}

} // namespace

// Opening the channel carries the command, so once open_channel has succeeded the command counts
// as sent. A failed close is only logged and the answer is still 0.
int CRealPlay::sendControl(afk_device_s* device, afk_control_channel_param_s& parameters)
{
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kControlKind, &parameters, &error);
    if (!channel) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_CHANNEL_NOT_OPENED), " Failed to open channel.");
        return error;
    }
    if (!channel->close(channel))
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED), " Failed to close channel.");
    return 0;
}

// Sends the command once and then, unless oneShot or sendOnly is set, registers it for repetition
// by the timer. The parameters are taken by value, so the list keeps its own copy.
int CRealPlay::StartPTZControlCommand(afk_device_s* device, afk_control_channel_param_s parameters,
                                      unsigned int oneShot, unsigned int sendOnly)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid device point:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // Sent before the list is touched: a command the device layer refused is never registered.
    const int sent = sendControl(device, parameters);
    if (sent != 0) return sent;
    if (oneShot || sendOnly) return 0;
    int result = 0;
    // m_csPTZ guards both the list and m_bTimerRunning. The list holds at most one repeat for a
    // device and channel, which is what lets the search stop at the first match.
    m_csPTZ.Lock();
    PtzRepeat* found = nullptr;
    for (auto it = m_lstPTZ.begin(); it != m_lstPTZ.end(); ++it) {
        if ((*it)->device != device || (*it)->parameters.nChannel != parameters.nChannel) continue;
        if ((*it)->parameters.nParam[0] == parameters.nParam[0]) {
            found = *it;
            // The same command with new arguments, such as another speed, updates the entry in
            // place. lastSent is left alone, so the rhythm of the resends does not change.
            for (int i = 1; i <= 3; ++i) found->parameters.nParam[i] = parameters.nParam[i];
        } else {
            // A different command for the same channel replaces the old one. The entry is owned by
            // the list, so it is deleted before its pointer is erased; the loop must then be left,
            // because the iterator is no longer valid.
            delete *it;
            m_lstPTZ.erase(it);
        }
        break;
    }
    if (!found) {
        // lastSent starts at the present tick because the command has just gone out; the first
        // resend is due one interval later.
        if (auto* repeat = new (std::nothrow) PtzRepeat{device, parameters, m_tick()}) m_lstPTZ.push_back(repeat);
        // One timer serves all repeats and is started with the first of them. If that fails, the
        // command itself has already been sent, and the flag stays false so that a later new entry
        // tries again.
        if (!m_bTimerRunning) {
            if (m_ptzTimer.SetTimer(kTimerPeriodMs, &CRealPlay::ptzcontrol_proc, this) == 1)
                m_bTimerRunning = true;
            else result = static_cast<int>(CLIENT_ERR_TIMER_FAILED);
        }
    }
    m_csPTZ.UnLock();
    return result;
}

// Static entry point for the timer. It gets back the object pointer given to SetTimer, so the
// object must outlive the timer.
void CRealPlay::ptzcontrol_proc(void* module)
{
    static_cast<CRealPlay*>(module)->Process_ptzcontrol_proc();
}

void CRealPlay::Process_ptzcontrol_proc()
{
    // The interval is copied and its lock released before m_csPTZ is taken, so the two locks are
    // never held together here.
    m_csInterval.Lock();
    const unsigned int interval = m_nPtzInterval;
    m_csInterval.UnLock();
    // Held during all the sends of this tick. A stop therefore waits for a running round, and once
    // it has removed its entry no resend of that entry can follow.
    m_csPTZ.Lock();
    for (PtzRepeat* repeat : m_lstPTZ) {
        const unsigned int now = m_tick();
        // With lastSent 1000 and an interval of 250, tick 1200 sends nothing and tick 1300 does. A
        // tick below lastSent means the counter has wrapped, and the command is sent at once.
        if (now < repeat->lastSent || now - repeat->lastSent >= interval) {
            repeat->lastSent = now;
            // sendOnly is 1 so that the call returns before the list handling. Otherwise it would
            // lock m_csPTZ a second time on this thread while the list is being walked.
            StartPTZControlCommand(repeat->device, repeat->parameters, 0, 1);
        }
    }
    m_csPTZ.UnLock();
}

// Takes effect at the next tick, also for repeats already registered. An interval of 0 resends on
// every tick.
void CRealPlay::SetPtzCmdSendIntervalTime(unsigned int dwIntervalTime)
{
    m_csInterval.Lock();
    m_nPtzInterval = dwIntervalTime;
    m_csInterval.UnLock();
}

size_t CRealPlay::PtzRepeatCount()
{
    m_csPTZ.Lock();
    const size_t count = m_lstPTZ.size();
    m_csPTZ.UnLock();
    return count;
}

// Matches by device and channel only, so the command being repeated does not have to be known. It
// ends the repetition and sends nothing to the device; without a matching entry the answer is
// CLIENT_ERR_INVALID_HANDLE.
int CRealPlay::StopPTZControlCommand(afk_device_s* device, int channel)
{
    m_csPTZ.Lock();
    for (auto it = m_lstPTZ.begin(); it != m_lstPTZ.end(); ++it) {
        if ((*it)->device == device && (*it)->parameters.nChannel == channel) {
            delete *it;
            m_lstPTZ.erase(it);
            m_csPTZ.UnLock();
            return 0;
        }
    }
    m_csPTZ.UnLock();
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
            "Can't find the PtzControl_Info in m_lstPTZ.device:%p", static_cast<void*>(device));
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

int CRealPlay::PTZControl(long lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned int dwStep,
                          unsigned int dwStop)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    // Handled before the command is checked, because the stop does not depend on which command was
    // given.
    if (dwStop) return StopPTZControlCommand(device, nChannelID);
    if (dwPTZCommand > CLIENT_PTZ_LIGHT_WIPER) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int step = static_cast<int>(dwStep);
    // The step goes into the first argument from CLIENT_PTZ_COMMAND_13 upwards and into the second
    // below that. A step of 5 is thus sent as (5, 0, 0) or as (0, 5, 0).
    const bool firstArgument = dwPTZCommand >= CLIENT_PTZ_COMMAND_13;
    afk_control_channel_param_s p = ptzParameters(nChannelID, protocolCode(dwPTZCommand), firstArgument ? step : 0,
                                                  firstArgument ? 0 : step, 0, nullptr);
    // Commands above CLIENT_PTZ_COMMAND_9 are sent once; the others are repeated until a stop
    // arrives.
    return StartPTZControlCommand(device, p, dwPTZCommand > CLIENT_PTZ_COMMAND_9 ? 1 : 0, 0);
}

// Chooses the route for a command: a stop, JSON-RPC, or a binary packet. The byte parameters serve
// the binary route, and of them only param2 is handed to JSON-RPC, for the two preset commands and
// those with data in param4.
int CRealPlay::QXPTZControl(long lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned char param1,
                            unsigned char param2, unsigned char param3, unsigned int dwStop, void* param4)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    const int code = protocolCode(dwPTZCommand);
    if (dwStop) {
        // Pausing a line scan has no binary code but is still accepted as a stop; other commands
        // without a code are refused.
        if (code < 0 && dwPTZCommand != CLIENT_PTZ_PAUSE_LINE_SCAN) {
            SDK_LOG(LOG_LEVEL_INFO, 0x90000001, "Unspported param dwPTZCommand:%d!", dwPTZCommand);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        // The repeat is removed before the stop packet is sent. In the other order the timer could
        // resend the movement after the stop.
        const int result = StopPTZControlCommand(device, nChannelID);
        // Blocks the calling thread for 100 ms on any accepted stop, whether or not a packet
        // follows.
        usleep(100 * 1000);
        if (repeats(dwPTZCommand)) {
            // A stop packet is the movement's own code with zero arguments and the value 1 in the
            // text pointer. That value is a mark and not an address, so it must not be
            // dereferenced.
            afk_control_channel_param_s stop =
                ptzParameters(nChannelID, code, 0, 0, 0, reinterpret_cast<void*>(static_cast<intptr_t>(1)));
            const int sent = sendControl(device, stop);
            if (sent != 0) return sent;
        }
        // The packet goes out even when no repeat was found, but the caller then still gets the
        // code from StopPTZControlCommand.
        return result;
    }
    void* extra = nullptr;
    if (dwPTZCommand == CLIENT_PTZ_SET_PRESET || dwPTZCommand == CLIENT_PTZ_REMOVE_PRESET) {
        // JSON-RPC comes first and the binary packet is the fallback for any nonzero answer. When
        // setting a preset with a null param4, the JSON-RPC route refuses and the binary packet
        // goes out without a name.
        if (QXPTZControlForJson(lLoginID, nChannelID, dwPTZCommand, 0, param2, 0, 0, param4) == 0) return 0;
        if (dwPTZCommand == CLIENT_PTZ_SET_PRESET) extra = param4;
    } else if (jsonWhenData(dwPTZCommand) && param4) {
        // No fallback here: once data was supplied, the JSON-RPC answer is final.
        return QXPTZControlForJson(lLoginID, nChannelID, dwPTZCommand, 0, param2, 0, 0, param4);
    } else if (dwPTZCommand == CLIENT_PTZ_COMMAND_75 || dwPTZCommand == CLIENT_PTZ_COMMAND_76) {
        if (!param4) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param while control ptz QX_EXTPTZ_HORSECTORSCAN!");
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        // These two commands take their arguments from param4, which must point to at least three
        // ints, so the values are not limited to the range of the byte parameters.
        const int* values = static_cast<const int*>(param4);
        return StartPTZControlCommand(device,
                                      ptzParameters(nChannelID, code, values[0], values[1], values[2], nullptr), 1, 0);
    } else if (dwPTZCommand == CLIENT_PTZ_PAUSE_LINE_SCAN) {
        // Any JSON-RPC failure is reduced to -1, so the detailed code does not reach the caller.
        return QXPTZControlForJson(lLoginID, nChannelID, dwPTZCommand, 0, 0, 0, 0, nullptr) == 0 ? 0 : -1;
    }
    // Tested only after the JSON-RPC branches, since commands without a binary code have to get
    // that far first.
    if (code < 0) {
        SDK_LOG(LOG_LEVEL_INFO, 0x90000001, "Unspported param dwPTZCommand:%d!", dwPTZCommand);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return StartPTZControlCommand(device, ptzParameters(nChannelID, code, param1, param2, param3, extra),
                                  repeats(dwPTZCommand) ? 0 : 1, 0);
}

// Takes int arguments where QXPTZControl takes bytes. Two commands are sent from here at full
// width; the rest are passed on.
int CRealPlay::QXPTZControlEx(long lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1, int param2,
                              int param3, unsigned int dwStop, void* param4)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // protocolCode answers -1 for these two, so the public command number itself is used as the
    // code. They are sent once and never repeated.
    if (dwPTZCommand == CLIENT_PTZ_COMMAND_51 || dwPTZCommand == CLIENT_PTZ_MOVE_TO_ANGLES)
        return StartPTZControlCommand(
            device, ptzParameters(nChannelID, static_cast<int>(dwPTZCommand), param1, param2, param3, param4), 1, 0);
    // Arguments are cut to their low byte: 300 arrives as 44. Values for these commands have to
    // stay within 0 to 255.
    return QXPTZControl(lLoginID, nChannelID, dwPTZCommand, static_cast<unsigned char>(param1),
                        static_cast<unsigned char>(param2), static_cast<unsigned char>(param3), dwStop, param4);
}

// Turns a command into the matching CReqPtzControl request. param4 is cast to the structure that
// belongs to the command and its type cannot be checked, so the caller must pass the right one.
// The login handle is not validated here; QXPTZControl does that before it calls.
int CRealPlay::QXPTZControlForJson(long lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned char,
                                   unsigned char param2, unsigned char, unsigned int, void* param4)
{
    CReqPtzControl ptz(m_pManager);
    // Tests param4 and logs the given text when it is null. The caller of the lambda still has to
    // return kRefused itself.
    auto need = [&](const char* trace) {
        if (param4) return true;
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "%s", trace);
        return false;
    };
    const int kRefused = static_cast<int>(0x90000001);
    switch (dwPTZCommand) {
    case CLIENT_PTZ_SET_PRESET: {
        if (!need("Invalid param while set ptz preset!")) return kRefused;
        // Zeroed first because strncpy adds no terminator to a name of 63 or more characters; the
        // zero left behind the copied part ends the string.
        tagNET_PTZ_PRESET preset{};
        preset.nIndex = param2;
        strncpy(preset.szName, static_cast<const char*>(param4), 63);
        return static_cast<int>(ptz.PTZControl_SetPreset(lLoginID, nChannelID, &preset, kJsonWaitMs));
    }
    case CLIENT_PTZ_REMOVE_PRESET: {
        // The preset number in param2 is all that is needed, so param4 is not examined.
        tagPTZ_Control_RemovePreset remove{param2};
        return static_cast<int>(ptz.PTZControl_RemovePreset(lLoginID, nChannelID, &remove, kJsonWaitMs));
    }
    case CLIENT_PTZ_MOVE_ABSOLUTELY:
        if (!need("Invalid param while control ptz move absolutely!")) return kRefused;
        return static_cast<int>(ptz.PTZControl_MoveAbsolutely(
            lLoginID, nChannelID, static_cast<tagPTZ_Control_Absolutely*>(param4), kJsonWaitMs));
    case CLIENT_PTZ_MOVE_CONTINUOUSLY:
        if (!need("Invalid param while control ptz move continuously!")) return kRefused;
        return static_cast<int>(ptz.PTZControl_MoveContinuesly(
            lLoginID, nChannelID, static_cast<tagPTZ_Control_Continuously*>(param4), kJsonWaitMs));
    case CLIENT_PTZ_GOTO_PRESET:
        if (!need("Invalid param while control ptz goto preset!")) return kRefused;
        return static_cast<int>(ptz.PTZControl_GotoPreset(
            lLoginID, nChannelID, static_cast<tagPTZ_Control_GotoPreset*>(param4), kJsonWaitMs));
    case CLIENT_PTZ_FOCUS_ABSOLUTELY:
        if (!need("Invalid param while control ptz focus absolutely!")) return kRefused;
        return static_cast<int>(ptz.PTZControl_FocusAbsolutely(
            lLoginID, nChannelID, static_cast<tagPTZ_Focus_Absolutely*>(param4), kJsonWaitMs));
    case CLIENT_PTZ_TRACK_START:
    case CLIENT_PTZ_TRACK_STOP:
        if (!need(dwPTZCommand == CLIENT_PTZ_TRACK_START ? "Invalid param while set Track start!" : "Invalid param while set Track stop!"))
            return kRefused;
        // Start and stop share one request and differ only in the method word. The channel is not
        // passed on; the request gets the login handle and the caller's structure.
        return static_cast<int>(ptz.PTZControl_TrackControl(lLoginID,
                                                            static_cast<tagPTZ_CONTROL_SET_TRACK_CONTROL*>(param4),
                                                            "Track", dwPTZCommand == CLIENT_PTZ_TRACK_START ? "start" : "stop",
                                                            kJsonWaitMs));
    // Needs no data, so param4 is not tested here, although QXPTZControl takes this route only
    // when it is set.
    case CLIENT_PTZ_RESTART: return static_cast<int>(ptz.PTZControl_ReStart(lLoginID, nChannelID, "ptz", "restartPtz", kJsonWaitMs));
    case CLIENT_PTZ_SET_FOCUS_REGION:
        if (!need("Invalid param while set focus region!")) return kRefused;
        return static_cast<int>(ptz.PTZControl_SetFocusRegion(
            lLoginID, nChannelID, static_cast<tagPTZ_CONTROL_SET_FOCUS_REGION*>(param4), kJsonWaitMs));
    case CLIENT_PTZ_PAUSE_LINE_SCAN:
        return static_cast<int>(ptz.PTZControl_LineScanControl(lLoginID, nChannelID, "PtzFunc", "pauseScan",
                                                               kJsonWaitMs));
    case CLIENT_PTZ_GOTO_PRESET_SNAP: {
        if (!need("Invalid param while control ptz goto preset and snap!")) return kRefused;
        NET_PARAM net{};
        // This request waits for the nWaittime configured for the device, not for the fixed 3000
        // ms used by the others.
        m_pManager->GetNetParameter(reinterpret_cast<afk_device_s*>(lLoginID), &net);
        return static_cast<int>(ptz.PTZControl_GotoPresetSnap(
            lLoginID, nChannelID, static_cast<tagPTZ_Control_GotoPresetSnap*>(param4), net.nWaittime));
    }
    case CLIENT_PTZ_AUX_ON:
    case CLIENT_PTZ_AUX_OFF:
        if (!need("Invalid param while control ptz auxiliary!")) return kRefused;
        // Both commands share one request, which is told on from off by the command passed along.
        return static_cast<int>(ptz.PTZControl_Auxiliary(
            lLoginID, nChannelID, static_cast<tagPTZ_CONTROL_AUXILIARY*>(param4), dwPTZCommand, kJsonWaitMs));
    case CLIENT_PTZ_SET_VIEW_RANGE:
        if (!need("Invalid param while control ptz set view range!")) return kRefused;
        return static_cast<int>(ptz.PTZControl_SetViewRange(
            lLoginID, nChannelID, static_cast<tagPTZ_VIEW_RANGE_INFO*>(param4), kJsonWaitMs));
    case CLIENT_PTZ_INTELLI_TRACK_MOVE:
        if (!need("Invalid param while control ptz intelligent track move!")) return kRefused;
        return static_cast<int>(ptz.PTZControl_IntelliTrackMove(
            lLoginID, nChannelID, static_cast<tagPTZ_CONTROL_INTELLI_TRACKMOVE*>(param4), kJsonWaitMs));
    case CLIENT_PTZ_FISHEYE_EPTZ:
        if (!need("Invalid param while set fisheye eptz!")) return kRefused;
        // The request function is fetched at the time of the call and receives param4 untyped.
        return FishEyeEptzRequestInUse()(lLoginID, nChannelID, param4, kJsonWaitMs);
    default:
        SDK_LOG(LOG_LEVEL_INFO, 0x90000001, "Unspported param dwPTZCommand:%d!", dwPTZCommand);
        return kRefused;
    }
}

// Checks the operation and the buffer sizes first and builds the request only then, so a refused
// call sends nothing. Larger buffers than needed are accepted.
int CRealPlay::QXPTZControl_AreaScan(long lLoginID, unsigned int dwPTZCommand, char* szInBuffer,
                                     unsigned int dwInBufferSize, char* szOutBuffer, unsigned int dwOutBufferSize,
                                     int nWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // Indexed by the operation, so the order of the entries must follow the values of the
    // CLIENT_PTZ_AREA_SCAN constants. A new operation needs an entry here and a case in the switch
    // below.
    static const unsigned int kMinimum[5] = {
        sizeof(tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT), sizeof(tagPTZ_CONTROL_DEL_AREA_SCAN),
        sizeof(tagPTZ_CONTROL_GET_AREA_SCAN_IN), sizeof(tagPTZ_CONTROL_START_AREA_SCAN),
        sizeof(tagPTZ_CONTROL_STOP_AREA_SCAN)};
    const unsigned int kListSize = sizeof(tagPTZ_CONTROL_GET_AREA_SCAN_OUT);
    // An operation outside the table is the caller's bad parameter.
    if (dwPTZCommand > CLIENT_PTZ_AREA_SCAN_STOP) {
        SDK_LOG(LOG_LEVEL_ERROR, 0, "Unsupported area scan operation:%u", dwPTZCommand);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // Safe to index only because operations above CLIENT_PTZ_AREA_SCAN_STOP were turned away just
    // before.
    if (dwInBufferSize < kMinimum[dwPTZCommand]) {
        SDK_LOG(LOG_LEVEL_ERROR, 0, "Error config size. dwInBufferSize=%d, expectedSize=%d", dwInBufferSize,
                kMinimum[dwPTZCommand]);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // Reading the list is the only operation that writes to szOutBuffer, so the output buffer is
    // checked for it alone.
    if (dwPTZCommand == CLIENT_PTZ_AREA_SCAN_GET) {
        if (!szOutBuffer) {
            SDK_LOG(LOG_LEVEL_ERROR, 0, "Invalid param, szOutBuffer:%p,dwOutBufferSize:%d",
                    static_cast<void*>(szOutBuffer), dwOutBufferSize);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        if (dwOutBufferSize < kListSize) {
            SDK_LOG(LOG_LEVEL_ERROR, 0, " Error config size. dwOutBufferSize=%d, expectedSize=%d", dwOutBufferSize,
                    kListSize);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
    }
    CReqPtzControl ptz(m_pManager);
    switch (dwPTZCommand) {
    case CLIENT_PTZ_AREA_SCAN_SET_LIMIT:
        return static_cast<int>(ptz.PTZControl_AreaScan_Set(
            lLoginID, 0, reinterpret_cast<tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT*>(szInBuffer), nWaitTime));
    case CLIENT_PTZ_AREA_SCAN_DELETE:
        return static_cast<int>(
            ptz.PTZControl_AreaScan_Del(lLoginID, 0, reinterpret_cast<tagPTZ_CONTROL_DEL_AREA_SCAN*>(szInBuffer), nWaitTime));
    case CLIENT_PTZ_AREA_SCAN_GET:
        return static_cast<int>(ptz.PTZControl_AreaScan_Get(
            lLoginID, 0, reinterpret_cast<tagPTZ_CONTROL_GET_AREA_SCAN_IN*>(szInBuffer), szOutBuffer, nWaitTime));
    case CLIENT_PTZ_AREA_SCAN_START:
        return static_cast<int>(ptz.PTZControl_AreaScan_Start(
            lLoginID, 0, reinterpret_cast<tagPTZ_CONTROL_START_AREA_SCAN*>(szInBuffer), nWaitTime));
    // Only the stop operation is left at this point, because the range check has already refused
    // anything larger.
    default:
        return static_cast<int>(ptz.PTZControl_AreaScan_Stop(
            lLoginID, 0, reinterpret_cast<tagPTZ_CONTROL_STOP_AREA_SCAN*>(szInBuffer), nWaitTime));
    }
}
