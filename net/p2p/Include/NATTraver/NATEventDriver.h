#pragma once
// A thread that calls its attached periodic callbacks about every 10 ms with
// the current time in ms; a callback that answers false is dropped.
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace NATTraver {

typedef Infra::TFunction1<bool, unsigned long long> NATEventProc;

class CNATEventDriver : public Infra::CThread {
public:
    CNATEventDriver();
    ~CNATEventDriver() override;

    // Not from inside a callback of the same driver.
    void attach(const NATEventProc& callback);
    void start();
    void stop();

protected:
    explicit CNATEventDriver(const char* name);
    void threadProc() override;

private:
    std::vector<NATEventProc> m_callbacks;
    Infra::CMutex m_mutex;
};

// The process-wide driver, started when first asked for.
class CNATEventDriverInstance : public CNATEventDriver {
public:
    static CNATEventDriverInstance* instance();

private:
    CNATEventDriverInstance();
};

}  // namespace NATTraver
}  // namespace Velkor
