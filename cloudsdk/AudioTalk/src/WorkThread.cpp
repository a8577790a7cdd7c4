// The talker's work thread and its bounded queue of captured blocks.
#include "AudioTalk/WorkThread.h"

#include "AudioTalk/Talker.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

CWorkThread::CWorkThread() : Infra::CThread("AudioTalk work Thread", 64, 0, 0) { createThread(); }

CWorkThread::~CWorkThread()
{
    destroyThread();
    clearPackage();
}

void CWorkThread::addPackage(unsigned char* data, int len, void* talker)
{
    if (data == nullptr || len <= 0)
        return;
    std::unique_ptr<CPackage> package(new CPackage{std::vector<unsigned char>(data, data + len), static_cast<Talker*>(talker)});
    Infra::CGuard guard(m_mutex);
    if (m_packages.size() >= kMaxPackages) {
        if (m_dropped++ == 0)
            KQ_LOG(2, "Talker", "sending stalls, dropping the oldest captured blocks\r\n");
        m_packages.pop_front();
    }
    m_packages.push_back(std::move(package));
}

void CWorkThread::clearPackage()
{
    Infra::CGuard guard(m_mutex);
    m_packages.clear();
}

size_t CWorkThread::droppedPackages()
{
    Infra::CGuard guard(m_mutex);
    return m_dropped;
}

void CWorkThread::threadProc()
{
    while (looping()) {
        std::unique_ptr<CPackage> package;
        {
            Infra::CGuard guard(m_mutex);
            if (!m_packages.empty()) {
                package = std::move(m_packages.front());
                m_packages.pop_front();
            }
        }
        if (package)
            workProc(package.get());
        else
            Infra::CThread::sleep(10);
    }
}

void CWorkThread::workProc(CPackage* package)
{
    if (package->talker != nullptr)
        package->talker->sendCapturedBlock(package->data.data(), int(package->data.size()));
}

}  // namespace KQCommon
}  // namespace Velkor
