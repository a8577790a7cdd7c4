/*
 * Buffered file access whose device work is handed to background threads, with direct synchronous
 * access when a file has no buffers. Callers copy data in and out of fixed-size buffers; a buffer
 * that must be stored or filled is marked with a submit type and an event is queued, and a file
 * thread later does the seek and transfer. A caller that cannot go on gets a short count and is
 * notified when to try again. A buffer's busy flag passes its ownership between caller and file
 * thread. Files get buffers only if the file threads are already running when the buffers are set
 * up. Closing a buffered file waits behind its queued events.
 */
#include "DudEzevorovu/NFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <deque>
#include <map>
#include <vector>

#include "DudEzevorovu/NetThread.h"
#include "Event.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;
using Infra::CMutex;

// ---- storage device ----

CDefaultStorDev::~CDefaultStorDev() {
    if (m_file) std::fclose(m_file);
}

int32_t CDefaultStorDev::Open(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr) return -1;
    // The path is kept because Stat looks the file up by name, not by descriptor.
    std::strncpy(m_path, path, sizeof m_path - 1);
    // Close-on-exec, as every descriptor of the library.
    std::string closing(mode);
    // For example "rb" becomes "rbe", while a mode that already has an 'e' is passed on as it is.
    if (closing.find('e') == std::string::npos)
        closing += 'e';
    m_file = std::fopen(m_path, closing.c_str());
    if (m_file == nullptr) {
        NET_OBJ_LOG(2, "%s : open file failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return 0;
}

// The device must come from new, and the pointer is dead after this call. The destructor closes
// the stream.
void CDefaultStorDev::Close() { delete this; }

int32_t CDefaultStorDev::Write(const char* data, uint32_t len) {
    return m_file ? static_cast<int32_t>(std::fwrite(data, 1, len, m_file)) : -1;
}

int32_t CDefaultStorDev::Read(char* buf, uint32_t len) {
    return m_file ? static_cast<int32_t>(std::fread(buf, 1, len, m_file)) : -1;
}

// SEEK_END is refused. The result is 0 on success, not the new position, which is what the file
// threads test for.
int32_t CDefaultStorDev::Seek(int64_t offset, int whence) {
    if (m_file == nullptr || (whence != SEEK_SET && whence != SEEK_CUR)) return -1;
    return fseeko(m_file, static_cast<off_t>(offset), whence);
}

int32_t CDefaultStorDev::Stat(NFile_Info* info) {
    struct stat st {};
    if (info == nullptr) return -1;
    // Bytes still held by stdio are pushed out first, or the size found through the path would
    // miss them.
    if (m_file) std::fflush(m_file);
    if (::stat(m_path, &st) != 0) {
        NET_OBJ_LOG(2, "%s : get fstat failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    info->ctime = st.st_ctime;
    info->atime = st.st_atime;
    info->mtime = st.st_mtime;
    info->size = st.st_size;
    info->zero = 0;
    std::memcpy(info->name, m_path, sizeof info->name);
    return 0;
}

// ---- buffers ----

namespace {

// The process-wide pool of 128 KiB blocks; at most 257 are kept.
class CNBufPool {
public:
    // The block's old contents are not cleared; the owning buffer's length says which bytes count.
    // malloc runs after the guard's scope ends, so an allocation does not hold up other threads.
    char* Pop() {
        {
            CGuard guard(m_lock);
            if (!m_blocks.empty()) {
                char* b = m_blocks.front();
                m_blocks.pop_front();
                return b;
            }
        }
        return static_cast<char*>(std::malloc(CNFile::kBufferSize));
    }
    void Push(char* block) {
        CGuard guard(m_lock);
        // The size is tested before the push: with 256 blocks held one more is taken, making 257,
        // and the next is freed.
        if (m_blocks.size() <= 256)
            m_blocks.push_back(block);
        else
            std::free(block);
    }
    void Fill(size_t n) {
        CGuard guard(m_lock);
        while (m_blocks.size() < n) m_blocks.push_back(static_cast<char*>(std::malloc(CNFile::kBufferSize)));
    }

private:
    CMutex m_lock;
    std::deque<char*> m_blocks;
};

CNBufPool& bufPool() {
    // Allocated once and not destroyed, so threads still running at process exit can go on using
    // it.
    static CNBufPool* pool = new CNBufPool;
    return *pool;
}

// What a file thread has to do with a locked buffer. Both write kinds store the data; RELEASE then
// empties the buffer and gives its block back to the pool, KEEP only clears dirty.
enum : uint32_t { SUBMIT_NONE = 0, SUBMIT_READ = 1, SUBMIT_WRITE_KEEP = 2, SUBMIT_WRITE_RELEASE = 3 };

// A window [offset, offset + size) on the file, of which the first length bytes are valid. The
// mutex protects only busy and submit; the other fields belong to whoever set busy, and that
// ownership can move to another thread through Submit.
struct CNFileBuf {
    CMutex lock;
    bool busy = false;
    uint32_t submit = SUBMIT_NONE;
    // -1 means the buffer holds no file position.
    int64_t offset = -1;
    uint32_t size = CNFile::kBufferSize;
    uint32_t length = 0;
    bool dirty = false;
    bool eof = false;
    char* mem = nullptr;

    // Does not wait for the owner. On false the callers skip this buffer and look at another.
    bool TryLock() {
        CGuard guard(lock);
        if (busy) return false;
        busy = true;
        return true;
    }
    // Submit is cleared together with busy, so a free buffer is not mistaken for one waiting for a
    // file thread.
    void UnLock() {
        CGuard guard(lock);
        busy = false;
        submit = SUBMIT_NONE;
    }
    // busy stays set: the submitter gives the buffer away, and the file thread unlocks it when the
    // transfer is done.
    void Submit(uint32_t type) {
        CGuard guard(lock);
        assert(busy && "m_busy == true");
        submit = type;
    }
    uint32_t Submitted() {
        CGuard guard(lock);
        return busy ? submit : SUBMIT_NONE;
    }
    // Leaves mem and busy alone, so the owner can refill the same block while still holding the
    // buffer.
    void Reset() {
        submit = SUBMIT_NONE;
        offset = -1;
        length = 0;
        dirty = eof = false;
    }
    void Malloc() {
        if (mem == nullptr) mem = bufPool().Pop();
    }
    void Free() {
        if (mem) bufPool().Push(mem);
        mem = nullptr;
    }
    // Tests the window, not the valid data. With offset 0 and length 100, position 500 is
    // contained although no byte is there yet, so lockHolder asks a second question.
    bool Contains(int64_t pos) const { return offset >= 0 && pos >= offset && pos < offset + size; }
    // The position may touch the end of the data but not lie beyond it, so no gap arises. With
    // size 131072, at 131000 and n 200, 72 bytes are copied, full is set, and the caller takes the
    // other 128 elsewhere.
    uint32_t Write(const char* data, uint32_t n, bool& full, int64_t pos) {
        assert(offset >= 0 && pos >= offset && "m_file_offset >= 0 && file_offset >= m_file_offset");
        assert(static_cast<uint64_t>(pos - offset) <= length && "(uint64_t)(file_offset - m_file_offset) <= m_buf_offset");
        uint32_t at = static_cast<uint32_t>(pos - offset);
        uint32_t c = std::min(n, size - at);
        std::memcpy(mem + at, data, c);
        // Overwriting in the middle must not shorten the data: 10 bytes at 20 in a buffer of
        // length 100 leave it at 100.
        length = std::max(length, at + c);
        dirty = true;
        full = at + c == size;
        return c;
    }
    uint32_t Read(char* dst, uint32_t n, bool& all, bool& atEof, int64_t pos) {
        assert(offset >= 0 && pos >= offset && "m_file_offset >= 0 && file_offset >= m_file_offset");
        assert(static_cast<uint64_t>(pos - offset) <= length && "(uint64_t)(file_offset - m_file_offset) <= m_buf_offset");
        uint32_t at = static_cast<uint32_t>(pos - offset);
        uint32_t c = std::min(n, length - at);
        if (c) std::memcpy(dst, mem + at, c);
        all = at + c == length;
        // End of file is reported only once the last byte of the buffer has been taken.
        atEof = all && eof;
        return c;
    }
};

// For a write or read event, arg 1 asks for a retry after failure; for a write it also allows the
// write-again message. file is null for a message event, which belongs to no file.
struct file_event {
    uint32_t type;
    int64_t arg;
    CNFile* file;
};

struct FileThreads {
    CMutex mutex;  // guards the work list and the per-file counts
    std::deque<file_event> work;
    // Events queued or being handled for each file. A close goes ahead only when its own event is
    // the last one counted.
    std::map<CNFile*, int> counts;
    std::vector<Infra::CThreadLite*> threads;
    CEventSemaphore sem;
    // The number of threads created. While it is 0, events are dropped and files get no buffers.
    std::atomic<int> running{0};
};
FileThreads& FT() {
    static FileThreads* ft = new FileThreads;
    return *ft;
}

void fileThreadProc(Infra::CThreadLite& self) {
    while (self.looping()) {
        FT().sem.wait();
        // DestroyFileThread wakes each thread after cancelling it, so the loop condition is tested
        // again before any work is taken.
        if (!self.looping()) break;
        CFileThread::handle_file_io();
    }
}

}  // namespace

// io_lock serialises the caller's operations on the buffers; the file threads do not take it and
// rely on busy instead. position is shared by reading and writing.
struct CNFile::State {
    CNStorDev_IF* dev = nullptr;
    NFile_Info info{};
    int64_t notify_id = 0;
    std::vector<CNFileBuf*> bufs;
    CMutex writing_lock;
    bool writing = false;
    uint32_t count = 0;
    uint32_t buffer_size = 0;
    int64_t position = 0;
    CMutex reading_lock;
    bool reading = false;
    CMutex msg_lock;
    // While set, Read returns 0 at once; the file thread clears it after sending the read-again
    // message. The write flag works the same way.
    bool need_read_message = false;
    bool need_write_message = false;
    // The buffer last read from, a shortcut for sequential access. It holds only while position
    // equals after_read; cur_write and after_write pair up likewise.
    CNFileBuf* cur_read = nullptr;
    int64_t after_read = -1;
    CNFileBuf* cur_write = nullptr;
    int64_t after_write = -1;
    CMutex io_lock;
    CMutex dev_lock;  // the device is used by the caller and by the file threads
    uint32_t next_read_buffer = 0;

    // Takes no buffer locks and discards unwritten data, so nobody may still be using the buffers.
    // A count of 0 afterwards switches the file to direct device access.
    void freeBuffers() {
        for (CNFileBuf* b : bufs) {
            b->Free();
            delete b;
        }
        bufs.clear();
        count = buffer_size = 0;
        cur_read = cur_write = nullptr;
    }
    bool flag(CMutex& m, bool& f) {
        CGuard guard(m);
        return f;
    }
    void setFlag(CMutex& m, bool& f, bool v) {
        CGuard guard(m);
        f = v;
    }
};

// ---- file threads ----

int32_t CFileThread::CreateFileThread(uint32_t ncpu) {
    FileThreads& ft = FT();
    ft.sem.init(0);
    bufPool().Fill(64);
    // Two threads for each CPU, so ncpu 4 starts 8.
    for (uint32_t i = 0; i < 2 * ncpu; ++i) {
        Infra::CThreadLite* t = new Infra::CThreadLite(Infra::CThreadLite::ThreadProc(&fileThreadProc), "DudEzevorovu::FileThread", 64, 0, 0);
        ft.threads.push_back(t);
        t->createThread();
    }
    // Set last, so that events are accepted only once the threads that handle them have been
    // created.
    ft.running = static_cast<int>(ft.threads.size());
    return 0;
}

int32_t CFileThread::DestroyFileThread() {
    FileThreads& ft = FT();
    // Cancel before waking: each thread then gets one push, finds looping() false and leaves its
    // loop.
    for (Infra::CThreadLite* t : ft.threads) t->cancelThread();
    for (size_t i = 0; i < ft.threads.size(); ++i) ft.sem.push();
    for (Infra::CThreadLite* t : ft.threads) t->destroyThread();
    for (Infra::CThreadLite* t : ft.threads) delete t;
    ft.threads.clear();
    ft.running = 0;
    return 0;
}

int32_t CFileThread::GetFileThreadState() { return FT().running > 0 ? 1 : 0; }

void CFileThread::RegisterEvent(CNFile* file, FILE_MASK type, int64_t arg) {
    FileThreads& ft = FT();
    if (ft.running == 0) return;
    {
        CGuard guard(ft.mutex);
        ft.work.push_back(file_event{static_cast<uint32_t>(type), arg, file});
        // Counted under the same lock as the push, so a thread that takes the event finds it in
        // the count.
        if (file) ++ft.counts[file];
    }
    ft.sem.push();
}

void CFileThread::RegisterMsg() { RegisterEvent(nullptr, FILE_EVENT_MSG, 0); }

int32_t CFileThread::handle_file_io() {
    FileThreads& ft = FT();
    file_event ev;
    {
        CGuard guard(ft.mutex);
        if (ft.work.empty()) return 0;
        ev = ft.work.front();
        ft.work.pop_front();
    }
    bool again = false;
    switch (ev.type) {
    case FILE_EVENT_WRITE: {
        int32_t r = ev.file->handle_write_file(ev.arg);
        // 2 means another thread is writing this file, so the event must come back whatever its
        // arg; a failure is retried only when arg is 1.
        again = r == 2 || (r == 0 && ev.arg == 1);
        break;
    }
    case FILE_EVENT_READ:
        again = ev.file->handle_read_file() == 0 && ev.arg == 1;
        break;
    case FILE_EVENT_CLOSE: {
        bool only;
        {
            CGuard guard(ft.mutex);
            // The close counts itself. With two writes outstanding the count is 3, and the close
            // goes round the queue until it has dropped to 1.
            only = ft.counts[ev.file] == 1;
        }
        if (only) {
            {
                CGuard guard(ft.mutex);
                // The entry goes first, because the file may no longer exist after
                // handle_close_file; hence also the direct return.
                ft.counts.erase(ev.file);
            }
            ev.file->handle_close_file();
            return 1;
        }
        again = true;
        break;
    }
    default:
        CNetThread::handle_notify_IO();
        return 1;
    }
    // A repeated event goes to the back with its count unchanged, so a pending close still waits
    // for it.
    if (again) {
        {
            CGuard guard(ft.mutex);
            ft.work.push_back(ev);
        }
        ft.sem.push();
        return 1;
    }
    CGuard guard(ft.mutex);
    if (ev.file && --ft.counts[ev.file] <= 0) ft.counts.erase(ev.file);
    return 1;
}

// ---- file ----

CNFile::CNFile() : m_fstate(new State) {}
CNFile::~CNFile() {
    m_fstate->freeBuffers();
    delete m_fstate;
}

// Takes over the device, even on failure, when it is closed here. A null dev selects the default
// one.
CNFile* CNFile::Open(int64_t notify_id, const char* path, const char* mode, CNStorDev_IF* dev) {
    CNFile* file = new CNFile;
    State& s = *file->m_fstate;
    s.dev = dev ? dev : new CDefaultStorDev;
    if (s.dev->Open(path, mode) != 0) {
        s.dev->Close();
        s.dev = nullptr;
        file->CNetHandler::Close();
        return nullptr;
    }
    s.dev->Stat(&s.info);
    s.notify_id = notify_id;
    if (s.count == 0) file->SetBufferSize(kBufferSize, 4);
    return file;
}

uint32_t CNFile::BufferCount() { return m_fstate->count; }

// size only helps decide the count, as each buffer has kBufferSize bytes: (4096, 8) gives 8
// buffers, (0, 8) gives 4. Asking for the present count keeps the buffers and their data.
int32_t CNFile::SetBufferSize(uint32_t size, uint32_t count) {
    State& s = *m_fstate;
    CGuard io(s.io_lock);
    if (CFileThread::GetFileThreadState() && s.dev->NeedAIO()) {
        uint32_t n = size > 0 && count > 0 ? count : 4;
        if (!s.bufs.empty() && n == s.count) return 0;
        s.freeBuffers();
        for (uint32_t i = 0; i < n; ++i) s.bufs.push_back(new CNFileBuf);
        s.count = n;
        s.buffer_size = kBufferSize;
        return 0;
    }
    s.freeBuffers();
    return 0;
}

namespace {
// Gives up a locked buffer: a dirty one goes to the file thread to be written
// (setting post; the write releases it), a clean one is emptied and unlocked.
void giveUp(CNFileBuf* b, bool& post) {
    // post is only ever set here, so a caller can pass the same flag for several buffers and queue
    // one event for all of them.
    if (b->dirty) {
        b->Submit(SUBMIT_WRITE_RELEASE);
        post = true;
        return;
    }
    b->Reset();
    b->UnLock();
}

// Submits (dirty) or resets (clean) every buffer the window [pos, pos + size) runs into.
void cleanOverlap(CNFile::State& s, int64_t pos, bool& post) {
    // Keeps a new buffer at pos from covering bytes another one holds. With pos 100000 and
    // 131072-byte buffers, one at 131072 is given up; one starting at or before pos was
    // lockHolder's concern.
    for (CNFileBuf* b : s.bufs) {
        if (!b->TryLock()) continue;
        if (b->offset > pos && b->offset < pos + static_cast<int64_t>(s.buffer_size))
            giveUp(b, post);
        else
            b->UnLock();
    }
}

// Locks and returns the buffer holding pos that `usable` accepts. A buffer that
// holds pos but is not usable is given up.
template <class Usable>
CNFileBuf* lockHolder(CNFile::State& s, int64_t pos, bool& post, Usable usable) {
    for (CNFileBuf* b : s.bufs) {
        if (!b->TryLock()) continue;
        if (!b->Contains(pos)) {
            b->UnLock();
            continue;
        }
        if (usable(b)) return b;
        giveUp(b, post);
    }
    return nullptr;
}

// Locks and returns a buffer that holds no file position yet.
CNFileBuf* lockUnplaced(CNFile::State& s) {
    for (CNFileBuf* b : s.bufs) {
        if (!b->TryLock()) continue;
        if (b->offset == -1) return b;
        b->UnLock();
    }
    return nullptr;
}

// Locks, resets and returns the first clean buffer, looking from index `first` round.
CNFileBuf* lockClean(CNFile::State& s, uint32_t first) {
    // Only clean data is dropped, since it can be read from the device again. With first 3 and 4
    // buffers the order is 3, 0, 1, 2.
    for (uint32_t i = 0; i < s.count; ++i) {
        CNFileBuf* b = s.bufs[(first + i) % s.count];
        if (!b->TryLock()) continue;
        if (!b->dirty) {
            b->Reset();
            return b;
        }
        b->UnLock();
    }
    return nullptr;
}
}  // namespace

// Returns the bytes accepted, which may be fewer than len. The caller offers the rest again after
// MSG_WRITE_AGAIN; until that is sent, further calls return 0.
int32_t CNFile::Write(const char* data, uint32_t len) {
    State& s = *m_fstate;
    if (s.flag(s.msg_lock, s.need_write_message)) return 0;
    if (data == nullptr || len == 0) {
        Notify(s.notify_id, MSG_IO_ERROR, 0);
        return 0;
    }
    if (s.count == 0) {
        CGuard dev(s.dev_lock);
        uint32_t done = 0;
        while (done < len) {
            int32_t n = s.dev->Write(data + done, len - done);
            if (n < 0) Notify(s.notify_id, MSG_IO_ERROR, 0);
            if (n <= 0) break;
            done += static_cast<uint32_t>(n);
        }
        return static_cast<int32_t>(done);
    }
    CGuard io(s.io_lock);
    CNFileBuf* cur = nullptr;
    if (s.cur_write && s.position == s.after_write && s.cur_write->TryLock()) cur = s.cur_write;
    uint32_t total = 0;
    while (len > 0) {
        if (cur == nullptr) {
            // Finding a write buffer.
            bool post = false;
            const int64_t pos = s.position;
            // The data must reach pos. In a buffer at 0 with 100 bytes, position 100 appends, but
            // 150 would leave a gap, so the buffer is given up.
            cur = lockHolder(s, pos, post, [pos](CNFileBuf* b) { return b->offset + b->length >= pos; });
            if (cur == nullptr) {
                // Runs before the search for an unplaced buffer, because clean buffers it empties
                // can be picked up there.
                cleanOverlap(s, s.position, post);
                cur = lockUnplaced(s);
            }
            if (cur == nullptr) cur = lockClean(s, 0);
            if (cur == nullptr) {
                // The flag goes up before the event is queued, so the file thread that handles the
                // event sees that a message is owed.
                s.setFlag(s.msg_lock, s.need_write_message, true);
                CFileThread::RegisterEvent(this, FILE_EVENT_WRITE, 1);
                break;
            }
            if (cur->offset == -1) cur->offset = s.position;
            if (post) CFileThread::RegisterEvent(this, FILE_EVENT_WRITE, 1);
            s.cur_write = cur;
        }
        // A released buffer has lost its block to the pool, so one is fetched when data arrives.
        cur->Malloc();
        bool full = false;
        uint32_t c = cur->Write(data, len, full, s.position);
        s.position += c;
        s.after_write = s.position;
        total += c;
        data += c;
        len -= c;
        // A full buffer stays locked and now belongs to the file thread, so both references to it
        // are dropped.
        if (full) {
            cur->Submit(SUBMIT_WRITE_RELEASE);
            CFileThread::RegisterEvent(this, FILE_EVENT_WRITE, 0);
            cur = nullptr;
            s.cur_write = nullptr;
        }
    }
    // A partly filled buffer stays dirty in memory until it fills up, is displaced, or Seek or
    // Close submits it.
    if (cur) cur->UnLock();
    return static_cast<int32_t>(total);
}

int32_t CNFile::Read(char* buf, uint32_t len, bool& eof) {
    State& s = *m_fstate;
    eof = false;
    if (s.flag(s.msg_lock, s.need_read_message)) return 0;
    if (buf == nullptr || len == 0) {
        Notify(s.notify_id, MSG_IO_ERROR, 0);
        return 0;
    }
    if (s.count == 0) {
        CGuard dev(s.dev_lock);
        uint32_t done = 0;
        while (done < len) {
            int32_t n = s.dev->Read(buf + done, len - done);
            if (n == 0) eof = true;
            if (n < 0) Notify(s.notify_id, MSG_IO_ERROR, 0);
            if (n <= 0) break;
            done += static_cast<uint32_t>(n);
        }
        return static_cast<int32_t>(done);
    }
    if (s.flag(s.reading_lock, s.reading)) return 0;
    CGuard io(s.io_lock);
    // After a seek or a write the remembered buffer no longer matches the position.
    if (s.position != s.after_read) s.cur_read = nullptr;
    uint32_t total = 0;
    for (;;) {
        CNFileBuf* b = nullptr;
        if (s.cur_read && s.cur_read->TryLock()) b = s.cur_read;
        if (b == nullptr) {
            s.cur_read = nullptr;
            bool post = false;
            const int64_t pos = s.position;
            // pos == offset is accepted even with length 0: a read that starts exactly at the end
            // of the file leaves such a buffer, and refusing it would start the same read again
            // instead of reporting eof.
            b = lockHolder(s, pos, post,
                           [pos](CNFileBuf* c) { return pos == c->offset || pos < c->offset + c->length; });
            if (b == nullptr) {
                cleanOverlap(s, s.position, post);
                if (post) CFileThread::RegisterEvent(this, FILE_EVENT_WRITE, 1);
                CNFileBuf* ahead = lockUnplaced(s);
                if (ahead == nullptr) {
                    ahead = lockClean(s, s.next_read_buffer);
                    if (ahead) s.next_read_buffer = (s.next_read_buffer + 1) % s.count;
                }
                if (ahead == nullptr) {
                    // Nothing free to read into: the caller simply tries again.
                    Notify(s.notify_id, MSG_READ_AGAIN, 0);
                    break;
                }
                // Both flags are set before the event exists. Set afterwards, they could overwrite
                // the file thread's clearing and block later reads.
                s.setFlag(s.msg_lock, s.need_read_message, true);
                s.setFlag(s.reading_lock, s.reading, true);
                // The file thread seeks to this offset, so it must be in place before the buffer
                // is submitted.
                ahead->offset = s.position;
                ahead->Submit(SUBMIT_READ);
                CFileThread::RegisterEvent(this, FILE_EVENT_READ, 0);
                break;
            }
        }
        s.cur_read = b;
        bool all = false, atEof = false;
        uint32_t c = b->Read(buf, len, all, atEof, s.position);
        b->UnLock();
        // A used-up buffer is forgotten, and the next round searches by position.
        if (all) s.cur_read = nullptr;
        s.position += c;
        s.after_read = s.position;
        total += c;
        buf += c;
        len -= c;
        if (atEof) {
            eof = true;
            break;
        }
        if (len == 0 || c == 0) break;
    }
    return static_cast<int32_t>(total);
}

namespace {
// Busy buffers are skipped, as they have another owner. The event is queued even if nothing is
// dirty, so a write-again message still owed can go out.
void submitAll(CNFile* file, CNFile::State& s) {
    for (CNFileBuf* b : s.bufs) {
        if (!b->TryLock()) continue;
        if (b->dirty)
            b->Submit(SUBMIT_WRITE_RELEASE);
        else
            b->UnLock();
    }
    CFileThread::RegisterEvent(file, FILE_EVENT_WRITE, 1);
}
}  // namespace

int64_t CNFile::Seek(int64_t offset, int whence) {
    State& s = *m_fstate;
    if (s.count == 0) {
        CGuard dev(s.dev_lock);
        return s.dev->Seek(offset, whence);
    }
    CGuard io(s.io_lock);
    // Only the logical position moves, say from 100 by -20 to 80. The file threads seek the device
    // for each buffer, so the result here is 0, not a position.
    s.position = whence == SEEK_CUR ? s.position + offset : offset;
    s.cur_read = s.cur_write = nullptr;
    submitAll(this, s);
    return 0;
}

int32_t CNFile::Stat(NFile_Info* info) {
    State& s = *m_fstate;
    if (info == nullptr) return -1;
    CGuard dev(s.dev_lock);
    // The data taken at open is returned; a zero ctime means there is none yet, and the device is
    // asked.
    if (s.info.ctime == 0) {
        int32_t rc = s.dev->Stat(&s.info);
        if (rc != 0) return rc;
    }
    *info = s.info;
    return 0;
}

void CNFile::Close() {
    State& s = *m_fstate;
    if (s.count == 0) {
        {
            CGuard dev(s.dev_lock);
            if (s.dev) s.dev->Close();
            s.dev = nullptr;
        }
        CNetHandler::Close();
        return;
    }
    {
        CGuard io(s.io_lock);
        // io_lock must be released before the close event is queued, because a file thread may
        // then delete this object, mutex included.
        submitAll(this, s);
    }
    CFileThread::RegisterEvent(this, FILE_EVENT_CLOSE, 1);
}

void CNFile::handle_close_file() { CNetHandler::Close(); }

// Ends the object's life, so it must have come from new. The device is already null when an
// unbuffered Close has closed it.
int32_t CNFile::handle_close(CNetHandler*) {
    State& s = *m_fstate;
    s.freeBuffers();
    if (s.dev) s.dev->Close();
    s.dev = nullptr;
    delete this;
    return -1;
}

// Returns 1 when done, 0 when the device failed and 2 when another thread is already writing this
// file.
int32_t CNFile::handle_write_file(int64_t notify) {
    State& s = *m_fstate;
    {
        CGuard guard(s.writing_lock);
        if (s.writing) return 2;  // another file thread writes this file: try again later
        s.writing = true;
    }
    std::vector<CNFileBuf*> out;
    for (CNFileBuf* b : s.bufs) {
        uint32_t t = b->Submitted();
        if (t == SUBMIT_WRITE_KEEP || t == SUBMIT_WRITE_RELEASE) out.push_back(b);
    }
    // Buffers are written in ascending file order, for example 0, 131072, 262144, whatever their
    // order in the list.
    std::sort(out.begin(), out.end(), [](CNFileBuf* a, CNFileBuf* b) { return a->offset < b->offset; });
    for (CNFileBuf* b : out) {
        CGuard dev(s.dev_lock);
        bool failed = s.dev->Seek(b->offset, SEEK_SET) != 0;
        uint32_t done = 0;
        while (!failed && done < b->length) {
            int32_t n = s.dev->Write(b->mem + done, b->length - done);
            if (n <= 0) failed = true;
            else done += static_cast<uint32_t>(n);
        }
        // The failed buffer and those after it stay locked and submitted, so a later pass writes
        // them again from their start.
        if (failed) {
            Notify(s.notify_id, MSG_IO_ERROR, 0);
            s.setFlag(s.writing_lock, s.writing, false);
            return 0;
        }
        // The type is read before Reset clears it, and unlocking comes last, because callers may
        // take the buffer from then on.
        if (b->Submitted() == SUBMIT_WRITE_RELEASE) {
            b->Reset();
            b->Free();
        } else {
            b->dirty = false;
        }
        b->UnLock();
    }
    if (notify == 1) {
        CGuard guard(s.msg_lock);
        // Tested and cleared under msg_lock, so one refused Write brings one message.
        if (s.need_write_message) {
            Notify(s.notify_id, MSG_WRITE_AGAIN, 0);
            s.need_write_message = false;
        }
    }
    s.setFlag(s.writing_lock, s.writing, false);
    return 1;
}

int32_t CNFile::handle_read_file() {
    State& s = *m_fstate;
    int filled = 0;
    for (CNFileBuf* b : s.bufs) {
        if (b->Submitted() != SUBMIT_READ) continue;
        b->Malloc();
        CGuard dev(s.dev_lock);
        uint32_t done = 0;
        bool failed = s.dev->Seek(b->offset, SEEK_SET) != 0;
        while (!failed && done < b->size) {
            int32_t n = s.dev->Read(b->mem + done, b->size - done);
            if (n < 0) failed = true;
            if (n <= 0) {
                // Set when the device runs out before the buffer is full. A file ending exactly at
                // the buffer's end leaves it false, and the next read gets 0 bytes and sets it.
                b->eof = !failed;
                break;
            }
            done += static_cast<uint32_t>(n);
        }
        if (failed) {
            Notify(s.notify_id, MSG_IO_ERROR, 0);
            return 0;
        }
        b->length = done;
        b->dirty = false;
        b->UnLock();
        ++filled;
    }
    // The buffers are unlocked and reading is cleared before the message goes out, so a Read made
    // in answer to it is not turned away by that flag.
    if (filled > 0) {
        s.setFlag(s.reading_lock, s.reading, false);
        CGuard guard(s.msg_lock);
        if (s.need_read_message) {
            Notify(s.notify_id, MSG_READ_AGAIN, 0);
            s.need_read_message = false;
        }
    }
    return 1;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
