#include "FileAnalyzer.h"

#include "ParserCreator.h"
#include "SPConvert.h"
#include "SPLog.h"

#include <new>

namespace Velkor {
namespace StreamParser {

CFileAnalyzer::CFileAnalyzer() : CSPThread("SPFileParser") {}

CFileAnalyzer::~CFileAnalyzer()
{
    Uninit();
}

int CFileAnalyzer::SetSlice(long long start, long long length)
{
    if (start >= 0 && length >= 0) {
        m_sliceStart = start;
        m_sliceLength = length;
    }
    return SP_OK;
}

int CFileAnalyzer::Init(int streamType, const char* path, SPIndexCallback indexCallback,
                        SPFileInfoCallback fileInfoCallback, SPIndexCallbackEx extIndexCallback, void* user)
{
    m_indexCallback = indexCallback;
    m_fileInfoCallback = fileInfoCallback;
    m_extIndexCallback = extIndexCallback;
    m_user = user;
    m_streamType = streamType;
    // The gate of an earlier Init stays open behind its thread: this
    // thread must wait for this Init's reader.
    CloseGate();
    const bool started = BeginThread();
    int rc = Prepare(path);
    if (rc == SP_OK && !started) {
        // The file opened, so there is a path.
        SP_LOG(SP_LOG_ERROR, "cannot start the scan thread of %s", CSPConvert::MaskPassword(path).c_str());
        rc = Fail(SP_ERR_CREATE_THREAD);
    }
    OpenGate(rc == SP_OK);
    if (rc != SP_OK)
        CloseThread();
    return rc;
}

void CFileAnalyzer::OpenGate(bool scan)
{
    {
        std::lock_guard<std::mutex> guard(m_gateLock);
        m_gateOpen = true;
        m_scanGranted = scan;
    }
    m_gateMoved.notify_one();
}

void CFileAnalyzer::CloseGate()
{
    std::lock_guard<std::mutex> guard(m_gateLock);
    m_gateOpen = false;
    m_scanGranted = false;
}

bool CFileAnalyzer::WaitAtGate()
{
    std::unique_lock<std::mutex> guard(m_gateLock);
    m_gateMoved.wait(guard, [this] { return m_gateOpen; });
    return m_scanGranted;
}

int CFileAnalyzer::Prepare(const char* path)
{
    if (m_detectWindow.Init(CFileParseBase::kChunkSize) != SP_OK)
        return Fail(SP_ERR_NO_MEMORY);
    m_file = CFileFactory::createFileManipObj(path, OPEN_READ);
    // Storage addresses carry a password, which never reaches the log.
    const std::string shown = path ? CSPConvert::MaskPassword(path) : std::string("(null)");
    // Both refusals are the caller's answer (a null handle, the last error):
    // a player that indexes every file it plays meets the second in normal
    // use, with a transport stream.
    if (!m_file || !m_file->IsOpen()) {
        SP_LOG(SP_LOG_DEBUG, "cannot open file %s", shown.c_str());
        return Fail(SP_ERR_FILE_OPEN);
    }
    if (!CreateFileAnalzyer() || !m_reader) {
        SP_LOG(SP_LOG_DEBUG, "no file reader for %s (stream type %d)", shown.c_str(), m_streamType);
        return Fail(SP_ERR_STREAM_TYPE);
    }
    if (m_sliceStart < 0)
        m_reader->OpenForScan(m_file);
    return SP_OK;
}

bool CFileAnalyzer::CreateFileAnalzyer()
{
    m_reader.reset();
    if (!m_file || !m_file->IsOpen())
        return false;
    if (m_streamType == 0) {
        std::unique_ptr<unsigned char[]> chunk(new (std::nothrow) unsigned char[CFileParseBase::kChunkSize]);
        if (!chunk) {
            Fail(SP_ERR_NO_MEMORY);
            return false;
        }
        CParserCreator creator;
        int type = 0;
        long long scanned = 0;
        while (type == 0) {
            // Bytes that say nothing within the budget are not media this
            // library reads; a large file of them must not be read whole.
            if (scanned >= kDetectBudget) {
                Fail(SP_ERR_STREAM_TYPE);
                return false;
            }
            const long long got = m_file->ReadFile(chunk.get(), CFileParseBase::kChunkSize);
            if (got <= 0) {
                // The last block is reused: the window keeps only its copy.
                m_detectWindow.JoinData(chunk.get(), 0);
                type = creator.GetAnalyType(&m_detectWindow, true);
                if (type != 0)
                    break;
                Fail(SP_ERR_STREAM_TYPE);
                return false;
            }
            scanned += got;
            if (m_detectWindow.JoinData(chunk.get(), static_cast<int>(got)) != SP_OK) {
                Fail(SP_ERR_NO_MEMORY);
                return false;
            }
            type = creator.GetAnalyType(&m_detectWindow);
        }
        // The chunk dies here; the window must not point into it.
        m_detectWindow.ClearBuffer();
        m_streamType = type;
        m_reader.reset(CParserCreator::CreateFileAnalyzer(type));
        m_file->SetPos(0, MOVE_BEGIN);
    } else {
        m_reader.reset(CParserCreator::CreateFileAnalyzer(m_streamType));
    }
    if (m_reader && m_haveKey)
        m_reader->SetExtInfo(m_keyKind, m_key.Data(), static_cast<int>(m_key.Length()));
    return true;
}

void CFileAnalyzer::InsideThreadProc()
{
    if (!WaitAtGate())
        return;
    int rc = SP_OK;
    if (m_sliceStart < 0)
        rc = m_reader->ParseFile(m_file, this);
    else if (m_sliceLength >= 1)
        rc = m_reader->ParseSlice(m_file, this, m_sliceStart, m_sliceLength);
    if (m_indexCallback)
        m_indexCallback(this, nullptr, nullptr, 100, m_user);
    if (m_extIndexCallback)
        m_extIndexCallback(this, nullptr, nullptr, nullptr, 100, m_user);
    m_file->CloseFile();
    m_error.Set(rc);
}

int CFileAnalyzer::Uninit()
{
    if (m_reader)
        m_reader->StopParse();
    CloseThread();
    if (m_file)
        m_file->CloseFile();
    m_indexCallback = nullptr;
    m_fileInfoCallback = nullptr;
    m_extIndexCallback = nullptr;
    m_user = nullptr;
    m_reader.reset();
    return SP_OK;
}

int CFileAnalyzer::OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    int progress = 100;
    if (m_reader && m_error.Get() != SP_ERR_STREAM_TYPE)
        m_reader->GetProcess(&progress);
    if (m_indexCallback)
        return m_indexCallback(this, frame, index, progress, m_user);
    if (m_extIndexCallback)
        return m_extIndexCallback(this, frame, ext, index, progress, m_user);
    // Nobody receives frame data: the reader is answered as a player answers,
    // and builds the same index without reading it, unless its entries
    // take something from that data.
    return m_reader && m_reader->EntriesNeedFrameData() ? 0 : SP_INDEX_NO_FRAME_DATA;
}

int CFileAnalyzer::OnFileInfo(SP_FILE_INFO* info)
{
    if (m_fileInfoCallback)
        return m_fileInfoCallback(this, info, m_user);
    return 1;
}

int CFileAnalyzer::GetProcess(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    if (!m_reader || m_error.Get() == SP_ERR_STREAM_TYPE) {
        *percent = 100;
        return SP_OK;
    }
    return m_reader->GetProcess(percent);
}

int CFileAnalyzer::GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!m_reader)
        return Fail(SP_ERR_NULL_PARAM);
    std::lock_guard<std::mutex> guard(m_readBackLock);
    return m_reader->GetOneIndex(number, index, frame, ext);
}

