/*
 * Writes received data to a file, either as raw bytes or through a converter that makes an MP4.
 * The MP4 recorders share one lock and one list: a recorder enters the list when its converter has
 * opened the file and leaves it at stop, and data for one not listed is refused. Starting again
 * ends the recording that was running, and destruction stops it.
 */
#include "KQPlayer/Recorder.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Component/ComPtr.h"
#include "Infra/Error.h"
#include "Infra/Mutex.h"
#include "KQCommon/MobileLog.h"
#include "StreamConvertor/StreamConvertorComponent.h"

#define PLAYER_LOG_TAG "MP4Recorder"

namespace Velkor {
namespace KQCommon {

namespace {
// The converter's error for a frame whose key check failed.
constexpr int kKeyCheckFailed = 14;

std::vector<void*> g_mp4RecordVector;
Infra::CMutex g_mp4RecordLock;

// The caller holds g_mp4RecordLock.
bool registered(void* recorder) {
    return std::find(g_mp4RecordVector.begin(), g_mp4RecordVector.end(), recorder) != g_mp4RecordVector.end();
}
}  // namespace

IRecorder* IRecorderFactory::CreateRecorder(int type) {
    switch (type) {
    case 0: return new FileRecorder;
    case 1: return new MP4Recorder;
    default: return nullptr;
    }
}

FileRecorder::~FileRecorder() { stopRecord(); }

bool FileRecorder::startRecord(const char* path) {
    // Comes before the path check, so a start with a null path still ends the running recording.
    stopRecord();
    if (path == nullptr)
        return false;
    m_file = std::fopen(path, "wbe");
    return m_file != nullptr;
}

bool FileRecorder::setRecordExtInfo(const char*, int) { return true; }

bool FileRecorder::recordData(const void* data, unsigned long length, int&) {
    if (m_file == nullptr)
        return false;
    // fwrite answers 0 for an empty item, which the test below would take for a failure.
    if (length == 0)
        return true;
    // The block is written as one item, so 1 means that all of it was taken.
    return data != nullptr && std::fwrite(data, length, 1, m_file) == 1;
}

bool FileRecorder::stopRecord() {
    if (m_file == nullptr)
        return false;
    std::fflush(m_file);
    std::fclose(m_file);
    m_file = nullptr;
    return true;
}

struct MP4Recorder::Converter {
    Component::TComPtr<StreamConvertor::IStreamToFile> object;
};

MP4Recorder::MP4Recorder() { initStreamConvertorComponentLibrary(); }

MP4Recorder::~MP4Recorder() { stopRecord(); }

bool MP4Recorder::startRecord(const char* path) {
    KQ_LOG(4, PLAYER_LOG_TAG, "Start\r\n");
    // Made and opened outside the lock and kept local until it is open: a failed start leaves an
    // earlier recording running.
    auto converter = std::make_unique<Converter>();
    converter->object = Component::createComponentObject<StreamConvertor::IStreamToFile>(
        "UNKNOWN", "MP4", Component::ClassID::local, Component::ServerInfo::none);
    if (!converter->object) {
        KQ_LOG(1, PLAYER_LOG_TAG, "CreateComponentObject Failed!\n");
        return false;
    }
    if (!converter->object->open(path)) {
        KQ_LOG(1, PLAYER_LOG_TAG, "Open File Failed!\n");
        return false;
    }
    Infra::CGuard guard(g_mp4RecordLock);
    if (m_converter)
        m_converter->object->close();  // a second start finishes the first file
    m_converter = std::move(converter);
    // On a restart the recorder is already listed; a second entry would outlive the single erase
    // in stopRecord.
    if (!registered(this))
        g_mp4RecordVector.push_back(this);
    KQ_LOG(4, PLAYER_LOG_TAG, "Start End\r\n");
    m_keyFailed = false;
    return true;
}

bool MP4Recorder::setRecordExtInfo(const char* data, int length) {
    if (data == nullptr || length <= 0)
        return false;
    Infra::CGuard guard(g_mp4RecordLock);
    return m_converter && m_converter->object->setExtInfo("encryptkey_aes", data, static_cast<unsigned>(length));
}

bool MP4Recorder::recordData(const void* data, unsigned long length, int& code) {
    Infra::CGuard guard(g_mp4RecordLock);
    if (!registered(this) || !m_converter)
        return false;
    if (data == nullptr || length == 0) {
        KQ_LOG(1, PLAYER_LOG_TAG, "input parameter is invalid.\r\n");
        return true;
    }
    // put takes the length as unsigned, so a larger one would be cut short. True here means the
    // recording goes on, not that the frame was stored.
    if (length > 0xFFFFFFFFul)
        return true;
    // The converter gets a private copy of the frame; a copy that cannot be
    // made skips the frame and the recording goes on.
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[length]);
    if (!copy)
        return true;
    std::copy_n(static_cast<const unsigned char*>(data), length, copy.get());
    if (m_converter->object->put(copy.get(), static_cast<unsigned>(length)))
        return true;
    // Read straight after the failed put, before another call can replace it. Errors other than
    // the key check leave their code with the caller but still return true.
    code = Infra::getLastError();
    if (code != kKeyCheckFailed)
        return true;
    // The first failed key check of a recording returns false with code 14, later ones false with
    // code 0, so the caller can report it once.
    if (m_keyFailed) {
        code = 0;
    } else {
        m_keyFailed = true;
        KQ_LOG(4, PLAYER_LOG_TAG, "check key failed!.\r\n");
    }
    return false;
}

bool MP4Recorder::stopRecord() {
    Infra::CGuard guard(g_mp4RecordLock);
    if (!registered(this))
        return false;
    if (!m_converter) {
        m_keyFailed = false;
        return false;
    }
    m_converter->object->close();
    m_converter.reset();
    KQ_LOG(4, PLAYER_LOG_TAG, "stop Mp4 record ok!\r\n");
    // The entry is certain to be found, as registered was tested under this same lock.
    g_mp4RecordVector.erase(std::find(g_mp4RecordVector.begin(), g_mp4RecordVector.end(), this));
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG
