#pragma once
// The object behind a file handle: opens the file, recognises its type when
// none is given, and runs the file reader of that type on a thread of its
// own, forwarding index entries and the file summary to the callbacks.

#include "FileManipulate.h"
#include "FileParseBase.h"
#include "LogicData.h"
#include "ParserInterfaces.h"
#include "SPBuffers.h"
#include "SPErrors.h"
#include "SPSync.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace Velkor {
namespace StreamParser {

typedef int (*SPIndexCallback)(void* parser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int progress, void* user);
typedef int (*SPIndexCallbackEx)(void* parser, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index,
                                 int progress, void* user);
typedef int (*SPFileInfoCallback)(void* parser, SP_FILE_INFO* info, void* user);

class CFileAnalyzer : public IIndexCallBack, public CSPThread, public IGetError {
public:
    // Bytes read at most to recognise a file's type.
    static const long long kDetectBudget = 16LL << 20;

    CFileAnalyzer();
    ~CFileAnalyzer() override;

    int SetSlice(long long start, long long length);
    int Init(int streamType, const char* path, SPIndexCallback indexCallback, SPFileInfoCallback fileInfoCallback,
             SPIndexCallbackEx extIndexCallback, void* user);
    int Uninit();
    bool CreateFileAnalzyer();

    int OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int OnFileInfo(SP_FILE_INFO* info) override;
    int GetLastError() override { return m_error.Get(); }
    int GetStreamType() const { return m_streamType; }

    int GetProcess(int* percent);
    int GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
    int GetIndexCount(int flags, int* count);
    int GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count);
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
    int SetExtInfo(unsigned int kind, const unsigned char* key, int length);

protected:
    void InsideThreadProc() override;

private:
    int Fail(int code)
    {
        m_error.Set(code);
        return code;
    }
    // Opens the file and makes its reader; 0 or the error of Init.
    int Prepare(const char* path);
    // The scan thread is started before the file is opened and waits here
    // until its reader is made (true) or Init has failed (false): starting
    // a thread takes long enough that opening the file and making the
    // reader fit into it.
    void CloseGate();
    void OpenGate(bool scan);
    bool WaitAtGate();

    CESHead m_key;
    bool m_haveKey = false;
    void* m_user = nullptr;
    SPIndexCallback m_indexCallback = nullptr;
    SPFileInfoCallback m_fileInfoCallback = nullptr;
    SPIndexCallbackEx m_extIndexCallback = nullptr;
    CSPSmartPtr<IFileManipulate> m_file;
    long long m_sliceStart = -1;
    long long m_sliceLength = -1;
    CError m_error;
    std::unique_ptr<CFileParseBase> m_reader;
    CLogicData m_detectWindow;
    std::mutex m_readBackLock; // frames read back and keys given meanwhile
    unsigned int m_keyKind = 0;
    int m_streamType = 0;
    std::mutex m_gateLock;
    std::condition_variable m_gateMoved;
    bool m_gateOpen = false;
    bool m_scanGranted = false;
};

} // namespace StreamParser
} // namespace Velkor
