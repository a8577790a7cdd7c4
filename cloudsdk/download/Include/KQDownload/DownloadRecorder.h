#pragma once
// Recorders of cloud-record downloads: the bytes as received (record type 0)
// or converted to MP4, protected frames decrypted (record type 1).
#include <cstdio>
#include <memory>
#include <string>

namespace Velkor {
namespace KQCommon {

// Error of recordData: the key does not belong to the recording.
constexpr int kRecordKeyCheckFailed = 14;

class IDownloadRecorder {
public:
    virtual ~IDownloadRecorder() = default;
    virtual bool startRecord() = 0;
    // The AES key of a protected recording.
    virtual bool setRecordExtInfo(const char* data, int length) = 0;
    // `error` is set to 0 by the caller beforehand.
    virtual bool recordData(const void* data, unsigned int length, int& error) = 0;
    virtual bool stopRecord() = 0;
};

class CDownloadFileRecorder : public IDownloadRecorder {
public:
    explicit CDownloadFileRecorder(std::string filePath);
    bool startRecord() override;
    bool setRecordExtInfo(const char* data, int length) override;
    bool recordData(const void* data, unsigned int length, int& error) override;
    bool stopRecord() override;

private:
    std::string m_filePath;
    FILE* m_file = nullptr;
};

class CDownloadMP4Recorder : public IDownloadRecorder {
public:
    explicit CDownloadMP4Recorder(std::string filePath);
    ~CDownloadMP4Recorder() override;
    bool startRecord() override;
    bool setRecordExtInfo(const char* data, int length) override;
    bool recordData(const void* data, unsigned int length, int& error) override;
    bool stopRecord() override;

private:
    struct Converter;
    std::unique_ptr<Converter> m_converter;
    std::string m_filePath;
    bool keyErrorReported = false;
};

class CDownloadRecorderFactory {
public:
    // Null for a record type other than 0 and 1; the caller owns the recorder.
    static IDownloadRecorder* createRecorder(std::string filePath, int recordType);
};

}  // namespace KQCommon
}  // namespace Velkor
