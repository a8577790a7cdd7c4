#include "RefFrameReleases.h"

#include <condition_variable>
#include <mutex>

#include "DecoderRecords.h"

namespace qxplay {

namespace {

struct Releases {
    std::mutex lock;
    std::condition_variable released;
    unsigned count = 0;
};

// Never destroyed: a decoder's or a pool's thread may still give a frame
// back (and signal) while the process exits and destroys its statics.
Releases& Shared()
{
    static Releases* releases = new Releases;
    return *releases;
}

}  // namespace

unsigned RefFrameReleases::Count()
{
    Releases& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.count;
}

void RefFrameReleases::Signal()
{
    Releases& r = Shared();
    {
        std::lock_guard<std::mutex> guard(r.lock);
        ++r.count;
    }
    r.released.notify_all();
}

void RefFrameReleases::Release(int32_t* state)
{
    if (state == nullptr) return;
    __atomic_store_n(state, int32_t(DEC_STATE_RELEASED), __ATOMIC_RELEASE);
    Signal();
}

void RefFrameReleases::WaitAfter(unsigned seen, const std::atomic<int>& stop, std::chrono::milliseconds bound)
{
    Releases& r = Shared();
    std::unique_lock<std::mutex> guard(r.lock);
    r.released.wait_for(guard, bound, [&] { return r.count != seen || stop.load() != 0; });
}

}  // namespace qxplay
