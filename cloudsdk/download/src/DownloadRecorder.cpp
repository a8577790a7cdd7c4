/*
 * Writes downloaded bytes to disk, either unchanged or through a stream converter that produces
 * MP4. The factory picks the recorder from the record type, gives null for an unknown one, and
 * leaves the caller to delete the result. Both recorders expect startRecord, then recordData per
 * block, then stopRecord; a null file handle or converter tells them that no start came first, and
 * data or a stop then returns false. Extra info, which carries the decryption key, matters only to
 * the MP4 recorder and needs a started converter.
 */
#include "KQDownload/DownloadRecorder.h"

#include <vector>

#include "Component/ComPtr.h"
#include "Infra/Error.h"
#include "KQCommon/MobileLog.h"
#include "StreamConvertor/StreamConvertorComponent.h"

namespace Velkor {
namespace KQCommon {

namespace {
const char kTag[] = "DownloadComponent";
}

struct CDownloadMP4Recorder::Converter {
    Component::TComPtr<StreamConvertor::IStreamToFile> object;
};

IDownloadRecorder* CDownloadRecorderFactory::createRecorder(std::string filePath, int recordType) {
    KQ_LOG(4, kTag, "RecordFactory::createRecorder start!\n");
    switch (recordType) {
    case 0: return new CDownloadFileRecorder(filePath);
    case 1: return new CDownloadMP4Recorder(filePath);
    default: return nullptr;
    }
}

CDownloadFileRecorder::CDownloadFileRecorder(std::string filePath) : m_filePath(std::move(filePath)) {}

bool CDownloadFileRecorder::startRecord() {
    KQ_LOG(4, kTag, "startRecord!\n");
    m_file = std::fopen(m_filePath.c_str(), "wbe");
    if (m_file == nullptr) {
        KQ_LOG(1, kTag, "fopen error!\n");
        return false;
    }
    return true;
}

bool CDownloadFileRecorder::setRecordExtInfo(const char*, int) { return true; }

bool CDownloadFileRecorder::recordData(const void* data, unsigned int length, int&) {
    if (m_file == nullptr)
        return false;
    // Has to return before the write: fwrite with an item size of 0 returns 0, which the test
    // below would take for a failure.
    if (length == 0)
        return true;
    // The block goes out as one item, so a partly written block gives 0 and thus false.
    return data != nullptr && std::fwrite(data, length, 1, m_file) == 1;
}

bool CDownloadFileRecorder::stopRecord() {
    KQ_LOG(4, kTag, "stopRecord!\n");
    if (m_file == nullptr)
        return false;
    std::fflush(m_file);
    std::fclose(m_file);
    m_file = nullptr;
    return true;
}

CDownloadMP4Recorder::CDownloadMP4Recorder(std::string filePath) : m_filePath(std::move(filePath)) {
    initStreamConvertorComponentLibrary();
}

// Defaulted here, where Converter is a complete type, because destroying m_converter deletes one.
CDownloadMP4Recorder::~CDownloadMP4Recorder() = default;

bool CDownloadMP4Recorder::startRecord() {
    m_converter.reset(new Converter);
    m_converter->object = Component::createComponentObject<StreamConvertor::IStreamToFile>(
        "UNKNOWN", "MP4", Component::ClassID::local, Component::ServerInfo::none);
    if (!m_converter->object) {
        m_converter.reset();
        KQ_LOG(1, kTag, "m_pStreamToFile == NULL\r\n");
        return false;
    }
    if (!m_converter->object->open(m_filePath.c_str())) {
        KQ_LOG(1, kTag, "打开文件失败\r\n");
        return false;
    }
    keyErrorReported = false;
    KQ_LOG(4, kTag, "startRecord success\r\n");
    return true;
}

bool CDownloadMP4Recorder::setRecordExtInfo(const char* data, int length) {
    KQ_LOG(4, kTag, "设置下载额外信息\r\n");
    if (data == nullptr || length <= 0 || !m_converter)
        return false;
    if (!m_converter->object->setExtInfo("encryptkey_aes", data, static_cast<unsigned>(length)))
        return false;
    KQ_LOG(4, kTag, "m_pStreamToFile-setExtInfo success\r\n");
    return true;
}

bool CDownloadMP4Recorder::recordData(const void* data, unsigned int length, int& error) {
    if (!m_converter)
        return false;
    if (data == nullptr || length == 0) {
        KQ_LOG(4, kTag, "recordData error\r\n");
        return true;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::vector<unsigned char> copy(bytes, bytes + length);
    if (m_converter->object->put(copy.data(), length))
        return true;
    // After a failed put only a failed key check returns false; for other errors the caller gets
    // true, with the code left in error.
    error = Infra::getLastError();
    if (error != kRecordKeyCheckFailed)
        return true;
    // The key error is handed out once per recording: three failing blocks return false each time
    // and leave kRecordKeyCheckFailed, 0, 0 in error.
    if (keyErrorReported) {
        error = 0;
        return false;
    }
    keyErrorReported = true;
    KQ_LOG(4, kTag, "check key failed!.\r\n");
    return false;
}

bool CDownloadMP4Recorder::stopRecord() {
    KQ_LOG(4, kTag, "停止下载");
    keyErrorReported = false;
    if (!m_converter)
        return false;
    KQ_LOG(4, kTag, "m_pStreamToFile != NULL\r\n");
    m_converter->object->close();
    m_converter.reset();
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor
