#pragma once
// Local recorders of a player's stream: the frames as they stood in the
// stream (type 0) or converted to MP4 (type 1), protected frames decrypted
// with a key handed in beforehand. A recorder writes exactly the path given.
#include <cstdio>
#include <memory>

namespace Velkor {
namespace KQCommon {

class IRecorder {
public:
    virtual ~IRecorder() = default;
    virtual bool startRecord(const char* path) = 0;
    virtual bool setRecordExtInfo(const char* data, int length) = 0;
    // False ends the recording; `code` may carry the reason.
    virtual bool recordData(const void* data, unsigned long length, int& code) = 0;
    virtual bool stopRecord() = 0;
};

class IRecorderFactory {
public:
    // 0 FileRecorder, 1 MP4Recorder, else null; the caller owns the recorder.
    static IRecorder* CreateRecorder(int type);
};

class FileRecorder : public IRecorder {
public:
    ~FileRecorder() override;
    bool startRecord(const char* path) override;
    bool setRecordExtInfo(const char* data, int length) override;
    bool recordData(const void* data, unsigned long length, int& code) override;
    bool stopRecord() override;

private:
    FILE* m_file = nullptr;
};

// Running MP4 recorders are registered process-wide; one lock guards the
// registry and every use of a registered recorder's converter, so a frame
// that arrives after the stop finds the recorder unregistered.
class MP4Recorder : public IRecorder {
public:
    MP4Recorder();
    ~MP4Recorder() override;
    bool startRecord(const char* path) override;
    bool setRecordExtInfo(const char* data, int length) override;
    bool recordData(const void* data, unsigned long length, int& code) override;
    bool stopRecord() override;

private:
    struct Converter;
    std::unique_ptr<Converter> m_converter;
    bool m_keyFailed = false;
};

}  // namespace KQCommon
}  // namespace Velkor
