#pragma once
// A file read whole into memory on threads of their own, ahead of the code
// that works on its bytes. A fresh buffer of tens of MiB costs the kernel a
// page set-up for every page written into it, and the copy out of the file
// follows; read ahead, both overlap that work instead of preceding it, and
// a large file is read by two threads at once (the second through a file
// object of its own), taking turns at stripes of one huge page each: the
// bytes in from the start then grow at the pace of both, so the code that
// works on them right behind ends soon after the read does (with halves
// read at once it still has the whole second half to go through once the
// first half is in).
// A file of one piece or less is read at once by the caller, as starting a
// thread would cost more than it saves.

#include "FileManipulate.h"
#include "LargeBuffer.h"
#include "SPSync.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Velkor {
namespace StreamParser {

class CWholeFileRead {
public:
    // The step of the read: what the first wait costs at most, and how
    // often a reader says how far it is.
    static const long long kPiece = 1 << 20;
    // Files from this size on are read by two threads at once.
    static const long long kSplitFrom = 8 << 20;
    // The turn of each thread: one huge page, so that no page is set up by
    // both.
    static const long long kStripe = 2 << 20;

    CWholeFileRead() = default;
    ~CWholeFileRead();
    CWholeFileRead(const CWholeFileRead&) = delete;
    CWholeFileRead& operator=(const CWholeFileRead&) = delete;

    // Takes memory for `size` bytes and reads `file` from its start into
    // it; false (nothing started) when the memory cannot be had. The file
    // object is the reader's until the read has ended (see Stop), so the
    // caller must not move or read it meanwhile.
    bool Start(IFileManipulate* file, long long size);
    bool Started() const { return static_cast<bool>(m_buffer); }

    // Waits until the first `end` bytes are in, or the read has ended
    // (end of file, a failed read, Stop); returns the bytes in.
    long long WaitFor(long long end);
    // The bytes in from the start now: [0, Filled()) of Data() may be read
    // from any thread.
    long long Filled() const;
    const unsigned char* Data() const { return m_buffer.get(); }
    long long Size() const { return m_size; }

    // Ends the read at its next piece and waits for its threads; the bytes
    // in stay, and the file object is the caller's again.
    void Stop();
    // Stops and frees the memory.
    void Reset();

private:
    // The stripes one thread reads: stripe `first`, then every `step`-th.
    class CPart : public CSPThread {
    public:
        explicit CPart(CWholeFileRead& owner) : CSPThread("SPFileRead"), m_owner(owner) {}
        ~CPart() override { CloseThread(); }
        // Reads its stripes through `file`; on the caller's thread when
        // `threaded` is false or no thread can be had.
        void Run(IFileManipulate* file, int first, int step, bool threaded);
        void Join();
        bool Ended() const { return m_ended.load(std::memory_order_acquire); }

        int m_first = 0;
        int m_step = 1;
        std::atomic<long long> m_filled{0}; // bytes in of its stripes, in order

    private:
        void InsideThreadProc() override;
        void ReadAll();

        CWholeFileRead& m_owner;
        IFileManipulate* m_file = nullptr;
        bool m_threaded = false;
        std::atomic<bool> m_ended{true};
    };
    friend class CPart;

    // A part has moved on or ended: wakes the waiters.
    void Moved();
    // The bytes in from the start, and the part whose stripe they end in.
    long long Reach(const CPart** at) const;

    LargeBuffer m_buffer;
    long long m_size = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::condition_variable m_moved;
    CSPSmartPtr<IFileManipulate> m_secondFile;
    CPart m_parts[2] = {CPart(*this), CPart(*this)};
    int m_partCount = 0;
};

} // namespace StreamParser
} // namespace Velkor
