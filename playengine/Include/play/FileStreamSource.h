#pragma once
// The source of a port that plays a recorded file by path. It indexes the file
// in the background and, until the index is complete, plays it in sequence
// through the stream parser; from then on it reads frame by frame from the
// index, forwards, backwards or from a seek target.
#include <atomic>
#include <thread>
#include <cstdint>
#include <memory>
#include <string>

#include "SFPlatform.h"
#include "play/FileSeek.h"
#include "play/FrameQueue.h"
#include "play/NetStreamSource.h"
#include "play/RawAudioManager.h"
#include "play/file/FileEX.h"
#include "play/file/FileParser.h"

namespace qxplay {

// Receives an index that a file implementation brings along with the file:
// records of 84 bytes (offset at byte 0, packed date at bytes 8-11).
class IFileIndexListener {
public:
    virtual ~IFileIndexListener() = default;
    virtual int OnIndexDataInfo(unsigned char* records, unsigned int length, long long fileSize) = 0;
};

// Where the file source's frames go (the play graph).
class ISFDataCallback {
public:
    virtual ~ISFDataCallback() = default;
    // mode: 0 normal, 1 decode only, 2 the first frame after a seek.
    virtual int onFileFrame(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* entry, int mode) = 0;
    virtual int onFileData(unsigned char* data, unsigned int len) = 0;
    virtual int onFinished(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* entry) = 0;
    virtual int OnCutRecordProgress(int percent) = 0;
    virtual int onThreadEnd() = 0;
};

// Where the file source's index and file events go (the play graph).
class ISFFileSourceListener {
public:
    virtual ~ISFFileSourceListener() = default;
    virtual int OnIndexFinished(int result) = 0;  // 1 usable index, 0 none
    virtual int OnFileTime(unsigned int begin, unsigned int end) = 0;
    virtual int OnIndexInfo(__SF_AVINDEX_INFO* entry, int last) = 0;
    virtual int OnFileSeek() = 0;
    virtual int OnFileIndexProgress(float progress) = 0;  // 0.0 to 1.0
};

// The 40-byte head of an index: it tells whether an index belongs to a file.
struct FileIndexHeader {
    int64_t nFileSize;
    int64_t nIndexComplete;
    int64_t nModifyTime;
    int64_t nChangeTime;
    uint32_t nBeginTime;
    uint32_t nEndTime;
};
static_assert(sizeof(FileIndexHeader) == 40, "index header layout");

class CFileStreamSource : public IFileParserListener,
                          public ISFParserCallback,
                          public IFileSeek,
                          public IFileIndexListener {
public:
    CFileStreamSource(ISFDataCallback* dataCallback, ISFFileSourceListener* listener);
    ~CFileStreamSource() override;
    CFileStreamSource(const CFileStreamSource&) = delete;
    CFileStreamSource& operator=(const CFileStreamSource&) = delete;

    static int Startup() { return CSFStreamParser::Startup() ? 1 : 0; }
    static void Cleanup() {}
    // The path as log lines may show it: a storage address's password masked.
    static std::string PathForLog(const char* path);

    int SetSourcePath(const char* path);
    int PrepareStream();
    int Start();
    virtual int OpenStream();
    int Stop();
    // Tells the read thread to end without waiting for it (a stop made
    // inside a callback: the thread may be in one); the next start, stop or
    // close waits for it first.
    void RequestStop();
    bool StopPending() const { return m_bStopPending != 0; }
    // Whether this is the read thread.
    bool OnReadThread() const;
    int CloseStream();
    int UnPrepareStream();
    void CloseSource();

    int SetPlayDirection(__SF_PLAY_DIRECTION direction, int frameNum);
    int SeekByIndex(int frameNum);
    int SeekByTime(unsigned int ms);
    int SeekStream(float fraction);
    int SeekStream(__SF_DATETIME_INFO* date);
    int SeekStream(unsigned int seconds);
    int SetPlayPos(float fraction);
    int SetPlayPosByFileOffset(unsigned int offset);
    int SetReordPosition(unsigned int begin, unsigned int end);

    int GetStreamType() const { return 2; }
    const char* GetSourcePath() const { return m_pPath.get(); }
    int GetFileTime(unsigned int& begin, unsigned int& end);
    int GetVideoInfo(__SF_FRAME_INFO& info);
    int GetAudioInfo(__SF_FRAME_INFO& info);
    __SF_AVINDEX_INFO* GetIndexInfo(unsigned int n) { return m_frameQueue.GetAt(n); }
    int GetKeyFramePos(unsigned int value, unsigned int kind, __SF_AVINDEX_INFO& entry)
    {
        return m_frameQueue.GetKeyFramePos(value, kind, entry);
    }
    int GetNextKeyFramePos(unsigned int value, unsigned int kind, __SF_AVINDEX_INFO& entry)
    {
        return m_frameQueue.GetNextKeyFramePos(value, kind, entry);
    }
    int GetKeyFramePosByAbsTime(unsigned int seconds, __SF_AVINDEX_INFO& entry)
    {
        return m_frameQueue.GetKeyFramePosByAbsTime(seconds, entry);
    }
    int GetNextKeyFramePosByAbsTime(unsigned int seconds, __SF_AVINDEX_INFO& entry)
    {
        return m_frameQueue.GetNextKeyFramePosByAbsTime(seconds, entry);
    }
    int IsIndexDone() const { return m_bIndexComplete; }
    int GetTotalFrames();
    unsigned int GetTotalTimes();
    int GetFileSize(int64_t* size) override;
    // A file is raw audio once its index holds audio frames and nothing else.
    int IsRawAudio() { return m_rawAudio.IsValid() && m_rawAudio.GetFrameNum() > 0 ? 1 : 0; }
    unsigned int GetRawAudioPlayedTime(unsigned int frameID) { return m_rawAudio.GetPlayedTime(frameID); }
    unsigned int GetRawAudioFileTime() { return m_rawAudio.GetTotalTime(); }
    int SetRawAudioPlayedTime(unsigned int ms);
    int StartIndexTraverse();
    int StopIndexTraverse();

    // Index export: the 40-byte header and one 556-byte record per entry; a
    // null buffer asks for the size. Import: only while the queue is empty.
    int GetRefValue(unsigned char* buffer, unsigned int* length);
    int SetRefValue(unsigned char* buffer, unsigned int length);
    // 40 bytes per key frame of sub-type 0; a null buffer asks for the size.
    int GetIRefValue(unsigned char* buffer, int* length);

    CFrameQueue& FrameQueue() { return m_frameQueue; }

    // IFileParserListener
    void OnIndexInfo(__SF_AVINDEX_INFO* entry) override;
    void OnParseFinished() override;
    void OnCreateParserFailed() override;
    void OnParseCanceled() override;
    void OnFileTime(unsigned begin, unsigned end) override;
    void OnFileIndexProgress(int percent) override;
    // ISFParserCallback
    int onOutputFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame) override;
    int onOutputData(unsigned char* data, unsigned int len, int flag) override;
    // IFileSeek
    int OnFileSeek() override;
    // IFileIndexListener
    int OnIndexDataInfo(unsigned char* records, unsigned int length, long long fileSize) override;

private:
    static void* ReadThreadRoutine(void* self);
    static void* TraverseThreadRoutine(void* self);
    void ReadThread();
    void TraverseIndex();
    void SwitchToIndexReading();
    int InputDataFromFile();
    int InputDataFromIndex();
    int InputRawAudioFromIndex();
    // Fetches the bytes of an index entry into the entry's pointers.
    int FetchFrameData(__SF_AVINDEX_INFO& entry);
    int ReadImportedFrame(__SF_AVINDEX_INFO& entry);
    int GetFrameData(__SF_AVINDEX_INFO& entry);
    void DeliverIndexFrame(__SF_AVINDEX_INFO& entry, int mode);
    void ReportCutProgress(unsigned long long bytes);
    void PostSeek(long long value, SEEK_KEY key);
    bool ImportedIndexMatches();
    void ResetState();
    static bool SameFrame(const __SF_FRAME_INFO& a, const __SF_FRAME_INFO& b);

