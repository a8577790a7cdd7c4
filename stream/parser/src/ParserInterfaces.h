#pragma once
// The small interfaces through which stream parsers, file readers and the
// analyzers talk to each other.

#include "StreamParser/FrameInfo.h"

namespace Velkor {
namespace StreamParser {

class CLogicData;

class IGetError {
public:
    virtual ~IGetError() = default;
    virtual int GetLastError() = 0;
};

class IFrameCallBack {
public:
    virtual ~IFrameCallBack() = default;
    virtual int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) = 0;
};

class IIndexCallBack {
public:
    virtual ~IIndexCallBack() = default;
    virtual int OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) = 0;
    virtual int OnFileInfo(SP_FILE_INFO* info) = 0;
};

// Every stream parser.
class IStreamAnalzyer {
public:
    virtual ~IStreamAnalzyer() = default;
    virtual int ParseData(CLogicData* window, IFrameCallBack* callback) = 0;
    virtual int GetType() = 0;
    virtual bool GetParam(const char* /*name*/, long long& /*value*/) { return true; }
    virtual bool SetParam(const char* /*name*/, long long /*value*/) { return true; }
    virtual int Init() { return 0; }
    virtual int FlushBuffer(CLogicData* /*window*/, IFrameCallBack* /*callback*/) { return 0; }
    virtual int SetExtInfo(unsigned int /*kind*/, unsigned char* /*data*/, int /*length*/) { return 0; }
    // Called on a parser started by a clear: its first bytes may begin
    // anywhere in the stream (a seek or a join), so what it skips to find
    // its footing there is no damage.
    virtual void StartsAtLanding() {}
};

} // namespace StreamParser
} // namespace Velkor
