// Pan-tilt-zoom commands: the old form, the extended forms with three
// parameters, area scan, and the minimum interval between commands.
#include "ExportFrame.h"
#include "Modules.h"
#include "media/RealPlay.h"

using namespace apiframe;
using apimodules::RealPlay;

namespace {

// The extended forms on a bridge login: the bridge converts the command.
template <class Op>
BOOL extendedPtz(const Call& call, LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1, int param2,
                 int param3, BOOL dwStop, Op op)
{
    return OnLogin<AsBool>(
        call, lLoginID, Bridge::Returned,
        [&] { return g_AVDuzADEMgr.PtzControl(lLoginID, nChannelID, dwPTZCommand, param1, param2, param3, dwStop); },
        op);
}

} // namespace

BOOL CLIENT_PTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned int dwStep, BOOL dwStop)
{
    API_ENTER("Enter CLIENT_PTZControl. [lLoginID=%ld, nChannelID=%d, dwPTZCommand=%u, dwStep=%u, dwStop=%d.]",
              lLoginID, nChannelID, dwPTZCommand, dwStep, dwStop);
    return OnLogin<AsBool>(API_CALL("CLIENT_PTZControl"), lLoginID, Bridge::Refused, NoBridge(), [&] {
        return RealPlay().PTZControl(lLoginID, nChannelID, dwPTZCommand, dwStep, static_cast<unsigned int>(dwStop));
    });
}

BOOL CLIENT_QXPTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1, int param2,
                         int param3, BOOL dwStop, void* param4)
{
    API_ENTER("Enter CLIENT_QXPTZControl. [lLoginID=%ld, nChannelID=%d, dwPTZCommand=%u, param1=%d, param2=%d, "
              "param3=%d, dwStop=%d, param4=%p.]",
              lLoginID, nChannelID, dwPTZCommand, param1, param2, param3, dwStop, param4);
    return extendedPtz(API_CALL("CLIENT_QXPTZControl"), lLoginID, nChannelID, dwPTZCommand, param1, param2, param3,
                       dwStop, [&] {
                           return RealPlay().QXPTZControl(lLoginID, nChannelID, dwPTZCommand,
                                                          static_cast<unsigned char>(param1),
                                                          static_cast<unsigned char>(param2),
                                                          static_cast<unsigned char>(param3),
                                                          static_cast<unsigned int>(dwStop), param4);
                       });
}

BOOL CLIENT_QXPTZControlEx(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1, int param2,
                           int param3, BOOL dwStop)
{
    API_ENTER("Enter CLIENT_QXPTZControlEx. [lLoginID=%ld, nChannelID=%d, dwPTZCommand=%d, param1=%d, param2=%d, "
              "param3=%d, dwStop=%d.]",
              lLoginID, nChannelID, static_cast<int>(dwPTZCommand), param1, param2, param3, dwStop);
    return extendedPtz(API_CALL("CLIENT_QXPTZControlEx"), lLoginID, nChannelID, dwPTZCommand, param1, param2, param3,
                       dwStop, [&] {
                           return RealPlay().QXPTZControlEx(lLoginID, nChannelID, dwPTZCommand, param1, param2,
                                                            param3, static_cast<unsigned int>(dwStop), nullptr);
                       });
}

BOOL CLIENT_QXPTZControlEx2(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1, int param2,
                            int param3, BOOL dwStop, void* param4)
{
    API_ENTER("Enter CLIENT_QXPTZControlEx2. [lLoginID=%ld, nChannelID=%d, dwPTZCommand=%d, param1=%d, param2=%d, "
              "param3=%d, dwStop=%d, param4=%p.]",
              lLoginID, nChannelID, static_cast<int>(dwPTZCommand), param1, param2, param3, dwStop, param4);
    return extendedPtz(API_CALL("CLIENT_QXPTZControlEx2"), lLoginID, nChannelID, dwPTZCommand, param1, param2,
                       param3, dwStop, [&] {
                           return RealPlay().QXPTZControlEx(lLoginID, nChannelID, dwPTZCommand, param1, param2,
                                                            param3, static_cast<unsigned int>(dwStop), param4);
                       });
}

BOOL CLIENT_QXPTZAreaScan(LLONG lLoginID, unsigned int dwPTZCommand, char* szInBuffer, unsigned int dwInBufferSize,
                          char* szOutBuffer, unsigned int dwOutBufferSize, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QXPTZAreaScan. [lLoginID=%ld, dwPTZCommand=%u, szInBuffer=%p, dwInBufferSize=%u, "
              "szOutBuffer=%p, dwOutBufferSize=%u, nWaitTime=%d.]",
              lLoginID, dwPTZCommand, Ptr(szInBuffer), dwInBufferSize, Ptr(szOutBuffer), dwOutBufferSize, nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_QXPTZAreaScan"), lLoginID, Bridge::None, NoBridge(), [&] {
        return RealPlay().QXPTZControl_AreaScan(lLoginID, dwPTZCommand, szInBuffer, dwInBufferSize, szOutBuffer,
                                                dwOutBufferSize, nWaitTime);
    });
}

void CLIENT_PTZCmdSendIntervalTime(unsigned int dwIntervalTime)
{
    API_ENTER("Enter CLIENT_PTZCmdSendIntervalTime. [dwIntervalTime=%u.]", dwIntervalTime);
    RealPlay().SetPtzCmdSendIntervalTime(dwIntervalTime);
    API_ENTER("Leave CLIENT_PTZCmdSendIntervalTime.");
}