    std::unique_ptr<char[]> m_pPath;
    ISFDataCallback* m_pDataCallback;
    CSFStreamParser m_streamParser;
    std::atomic<int> m_bIndexSwitchDone{0};
    CFileEX m_file;
    CSFMutex m_fileMutex;
    std::unique_ptr<unsigned char[]> m_pReadBuffer;
    unsigned int m_nReadBufferSize = 0;
    std::atomic<int> m_nDirection{SF_PLAY_FORWARD};  // the read thread's
    std::atomic<int> m_nRequestedDirection{SF_PLAY_FORWARD};
    CFrameQueue m_frameQueue;
    std::atomic<int> m_bIndexComplete{0};
    CFileParser m_fileParser;
    ISFFileSourceListener* m_pListener;
    std::atomic<unsigned int> m_nBeginTime{0};
    std::atomic<unsigned int> m_nEndTime{0};
    CSFMutex m_infoMutex;  // guards the three frame infos and the two headers
    __SF_FRAME_INFO m_videoInfo;
    __SF_FRAME_INFO m_audioInfo;
    __SF_FRAME_INFO m_lastFrameInfo;
    CSFThread m_traverseThread;
    std::atomic<int> m_bTraverseStop{0};
    FileIndexHeader m_refHeader;
    FileIndexHeader m_liveHeader;
    long long m_nResumeOffset = 0;
    std::atomic<int> m_bFinished{0};
    std::atomic<int> m_bSeekMarker{0};
    // A seek moved the read position (set and taken under m_fileMutex): the
    // stream parser is cleared before the first bytes read after it, so they
    // are read as a jump and never joined to what it held from before.
    int m_bParserJump = 0;
    // The read thread's own: the next frame the parser hands out is the first
    // after a seek made while no piece was parsed (its mark, not its cut).
    int m_bFirstAfterSeek = 0;
    std::atomic<int> m_bPositioned{0};
    std::atomic<int> m_bStarted{0};
    std::atomic<int> m_bStopPending{0};
    std::atomic<std::thread::id> m_readThreadId{};
    CSFThread m_readThread;
    CSFEvent m_stopEvent;
    std::atomic<long long> m_nConsumedBytes{0};
    std::atomic<unsigned int> m_nLastFrameTime{0};
    std::atomic<int> m_bFrameDelivered{0};
    std::atomic<int> m_bParseEnded{0};  // the index scan is over, usable or not
    std::atomic<int> m_bIndexPublishing{0};  // the scan's end is being told: its index is not read yet
    int m_bFlushPending = 1;
    CRawAudioManager m_rawAudio;
    int m_nLastProgress = 0;
    std::atomic<unsigned long long> m_nCutProgress{0};
    std::atomic<unsigned long long> m_nCutLength{0};
    CSFMutex m_seekMutex;
    long long m_nPendingSeek = -1;
    SEEK_KEY m_nPendingSeekKey = static_cast<SEEK_KEY>(0);
    // A turn of direction waits with its seek, so that no frame is read in
    // the new direction from the old place; -1 when none.
    int m_nPendingDirection = -1;
    // An entry taken from the queue at the switch to index reading that is
    // still to be delivered, with its frame mode.
    __SF_AVINDEX_INFO* m_pCarriedEntry = nullptr;
    int m_nCarriedMode = 0;
};

}  // namespace qxplay
