// The configuration codec's exported entry points: a device's configuration
// reply turned into structures, and structures into the table text a set
// request carries, chosen by configuration name (compared without regard to
// case). Each answers nonzero on success and 0 on failure; none of them sets
// the thread's last error.
#pragma once

#include "codec/CodecExport.h"

// The scene of a video-input analysis template (a 32-bit enumeration).
enum tagEM_SCENE_TYPE : int {};

using fAnalyzerDataCallBack = int (*)(unsigned int alarmType, void* alarmInfo, unsigned int infoSize,
                                      unsigned char* buffer, unsigned int bufferSize, long user);

extern "C" {
CFGCODEC_API int CLIENT_ParseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer,
                                  unsigned int dwOutBufferSize, unsigned int* pRetLen);
CFGCODEC_API int CLIENT_PacketData(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize,
                                   char* szOutBuffer, unsigned int dwOutBufferSize);
CFGCODEC_API int CLIENT_ParseAnalyzerEventData(void* lpInBuffer, unsigned int dwInBufferSize,
                                               fAnalyzerDataCallBack cbAnalyzerData, long dwUser);
CFGCODEC_API int CLIENT_ParseDataByCallback(void* lpInBuffer, unsigned int dwInBufferSize,
                                            fAnalyzerDataCallBack cbAnalyzerData, long dwUser);
CFGCODEC_API int CLIENT_ParseVideoInAnalyse(char* szCommand, tagEM_SCENE_TYPE emSceneType, char* szInBuffer,
                                            int nReserved, void* lpOutBuffer, unsigned int dwOutBufferSize);
}
