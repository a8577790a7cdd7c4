// Qt's messages held until the log is set up, from threads of their own.
#include "EarlyMessages.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> g_written{0};

void countWritten(QtMsgType, const QMessageLogContext&, const QString&) { ++g_written; }

// A message of another thread that waited while the held ones were let go
// is written then, as they are: once the holding has ended, every message
// sent so far has been written.
TEST(EarlyMessagesTest, AMessageThatWaitedWhileTheHeldOnesWentIsWrittenWithThem) {
    qInstallMessageHandler(countWritten);
    std::atomic<bool> released{false}, stop{false};
    std::atomic<int> missing{0};
    std::thread sender([&] {
        for (int sent = 1; !stop; ++sent) {
            qWarning("early");
            if (released && g_written < sent)
                ++missing;
        }
    });
    for (int round = 0; round < 300; ++round) {
        released = false;
        EarlyMessages::Hold();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        EarlyMessages::Release();
        released = true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    stop = true;
    sender.join();
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(missing, 0);
}

}  // namespace