int CFileAnalyzer::GetIndexCount(int flags, int* count)
{
    if (!m_reader)
        return Fail(SP_ERR_NULL_PARAM);
    return m_reader->GetIndexCount(flags, count);
}

int CFileAnalyzer::GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count)
{
    if (!m_reader)
        return Fail(SP_ERR_NULL_PARAM);
    return m_reader->GetAllIndex(flags, indexes, frames, capacity, count);
}

int CFileAnalyzer::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!m_reader)
        return SP_ERR_NULL_PARAM;
    std::lock_guard<std::mutex> guard(m_readBackLock);
    return m_reader->GetFrameByIndex(index, frame, ext);
}

int CFileAnalyzer::SetExtInfo(unsigned int kind, const unsigned char* key, int length)
{
    m_keyKind = kind;
    CESHead copy;
    m_haveKey = key && length > 0 && copy.SetData(key, static_cast<unsigned int>(length)) == SP_OK;
    m_key = copy;
    // The reader made at creation gets it too (its scan may be running:
    // frames read back from now on are deciphered with it).
    if (m_reader && m_haveKey) {
        std::lock_guard<std::mutex> guard(m_readBackLock);
        if (m_reader->SetReadBackKey(kind, m_key.Data(), static_cast<int>(m_key.Length())) != SP_OK)
            return Fail(SP_ERR_NULL_PARAM);
    }
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
