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
    // The halves meet at a huge page's edge, so no page is set up by both.
    long long half = size;
    if (size >= kSplitFrom) {
        m_secondFile = CFileFactory::createFileManipObj(file->GetFileName().c_str(), OPEN_READ);
        if (m_secondFile && m_secondFile->IsOpen())
            half = size / 2 / (2 << 20) * (2 << 20);
    }
    m_second.m_from = m_second.m_to = size;
    m_second.m_filled = 0;
    if (half < size)
        m_second.Run(m_secondFile.get(), half, size, true);
    m_first.Run(file, 0, half, size > kPiece);
    return true;
}

void CWholeFileRead::CPart::Run(IFileManipulate* file, long long from, long long to, bool threaded)
{
    m_file = file;
    m_from = from;
    m_to = to;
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
    long long filled = 0;
    if (m_file->SetPos(m_from, MOVE_BEGIN)) {
        unsigned char* into = m_owner.m_buffer.get() + m_from;
        while (m_from + filled < m_to && !m_owner.m_stop.load(std::memory_order_relaxed)) {
            const long long left = m_to - m_from - filled;
            const long long got = m_file->ReadFile(into + filled, left < kPiece ? left : kPiece);
            if (got <= 0)
                break;
            filled += got;
            m_filled.store(filled, std::memory_order_release);
            m_owner.Moved();
        }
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

long long CWholeFileRead::Filled() const
{
    const long long first = m_first.m_filled.load(std::memory_order_acquire);
    if (m_first.m_from + first < m_first.m_to)
        return first;
    return m_first.m_to + m_second.m_filled.load(std::memory_order_acquire);
}

long long CWholeFileRead::WaitFor(long long end)
{
    long long filled = Filled();
    if (filled >= end || !m_buffer)
        return filled;
    std::unique_lock<std::mutex> guard(m_lock);
    m_moved.wait(guard, [&] {
        filled = Filled();
        // A part that ended short ends the bytes in from the start.
        return filled >= end || (filled < m_first.m_to ? m_first.Ended() : m_second.Ended());
    });
    return filled;
}

void CWholeFileRead::Stop()
{
    m_stop = true;
    m_first.Join();
    m_second.Join();
}

void CWholeFileRead::Reset()
{
    Stop();
    m_first.m_from = m_first.m_to = 0;
    m_first.m_filled = 0;
    m_second.m_from = m_second.m_to = 0;
    m_second.m_filled = 0;
    m_buffer.reset();
    m_secondFile = CSPSmartPtr<IFileManipulate>();
    m_size = 0;
}

} // namespace StreamParser
} // namespace Velkor
