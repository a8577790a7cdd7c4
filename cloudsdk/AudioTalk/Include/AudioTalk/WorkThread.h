#pragma once
// The talker's work thread: the capture callback only copies a block into
// the queue; this thread encodes, packs and sends it, so the capture thread
// never waits for the encoder or the network. When sending stalls the queue
// keeps its newest blocks and drops the oldest.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace KQCommon {

class Talker;

class CWorkThread : public Infra::CThread {
public:
    // About four seconds of 8000 Hz blocks.
    static const size_t kMaxPackages = 64;

    struct CPackage {
        std::vector<unsigned char> data;
        Talker* talker;
    };

    CWorkThread();
    ~CWorkThread() override;

    void addPackage(unsigned char* data, int len, void* talker);
    void clearPackage();
    size_t droppedPackages();

protected:
    void threadProc() override;
    void workProc(CPackage* package);

private:
    Infra::CMutex m_mutex;
    std::deque<std::unique_ptr<CPackage>> m_packages;
    size_t m_dropped = 0;
};

}  // namespace KQCommon
}  // namespace Velkor
