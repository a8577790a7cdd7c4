/*
 * Fills one buffer from a file through one or two parts and reports how many bytes from its start
 * are in without a gap. Start readies the shared state and runs the parts. Each part publishes its
 * own count in m_filled and wakes waiters through Moved, and Reach merges the counts into the
 * figure that Filled and WaitFor return. Stop has to come before the buffer or the second file
 * object goes, since the parts work on both.
 */
#include "WholeFileRead.h"

namespace Velkor {
namespace StreamParser {

CWholeFileRead::~CWholeFileRead()
{
    Stop();
}

bool CWholeFileRead::Start(IFileManipulate* file, long long size)
{
    Reset();
    if (!file || size <= 0)
        return false;
    m_buffer = AllocateLargeBuffer(static_cast<size_t>(size));
    if (!m_buffer)
        return false;
    m_size = size;
    m_stop = false;
    m_partCount = 1;
    if (size >= kSplitFrom) {
        // SetPos and ReadFile work on one position per file object, so a second reader needs an
        // object of its own. If that cannot be opened, the one part takes every stripe.
        m_secondFile = CFileFactory::createFileManipObj(file->GetFileName().c_str(), OPEN_READ);
        if (m_secondFile && m_secondFile->IsOpen())
            m_partCount = 2;
    }
    // Started first because part 0 may end up reading on this thread, and its Run then returns
    // only once its stripes are done.
    if (m_partCount == 2)
        m_parts[1].Run(m_secondFile.get(), 1, 2, true);
    m_parts[0].Run(file, 0, m_partCount, size > kPiece);
    return true;
}

void CWholeFileRead::CPart::Run(IFileManipulate* file, int first, int step, bool threaded)
{
    m_file = file;
    m_first = first;
    m_step = step;
    m_filled.store(0, std::memory_order_release);
    m_ended.store(false, std::memory_order_release);
    m_threaded = threaded && BeginThread();
    if (!m_threaded)
        ReadAll();
}

void CWholeFileRead::CPart::InsideThreadProc()
{
    ReadAll();
}

void CWholeFileRead::CPart::ReadAll()
{
    const long long size = m_owner.m_size;
    long long filled = 0;
    for (long long stripe = m_first; stripe * kStripe < size; stripe += m_step) {
        const long long from = stripe * kStripe;
        const long long to = from + kStripe < size ? from + kStripe : size;
        if (!m_file->SetPos(from, MOVE_BEGIN))
            break;
        long long at = from;
        while (at < to && !m_owner.m_stop.load(std::memory_order_relaxed)) {
            const long long left = to - at;
            const long long got = m_file->ReadFile(m_owner.m_buffer.get() + at, left < kPiece ? left : kPiece);
            if (got <= 0)
                break;
            at += got;
            filled += got;
            // Stored after the bytes are in the buffer. The release pairs with the acquire in
            // Reach, so whoever sees the count also sees the bytes.
            m_filled.store(filled, std::memory_order_release);
            m_owner.Moved();
        }
        // A stripe cut short (the end of the file, a failed read, Stop)
        // ends this part.
        if (at < to)
            break;
    }
    m_ended.store(true, std::memory_order_release);
    m_owner.Moved();
}

void CWholeFileRead::CPart::Join()
{
    if (m_threaded) {
        CloseThread();
        m_threaded = false;
    }
}

void CWholeFileRead::Moved()
{
    // Taken so that a waiter between its test and its wait is not missed.
    { std::lock_guard<std::mutex> guard(m_lock); }
    m_moved.notify_all();
}

long long CWholeFileRead::Reach(const CPart** at) const
{
    if (m_partCount == 0) {
        if (at)
            *at = nullptr;
        return 0;
    }
    // The first stripe not yet whole is the earliest next stripe of the
    // parts; the bytes in end inside it.
    long long stripe = -1;
    long long inStripe = 0;
    int owner = 0;
    for (int i = 0; i < m_partCount; ++i) {
        const long long filled = m_parts[i].m_filled.load(std::memory_order_acquire);
        // With two parts, 3 MiB in for part 0 means stripe 0 is whole and 1 MiB of stripe 2 is in,
        // while 2 MiB in for part 1 puts its next stripe at 3. Stripe 2 is the earlier, so 2 * 2 +
        // 1 = 5 MiB are in from the start.
        const long long next = filled / kStripe * m_partCount + m_parts[i].m_first;
        if (stripe < 0 || next < stripe) {
            stripe = next;
            inStripe = filled % kStripe;
            owner = i;
        }
    }
    if (at)
        *at = &m_parts[owner];
    const long long filled = stripe * kStripe + inStripe;
    return filled < m_size ? filled : m_size;
}

long long CWholeFileRead::Filled() const
{
    return Reach(nullptr);
}

long long CWholeFileRead::WaitFor(long long end)
{
    long long filled = Filled();
    if (filled >= end || !m_buffer)
        return filled;
    std::unique_lock<std::mutex> guard(m_lock);
    m_moved.wait(guard, [&] {
        const CPart* owner = nullptr;
        filled = Reach(&owner);
        // A part that ended short ends the bytes in from the start.
        return filled >= end || filled >= m_size || owner->Ended();
    });
    return filled;
}

void CWholeFileRead::Stop()
{
    // Set before joining, so each part quits after the piece in hand instead of reading on to its
    // last stripe.
    m_stop = true;
    for (CPart& part : m_parts)
        part.Join();
}

void CWholeFileRead::Reset()
{
    Stop();
    for (CPart& part : m_parts)
        part.m_filled = 0;
    m_partCount = 0;
    m_buffer.reset();
    m_secondFile = CSPSmartPtr<IFileManipulate>();
    m_size = 0;
}

} // namespace StreamParser
} // namespace Velkor
