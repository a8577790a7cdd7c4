#pragma once
// The cloud SDK log: one entry point for every component of the cloud SDK,
// the player, the HLS, download and talk-back clients. Lines are filtered by
// a per-tag threshold and written as
//   tag|LEVEL|MM-DD hh:mm:ss|thread id|<file:line>message
// to standard output and, once a file is set, to the log file.

#include "Infra/PrintLog.h"  // STROVIN_PRINTF_LIKE

extern "C" {

// Levels 0 "FATAL", 1 "ERROR", 2 "WARNF", 3 "INFOF", 4 "DEBUG". A line passes
// when its level is below the threshold of its tag (or of the empty tag when
// the tag has none). `function` is accepted and not written; `file` may be
// null. The format is the caller's own text: outside text goes in through "%s".
void MobileLogPrintFull(const char* file, int line, const char* function, int level, const char* tag,
                        const char* format, ...) STROVIN_PRINTF_LIKE(6, 7);

// Replaces the log file; mode 0 starts a new numbered file at every opening,
// mode 1 rolls between two files. `sizeLimit` is in bytes.
void setMobileLogFile(const char* name, int sizeLimit, int mode);

// Threshold of `tag`; the empty tag sets it for every tag without its own.
void setMobileLogLevel(int threshold, const char* tag);

int getCurrentThreadId();
}

// Threshold of `tag`, else that of the empty tag.
int getLevel(const char* tag);
// The part of `path` behind its last "/" or "\".
const char* getFileName(const char* path);

#define KQ_LOG(level, tag, ...) MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, (level), (tag), __VA_ARGS__)
