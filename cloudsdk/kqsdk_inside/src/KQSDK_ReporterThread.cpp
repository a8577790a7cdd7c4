/*
 * Runs a thread per stream that reports first and waits afterwards, until its semaphore is posted.
 * The wait between reports is a replaceable function shared by the process and guarded by a lock;
 * each thread takes its own copy once, when it begins. After a successful start the object belongs
 * to the release thread, so a holder may only post the stop and forget the pointer.
 */
#include "KQSDK/KQSDK_ReporterThread.h"

#include <mutex>
#include <new>

#include "KQReport/ReporterManager.h"
#include "KQSDK/KQSDK_ReleaseThread.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "ReporterWait.h"

using Velkor::KQCommon::CReporterManager;
using Velkor::KQCommon::StreamMode;

namespace kqsdk {
namespace {

std::mutex g_waitLock;
ReporterWait g_wait;

}  // namespace

void setReporterWait(const ReporterWait& wait) {
    std::lock_guard<std::mutex> lock(g_waitLock);
    g_wait = wait;
}

ReporterWait reporterWait() {
    // Returns a copy, so the lock is not held while a reporter waits. An empty function selects
    // the default, which takes a pend() result of 0 as the stop.
    std::lock_guard<std::mutex> lock(g_waitLock);
    if (g_wait)
        return g_wait;
    return [](Velkor::Infra::CSemaphore& stop, uint32_t ms) { return stop.pend(ms) == 0; };
}

}  // namespace kqsdk

namespace {
constexpr uint32_t kReportIntervalMs = 15000;
}

KQSDK_ReporterThread::KQSDK_ReporterThread(const std::string& serialNumber, int channel, int streamType,
                                           int streamMode)
    : CThread("KQSDK_ReporterThread", priorDefault, policyNormal, 0),
      m_stop(0),
      m_clientId(KQSDK_RestManager::shareInstance()->getClientID()),
      m_serialNumber(serialNumber),
      m_channel(channel),
      m_streamType(streamType),
      m_streamMode(streamMode) {}

KQSDK_ReporterThread::~KQSDK_ReporterThread() = default;

KQSDK_ReporterThread* KQSDK_ReporterThread::startReport(const std::string& serialNumber, int channel,
                                                        int streamType, int streamMode) {
    KQSDK_ReporterThread* reporter = new (std::nothrow) KQSDK_ReporterThread(serialNumber, channel, streamType,
                                                                             streamMode);
    if (reporter == nullptr)
        return nullptr;
    // Until the thread runs nobody else knows the object, so a failure deletes it here.
    if (!reporter->createThread()) {
        delete reporter;
        return nullptr;
    }
    KQSDK_ReleaseThread::shareInstance()->pushThread(reporter);
    return reporter;
}

void KQSDK_ReporterThread::stopReport(KQSDK_ReporterThread*& reporter) {
    if (reporter == nullptr)
        return;
    // Only posts the semaphore and does not wait for the thread; the last report may still be
    // going out when this returns.
    reporter->stopReport();
    reporter = nullptr;
}

void KQSDK_ReporterThread::stopReport() { m_stop.post(); }

void KQSDK_ReporterThread::threadProc() {
    // Declared first so that it is destroyed last, after the stop report and the other locals.
    const KQSDK_ReleaseThread::EndingNotice ending(this);
    const kqsdk::ReporterWait wait = kqsdk::reporterWait();
    CReporterManager* reporter = CReporterManager::getInstance();
    // The first report goes out before any waiting. A stop after 20 s gives reports at about 0 and
    // 15 s, then the stop report; a stop posted before the first wait still leaves one normal
    // report.
    do {
        reporter->reportPullStream(m_clientId, m_serialNumber, m_channel, m_streamType,
                                   static_cast<StreamMode>(m_streamMode));
    } while (!wait(m_stop, kReportIntervalMs));
    reporter->reportStopPullStream(m_clientId, m_serialNumber, m_channel, m_streamType);
}
