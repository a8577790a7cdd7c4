// The SDK log: SetBasicInfo names the source position and level of the calling
// thread's next record, SDKLogTraceOut writes it. Records are dropped until
// the log is opened.
#pragma once

#include <cstdarg>
#include <cwchar>

#include "Platform/LogOne.h"

struct tagLogSetInfo {
    char path[260];
    int maxSizeKB;
    int fileCount;
    int strategy;
};

void SetBasicInfo(const char* file, int line, E_LOG_LEVEL level);
void SetBasicInfo(const char* file, int line, int level);
void SDKLogTraceOut(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SDKLogTraceOutBin(int code, unsigned char* data, int length);
int Log_OpenFn(tagLogSetInfo* info);
int Log_CloseFn();

LogOne* LogOne_Open(tagLogSetInfo* info);
void LogOne_CloseH();
void LogOne_Close(const char* path);
void LogOne_CloseW(const wchar_t* path);
void LogOne_SetMaxSizeKB(int kilobytes);
void LogOne_SetFileCount(int count);
void LogOne_SetPrintLevel(int level);
void LogOne_SetPrintStrategy(int strategy);
void LogOneSetBasicInfo(const char* file, int line, E_LOG_LEVEL level);
void LogOneTraceOut(int code, const char* format, va_list arguments);
void LogOneTraceOutW(int code, const wchar_t* format, va_list arguments);
void LogOneTraceOutAll(E_LOG_LEVEL level, int code, const char* file, int line, const char* format,
                       va_list arguments);
void LogOneTraceOutAllW(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format,
                        va_list arguments);
void LogOneTraceOutBin(int code, unsigned char* data, int length);

// The current writer, null while no log is open.
LogOne* LogOne_Current();
// How many logs were opened so far: one who opened a log can tell whether
// it is still the one written.
unsigned int LogOne_Opened();
