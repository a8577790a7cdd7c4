#pragma once
// Reports one running stream to the statistics server: at once, then every
// 15 s until it is stopped, then a stop report. The release thread deletes
// the object after its last report.
#include <cstdint>
#include <string>

#include "Infra/Semaphore.h"
#include "Infra/Thread.h"
#include "StrovinExport.h"

class STROVIN_API KQSDK_ReporterThread : public Velkor::Infra::CThread {
public:
    // A running reporter, or null when it cannot be made. The caller keeps
    // the pointer only to stop it.
    static KQSDK_ReporterThread* startReport(const std::string& serialNumber, int channel, int streamType,
                                             int streamMode);
    // Stops a set reporter and clears the pointer; null is left alone.
    static void stopReport(KQSDK_ReporterThread*& reporter);
    // Stops this reporter; the holder must not touch it afterwards.
    void stopReport();

    ~KQSDK_ReporterThread() override;

protected:
    void threadProc() override;

private:
    KQSDK_ReporterThread(const std::string& serialNumber, int channel, int streamType, int streamMode);

    Velkor::Infra::CSemaphore m_stop;
    std::string m_clientId;
    std::string m_serialNumber;
    int32_t m_channel;
    int32_t m_streamType;
    int32_t m_streamMode;
};
