#pragma once
// The writers a port records into, the reports they give back to the play
// graph, and the simplest writer: the stream stored as it arrives.
#include <cstdint>

#include "DecoderRecords.h"
#include "FrameInfo.h"
#include "play/CheckFrame.h"
#include "play/file/SFFile.h"

namespace qxplay {

// Implemented by the play graph; the writers call it on the writing thread.
class IRecordEventListener {
public:
    virtual ~IRecordEventListener() = default;
    // 0 stops the recording. Setting *reopen with a path in the 512-byte
    // buffer continues in that new file.
    virtual int OnFrameRateChanged(unsigned int rate, unsigned int seconds, int* reopen, char* path) = 0;
    virtual int OnResolutionChanged(unsigned int width, unsigned int height, unsigned int seconds, int* reopen,
                                    char* path) = 0;
    // Bytes just written and their position in the file.
    virtual int OnRecordDataCallBack(unsigned char* data, int length, long long position) = 0;
};

enum { RECORD_PATH_BUFFER = 512 };

// Creates a record file new and empty, for writing, or for writing and
// reading back; 1, or 0 when it cannot be created.
inline int CreateRecordFile(CSFFile& file, const char* path, bool readBack)
{
    return file.SFCreateFile(path, readBack ? 0xC0000000u : 0x40000000u, 0, 2, 0) == 1 ? 1 : 0;
}

class IDataRecorder {
public:
    virtual ~IDataRecorder() = default;
    // width and height are read by the AVI recorder only.
    virtual int Open(char* path, int width, int height, IRecordEventListener* listener) = 0;
    virtual int Close() = 0;
    virtual int Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio) = 0;
    virtual int Write(unsigned char*, unsigned int) { return 0; }
};

// Frames (from the first key frame, in sequence) and raw bytes, unchanged.
class CDataRecorder : public IDataRecorder {
public:
    int Open(char* path, int width, int height, IRecordEventListener* listener) override;
    int Close() override;
    int Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio) override;
    int Write(unsigned char* data, unsigned int length) override;

protected:
    CSFFile m_file;
    CCheckFrame m_checkFrame;

private:
    IRecordEventListener* m_pListener = nullptr;
    int64_t m_nWritten = 0;
};

}  // namespace qxplay
