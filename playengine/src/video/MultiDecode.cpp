/*
 * Decodes a frame cut into side-by-side tiles on one thread per tile and joins the tile pictures
 * into one. Under m_threadMutex, Decode parses the tile table into m_tiles, raises each tile's
 * m_inputReady flag and waits on m_event; a tile thread takes its flag, decodes into a frame from
 * its own pool and raises m_outputReady. A thread that finds the whole round finished signals the
 * event, and CoalesceYUV then copies the results into the caller's frame. After Stop, frames are
 * refused until AllowStart is called.
 */
#include "MultiDecode.h"

#include <cstring>
#include <new>

#include "Logger.h"

namespace qxplay {

namespace {

uint16_t Le16(const uint8_t* p)
{
    // Low byte first: bytes 0x80 0x07 give 0x0780, which is 1920. Reading byte by byte needs no
    // alignment of the table.
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t Le32(const uint8_t* p)
{
    // Each byte is widened before the shift, since a p[3] of 0x80 or more shifted by 24 would not
    // fit a signed int.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

CMultiDecode::CMultiDecode(IMultiVideoDecode* callback) : m_pCallback(callback)
{
    m_event.SFCreateEvent(0, 0);
    Init();
}

CMultiDecode::~CMultiDecode()
{
    // The tile threads signal m_event, so they are joined before it is closed.
    Stop();
    m_event.CloseEvent();
}

// Run by the constructor and at the end of each StopThreads, so a stop also forgets the tile table
// and the layout. m_bHalted is left alone, because a halt has to outlast the stop that set it.
void CMultiDecode::Init()
{
    m_nTileCount = 4;
    m_bStop = 1;
    m_bStarted = 0;
    m_bNoFrame = 0;
    m_nWidth = m_nHeight = 0;
    m_nTileRows = m_nTileCols = 0;
    std::memset(m_tiles, 0, sizeof m_tiles);
    std::memset(m_outputs, 0, sizeof m_outputs);
    for (int i = 0; i < MAX_TILES; ++i) {
        m_inputReady[i] = 0;
        m_outputReady[i] = 0;
    }
}

// Needs m_nTileCount set. On failure the threads already started stay in m_vecThreads, so the
// caller has to run StopThreads.
int CMultiDecode::Start()
{
    // Cleared before the first thread exists, or its loop would end at once.
    m_bStop = 0;
    for (int i = 0; i < m_nTileCount; ++i) {
        CSFThread* thread = new (std::nothrow) CSFThread;
        // The thread owns args once it is created and deletes them when its routine returns; they
        // are deleted here only when creation fails.
        RoutineArgs* args = new (std::nothrow) RoutineArgs{this, i};
        char name[24];
        std::snprintf(name, sizeof name, "qxplay-tile%d", i);
        if (thread == nullptr || args == nullptr ||
            !thread->CreateThread(0, &CMultiDecode::fMultiDecodeRoutine, args, 0, nullptr, name)) {
            delete thread;
            delete args;
            return 0;
        }
        m_vecThreads.push_back(_DECODE_THREAD{thread, i});
        // The pool may follow its thread, because the thread draws no frame until DecodeLocked
        // raises its input flag after Start.
        m_refPools[i].Create();
    }
    m_bStarted = 1;
    return 1;
}

// Called with m_threadMutex held.
void CMultiDecode::StopThreads()
{
    // Set again under the lock: a Decode that got the lock first may have
    // started the tile threads after the stop's first word.
    m_bStop = 1;
    m_bStarted = 0;
    m_event.SetEvent();
    while (!m_vecThreads.empty()) {
        _DECODE_THREAD entry = m_vecThreads.back();
        m_vecThreads.pop_back();
        // The thread uses its decoder and pool up to its last loop, so it is joined before either
        // is closed.
        entry.pThread->WaitThreadExit(static_cast<unsigned>(-1));
        delete entry.pThread;
        m_decoders[entry.nIndex].Close();
        m_refPools[entry.nIndex].Destroy();
    }
    Init();
}

int CMultiDecode::Stop()
{
    // A Decode on another thread (the read thread a stop did not wait for)
    // gives its round up at once and starts no tile thread again until the
    // next play allows it: the tile threads joined below would otherwise be
    // told to go on.
    m_bHalted = 1;
    // Flags and signal come before the lock, because a Decode waiting for its tiles holds
    // m_threadMutex and has to be woken to give it up.
    m_bStop = 1;
    m_event.SetEvent();
    CSFAutoMutexLock lock(m_threadMutex);
    StopThreads();
    return 1;
}

void CMultiDecode::AllowStart()
{
    // Starts no thread itself; the next Decode does.
    m_bHalted = 0;
}

// Accepts at most one row of at most eight tiles whose table and data lie
// inside the frame.
int CMultiDecode::Parse(const __SF_FRAME_INFO* frame)
{
    const int rows = frame->nMSlice;
    const int cols = frame->nNSlice;
    if (rows >= 2 || cols >= 9 || rows * cols == 0) return 0;
    if (frame->nSliceInfoLength != rows * TILE_ENTRY_BYTES * cols) return 0;
    if (frame->pHeader == nullptr || frame->pContent == nullptr || frame->pContent < frame->pHeader) return 0;
    // The table offset counts from pHeader, so the limit is header plus body: a 40-byte header and
    // a 1000-byte body allow a table ending at 1040 at most.
    const size_t frameBytes = size_t(frame->pContent - frame->pHeader) + frame->nFrameBodyLength;
    if (size_t(frame->nSliceInfoOffset) + frame->nSliceInfoLength > frameBytes) return 0;
    const uint8_t* table = frame->pHeader + frame->nSliceInfoOffset;
    const int count = rows * cols;
    for (int i = 0; i < count; ++i) {
        const uint8_t* entry = table + i * TILE_ENTRY_BYTES;
        // An entry holds four 16-bit edges and a 32-bit offset into the body. Edges left 960 and
        // right 1920 make a tile 960 wide.
        const int left = Le16(entry), top = Le16(entry + 2), right = Le16(entry + 4), bottom = Le16(entry + 6);
        const uint32_t offset = Le32(entry + 8);
        if (right <= left || bottom <= top || offset > frame->nFrameBodyLength) return 0;
        m_tiles[i].nWidth = uint16_t(right - left);
        m_tiles[i].nHeight = uint16_t(bottom - top);
        m_tiles[i].nOffset = int32_t(offset);
    }
    for (int i = 0; i < count; ++i) {
        // The table stores no lengths: a tile ends where the next begins, the last at the end of
        // the body. Offsets 0 and 600 in a 1000-byte body give lengths 600 and 400, and falling
        // offsets are refused.
        const uint32_t end = i + 1 < count ? uint32_t(m_tiles[i + 1].nOffset) : frame->nFrameBodyLength;
        if (end < uint32_t(m_tiles[i].nOffset)) return 0;
        m_tiles[i].nLen = int32_t(end - m_tiles[i].nOffset);
    }
    return 1;
}

void CMultiDecode::ResetResolution()
{
    for (int i = 0; i < m_nTileCount; ++i) m_refPools[i].Reset(m_tiles[i].nWidth, m_tiles[i].nHeight);
}

bool CMultiDecode::IsDecodeFinished()
{
    for (int i = 0; i < m_nTileCount; ++i)
        if (!m_outputReady[i] || m_inputReady[i]) return false;
    return true;
}

// A round that cannot finish (a tile had no pool frame): wait until every tile
// is done with its input, then forget the round's outputs.
void CMultiDecode::DropUnfinishedRound()
{
    for (int i = 0; i < m_nTileCount; ++i) {
        // A tile thread holds this lock from taking its input until its output is stored, so
        // getting it means the tile is done.
        CSFAutoMutexLock lock(m_inputMutex[i]);
        m_inputReady[i] = 0;
    }
    // With no input left and no tile at work, nothing can raise an output or m_bNoFrame again, so
    // what is cleared from here on stays clear for the next round.
    for (int i = 0; i < m_nTileCount; ++i) {
        CSFAutoMutexLock lock(m_outputMutex[i]);
        m_outputReady[i] = 0;
    }
    m_bNoFrame = 0;
}

// Returns the callback's result, or 0 when no picture came out or no callback is set. The picture
// record is a local, so the callback must not keep its address.
int CMultiDecode::Decode(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index, DEC_REF_FRAME* target)
{
    if (index == nullptr || target == nullptr) return 0;
    DEC_OUTPUT_PARAM picture{};
    {
        CSFAutoMutexLock lock(m_threadMutex);
        if (!DecodeLocked(index, target, &picture)) return 0;
    }
    // Called back without the lock: the callback may stop this decoder.
    return m_pCallback ? m_pCallback->OnMultiVideoDecodeFinished(direction, index, &picture) : 0;
}

int CMultiDecode::DecodeLocked(__SF_AVINDEX_INFO* index, DEC_REF_FRAME* target, DEC_OUTPUT_PARAM* picture)
{
    if (m_bHalted) return 0;
    const __SF_FRAME_INFO* frame = &index->stFrameInfo;
    if (!m_bStarted) {
        m_nTileCount = frame->nMSlice * frame->nNSlice;
        if (m_nTileCount <= 0 || m_nTileCount > MAX_TILES) return 0;
        if (!Start()) {
            StopThreads();
            return 0;
        }
    }
    if (!Parse(frame)) return 0;
    if (m_nTileRows == 0 || m_nTileCols == 0) {
        m_nTileRows = frame->nMSlice;
        m_nTileCols = frame->nNSlice;
    }
    // Threads, decoders and pools exist once per tile, so a new layout, such as 1x2 after 1x4,
    // means joining them all and starting again.
    if (m_nTileRows != frame->nMSlice || m_nTileCols != frame->nNSlice) {
        DECODE_TILE tiles[MAX_TILES];
        std::memcpy(tiles, m_tiles, sizeof tiles);  // the stop forgets the parsed table
        StopThreads();
        std::memcpy(m_tiles, tiles, sizeof tiles);
        m_nTileRows = frame->nMSlice;
        m_nTileCols = frame->nNSlice;
        m_nTileCount = m_nTileRows * m_nTileCols;
        if (!Start()) {
            StopThreads();
            return 0;
        }
    }
    m_nWidth = frame->nWidth;
    m_nHeight = frame->nHeight;
    // Pools take the tile sizes before any input flag is raised, as a thread draws its frame as
    // soon as it sees the flag.
    ResetResolution();
    // Reset before the stop is looked at: a stop's signal after this point
    // ends the wait below, one before it is seen by the look.
    m_event.ResetEvent();
    for (int i = 0; i < m_nTileCount; ++i) {
        // Points into the caller's frame body, nothing is copied.
        m_tiles[i].pData = frame->pContent + m_tiles[i].nOffset;
        m_tiles[i].nType = frame->nFrameType;
        m_tiles[i].nSubType = frame->nFrameSubType;
        m_tiles[i].nEncodeType = frame->nEncodeType;
        // The flag goes up last and under the lock, so a thread that sees it also sees the
        // finished tile record.
        CSFAutoMutexLock lock(m_inputMutex[i]);
        m_inputReady[i] = 1;
    }
    for (;;) {
        if (m_bStop || m_bHalted) return 0;
        m_event.WaitForEvent(static_cast<unsigned>(-1));
        if (m_bStop || m_bHalted) return 0;
        if (m_bNoFrame) {
            DropUnfinishedRound();
            return 0;
        }
        // A wake-up that finds tiles still at work just waits again.
        if (IsDecodeFinished()) break;
    }
    return CoalesceYUV(target, picture);
}

int CMultiDecode::CoalesceYUV(DEC_REF_FRAME* target, DEC_OUTPUT_PARAM* picture)
{
    if (!IsDecodeFinished()) return 0;
    int width = 0;
    int height = 0;
    for (int i = 0; i < m_nTileCount; ++i) {
        if (m_outputs[i].nIsUseful != 1) continue;
        // Tiles stand in one row, so widths add up: two of 960x1080 make 1920x1080, which needs
        // 2073600 luma bytes and 518400 for each chroma plane.
        width += m_outputs[i].nWidthY;
        height = m_outputs[i].nHeightY;
    }
    // The lowest tile sets the row count, so no plane is read past its end: heights 1080 and 1072
    // give 1072 rows.
    int rows = m_nHeight;
    for (int i = 0; i < m_nTileCount; ++i)
        if (m_outputs[i].nIsUseful == 1 && m_outputs[i].nHeightY < rows) rows = m_outputs[i].nHeightY;
    // Nothing delivered, or a joined picture that does not fit the target frame.
    const bool fits = target->pY && target->pU && target->pV &&
                      int64_t(width) * rows <= RefFrameLumaBytes(*target) &&
                      int64_t(width / 2) * (rows / 2) <= RefFrameChromaBytes(*target);
    if (width == 0 || rows <= 0 || !fits) {
        // Also cleared on failure, or the next round would start with old outputs marked ready.
        for (int i = 0; i < m_nTileCount; ++i) m_outputReady[i] = 0;
        return 0;
    }
    uint8_t* dst[3] = {target->pY, target->pU, target->pV};
    for (int plane = 0; plane < 3; ++plane) {
        const int planeRows = plane == 0 ? rows : rows / 2;
        for (int row = 0; row < planeRows; ++row) {
            for (int i = 0; i < m_nTileCount; ++i) {
                const DEC_OUTPUT_PARAM& o = m_outputs[i];
                if (o.nIsUseful != 1) continue;
                const uint8_t* src = plane == 0 ? o.pY : plane == 1 ? o.pU : o.pV;
                const int stride = plane == 0 ? o.nStrideY : plane == 1 ? o.nStrideU : o.nStrideV;
                const int bytes = plane == 0 ? o.nWidthY : plane == 1 ? o.nWidthU : o.nWidthV;
                // Sources advance by their stride, the target by the bytes copied, so the joined
                // planes are packed and their strides equal their widths.
                std::memcpy(dst[plane], src + size_t(row) * stride, bytes);
                dst[plane] += bytes;
            }
        }
    }
    picture->pY = target->pY;
    picture->pU = target->pU;
    picture->pV = target->pV;
    picture->nWidthY = picture->nStrideY = width;
    picture->nWidthU = picture->nWidthV = picture->nStrideU = picture->nStrideV = width / 2;
    picture->nHeightY = rows < height ? rows : height;
    picture->nHeightU = picture->nHeightV = picture->nHeightY / 2;
    picture->index = target->index;
    picture->nIsUseful = 1;
    for (int i = 0; i < m_nTileCount; ++i) m_outputReady[i] = 0;
    return 1;
}

void* CMultiDecode::fMultiDecodeRoutine(void* argument)
{
    RoutineArgs* args = static_cast<RoutineArgs*>(argument);
    args->self->MultiDecodeRoutine(args->index);
    delete args;
    return nullptr;
}

void CMultiDecode::MultiDecodeRoutine(int i)
{
    bool idle = false;
    while (!m_bStop) {
        // Sleeps before taking the lock, leaving it free for Decode to raise the flag.
        if (idle) CSFSystem::SFSleep(IDLE_SLEEP_MS);
        // Held to the end of this pass, decoding included; DropUnfinishedRound relies on that.
        CSFAutoMutexLock lock(m_inputMutex[i]);
        idle = !m_inputReady[i];
        if (idle) continue;
        m_inputReady[i] = 0;
        DEC_REF_FRAME* frame = m_refPools[i].GetRefFrame(nullptr, 1);
        if (frame == nullptr) {
            // Without a frame this tile yields no output and the round could never finish, so
            // Decode is woken to drop it.
            m_bNoFrame = 1;
            m_event.SetEvent();
            idle = true;
            continue;
        }
        const DECODE_TILE& tile = m_tiles[i];
        DEC_INPUT_PARAM in{};
        in.pRef = frame;
        in.pData = tile.pData;
        in.nLen = tile.nLen;
        in.nStreamMode = 1;
        in.nOutputFormat = 1;
        in.nDecodeMode = int32_t(0x80000000u);
        __SF_FRAME_INFO info{};
        // The tile is presented to its decoder as a whole frame of its own size.
        info.nFrameType = tile.nType;
        info.nFrameSubType = tile.nSubType;
        info.nEncodeType = uint8_t(tile.nEncodeType);
        info.nWidth = tile.nWidth;
        info.nHeight = tile.nHeight;
        info.pContent = info.pHeader = tile.pData;
        info.nFrameBodyLength = uint32_t(tile.nLen);
        m_decoders[i].SetInt32(DEC_OPT_THREAD_NUM, 1);
        DEC_OUTPUT_PARAM out{};
        // If either call fails, out is still stored below and the round can finish; CoalesceYUV
        // skips a tile whose nIsUseful is not 1.
        if (m_decoders[i].DecodeBegin(&info, &in, &out) > 0) m_decoders[i].Decode(&info, &in, &out);
        {
            CSFAutoMutexLock outputLock(m_outputMutex[i]);
            m_outputs[i] = out;
            m_outputReady[i] = 1;
        }
        if (IsDecodeFinished()) m_event.SetEvent();
    }
}

}  // namespace qxplay
