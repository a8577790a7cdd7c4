#pragma once
// Frames to the MP4 family (MP4, MP4 without seeking, MOV, both with 64-bit
// offsets); audio other than AAC and MPEG audio becomes AAC. In convert
// mode 1 a change of picture format starts the next file.

#include "StreamConvertor/StreamConv.h"

#include <string>

namespace Velkor {
namespace StreamConvertor {

class CMP4StreamConv : public CStreamConvBase {
public:
    explicit CMP4StreamConv(int targetType);
    int StreamConv(void* buffer, int& length, SP_FRAME_INFO* frame) override;
    int TypeID() override { return 3; }
    // `context`: the file path or null (position callback); `value`: the header reserve.
    int CreateContxt(void* context, int value) override;
    int SetExceptionCallBack(SCExceptionCallback callback, void* user);
    int SetConvertMode(long long mode);
    int EndInput() override;
    int GetFileCount() const { return m_filesBegun; }

protected:
    void WriteFailed(bool ownFile) override;

private:
    bool FormatChanged(const SP_FRAME_INFO& frame) const;
    int ReStart();
    int ConvertVideo(SP_FRAME_INFO& frame);
    int ConvertAudio(SP_FRAME_INFO& frame);
    void Exception(int code);

    unsigned m_writerType;
    std::string m_baseName;
    std::string m_extension;
    bool m_named = false;
    SCExceptionCallback m_exception = nullptr;
    void* m_exceptionUser = nullptr;
    SP_FRAME_INFO m_lastKeyFrame = {};
    int m_filesBegun = 0;
    long long m_convertMode = 0;
    int m_reserve = 0;
};

} // namespace StreamConvertor
} // namespace Velkor
