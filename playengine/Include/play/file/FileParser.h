#pragma once
// Background indexer of a recorded file: finds the file's time span from its
// head and tail, then lets the stream parser library walk the whole file and
// turns each frame it reports into an index entry for the listener.
#include <atomic>
#include <cstdint>
#include <memory>

#include "SFPlatform.h"
#include "play/CheckFrame.h"
#include "play/PlayRecords.h"

namespace qxplay {

class CFileEX;

class IFileParserListener {
public:
    virtual ~IFileParserListener() = default;
    // The entry is valid only during the call.
    virtual void OnIndexInfo(__SF_AVINDEX_INFO* entry) = 0;
    virtual void OnParseFinished() = 0;
    virtual void OnCreateParserFailed() = 0;
    virtual void OnParseCanceled() = 0;
    // Seconds since 1970, or 0 and a duration in seconds for a file without
    // absolute times. An end before the begin means no usable time.
    virtual void OnFileTime(unsigned begin, unsigned end) = 0;
    virtual void OnFileIndexProgress(int percent) = 0;  // 0 to 99
};

class CFileParser {
public:
    explicit CFileParser(IFileParserListener* listener);
    // Cancels what is still running (the owner normally has done so first).
    virtual ~CFileParser();
    CFileParser(const CFileParser&) = delete;
    CFileParser& operator=(const CFileParser&) = delete;

    // 1 when the parse thread started. A non-zero resume offset skips the time scan.
    int Parse(char* path, long long resumeOffset);
    // Waits for the parse thread, then destroys the library's handle.
    int Cancel();
    // 1 when the library fetched the indexed frame; valid until Cancel.
    int GetFrameDataByIndex(SP_INDEX_INFO& index, SP_FRAME_INFO& frame);

    int ParseFileTime();
    int ParseFileTimeUsingAppointMemory(unsigned parserBufferSize, unsigned readSize, double& first, double& last,
                                        int wholeFile);
    static int IsTimeValid(SP_FRAME_INFO& frame);

    static int FrameCallBack(void* handle, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index,
                             int progress, void* user);
    static int FileTimeCallBack(void* handle, SP_FILE_INFO* info, void* user);

private:
    static void* ParseThread(void* self);
    void RunParse();
    int OnFrameInfo(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index);
    void ReportPendingDuration();
    int SearchTail(intptr_t parser, CFileEX& file, unsigned char* buffer, unsigned readSize,
                   long long fileSize, int wholeFile, double& last);

    IFileParserListener* m_pListener;
    __SF_AVINDEX_INFO m_stCurEntry;
    uint32_t m_nVideoFrameNum;
    double m_dTimeAccum;
    CSFThread m_parseThread;
    std::unique_ptr<char[]> m_pPath;
    std::atomic<int> m_nCancel;
    std::atomic<intptr_t> m_hParser;
    // Set once the parse thread is past creating the handle, so that the
    // finish report never comes before GetFrameDataByIndex can serve.
    CSFEvent m_handleReady;
    long long m_nResumeOffset;
    CCheckFrame m_checkFrame;
    // A container reader may report the file's duration before its first
    // frame shows whether the file is one whose duration is wanted.
    bool m_bFrameSeen;
    bool m_bDurationPending;
    uint32_t m_nPendingDuration;
};

}  // namespace qxplay
