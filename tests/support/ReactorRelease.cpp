// Linked into test programs whose code starts the reactor's pool for the
// process and leaves it running (RTSP talkers and players): the program
// releases it before its statics go, so no reactor thread logs into a
// destroyed log at exit.
#include <gtest/gtest.h>

#include "DudEzevorovu/NetThread.h"

namespace {

class ReactorRelease : public testing::Environment {
public:
    void TearDown() override { Velkor::DudEzevorovu::CNetThread::DestroyThreadPool(); }
};

const testing::Environment* const kReactorRelease = testing::AddGlobalTestEnvironment(new ReactorRelease);

}  // namespace
