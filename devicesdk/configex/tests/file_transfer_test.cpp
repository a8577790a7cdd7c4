// File transfers on the device's own connection against the stand-in
// device: a list upload whose blocks the device reassembles (cmp-equal to
// the file), a served list landing in a local file (cmp-equal), the
// buffer-length checks of every type and the backup-file start and end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "ScriptedConfigEx.h"
#include "configex/FileTransferTypes.h"
#include "devicesdk/SdkCodes.h"

using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {


struct TransferProgress {
    std::mutex lock;
    std::vector<std::vector<int>> calls; // type, state, done, total
    static void on(long, int type, int state, int done, int total, long user)
    {
        auto* self = reinterpret_cast<TransferProgress*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->calls.push_back({type, state, done, total});
    }
    bool saw(const std::vector<int>& call)
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

std::string randomBytes(size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator());
    return bytes;
}

std::string tempPath(const std::string& name) { return "/tmp/i90-" + name + "-" + std::to_string(getpid()); }

void writeTransferFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

bool sameBytes(const std::string& a, const std::string& b)
{
    return system(("cmp -s " + a + " " + b).c_str()) == 0;
}

// The transfer request of types 0 and 3.
std::vector<char> transferRequest(const std::string& path, unsigned char selector, unsigned char second)
{
    std::vector<char> request(372, 0);
    snprintf(request.data(), 240, "%s", path.c_str());
    request[244] = static_cast<char>(selector);
    request[245] = static_cast<char>(second);
    return request;
}

// A reply of command `command` naming the request of `packet`, with reply code `code`.
std::string replyTo(unsigned char command, const std::string& packet, int event, int code,
                    const std::string& extension = std::string())
{
    std::string reply = makePacket(command, extension, {{8, static_cast<unsigned char>(event)},
                                                        {10, static_cast<unsigned char>(code)}});
    reply.replace(12, 4, packet.substr(12, 4));
    return reply;
}

struct Transfers : cfgextest::ScriptedConfigEx {
    ~Transfers() override { config.Uninit(); }
    long transmit(int type, std::vector<char>& buffer, int length = -1, int wait = 5000)
    {
        return config.SetDevNewConfig_FileTrans(login(), type, buffer.data(),
                                                length < 0 ? static_cast<int>(buffer.size()) : length, &TransferProgress::on,
                                                reinterpret_cast<long>(&progress), wait);
    }
    long transmitHandle(int type, long handle)
    {
        std::vector<char> buffer(8);
        memcpy(buffer.data(), &handle, sizeof handle);
        return transmit(type, buffer);
    }
    unsigned int lastError() { return logged.manager.GetLastError(); }
    TransferProgress progress;
};

} // namespace

TEST_F(Transfers, AListUploadReachesTheDeviceWholeInItsBlocks)
{
    ASSERT_NE(nullptr, logged.device);
    const std::string path = tempPath("upload"), received = tempPath("received");
    const std::string bytes = randomBytes(5000, 7);
    writeTransferFile(path, bytes);
    std::mutex lock;
    std::string startText, assembled;
    std::vector<size_t> blocks;
    bool ended = false;
    device.answerBinary(0xD1, [&](const std::string& packet) -> std::vector<std::string> {
        std::lock_guard<std::mutex> guard(lock);
        const std::string body = packet.substr(32);
        if (packet[8] == 0) {
            startText = body;
            return {replyTo(0xD1, packet, 0, 1)};
        }
        if (packet[8] == 1) {
            assembled += body;
            blocks.push_back(body.size());
            return {};
        }
        ended = true;
        // The device's own progress (777 at byte 16), then its end.
        std::string progress = replyTo(0xD1, packet, 0, 3);
        progress[16] = static_cast<char>(777 & 0xFF);
        progress[17] = static_cast<char>(777 >> 8);
        return {progress, replyTo(0xD1, packet, 0, 16)};
    });
    device.start();

    std::vector<char> request = transferRequest(path, 1, 0);
    const long handle = transmit(3, request);
    ASSERT_NE(0, handle) << std::hex << lastError();
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ("Type:WhiteList\r\nAction:Cover\r\nFileLength:5000\r\n\r\n", startText.substr(0, startText.find('\0')));
    }
    EXPECT_EQ(1, transmitHandle(4, handle));
    ASSERT_TRUE(waitFor([&] { return progress.saw({4, 2, 0, 0}); })) << "no end reported";
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_TRUE(ended);
        for (size_t size : blocks) EXPECT_LE(size, 1024u);
        writeTransferFile(received, assembled);
    }
    EXPECT_TRUE(sameBytes(path, received));
    EXPECT_TRUE(progress.saw({4, 0, 1024, 5000}));
    EXPECT_TRUE(progress.saw({4, 0, -1, 5000}));
    EXPECT_TRUE(progress.saw({4, 1, 777, 5000}));
    EXPECT_EQ(1, transmitHandle(5, handle));
    EXPECT_TRUE(config.m_transfers.items.empty());
    EXPECT_EQ(0, transmitHandle(5, handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, lastError());

    // Selector 5 is no list: the device gets the upgrade form (channel 0).
    std::vector<char> other = transferRequest(path, 5, 0);
    const long upgrade = transmit(3, other);
    ASSERT_NE(0, upgrade);
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ(0u, startText.find("Channel:0\r\nManufacturer:")) << startText;
    }
    EXPECT_EQ(1, transmitHandle(5, upgrade));
    remove(path.c_str());
    remove(received.c_str());
}

TEST_F(Transfers, AServedListLandsInTheLocalFile)
{
    ASSERT_NE(nullptr, logged.device);
    const std::string served = randomBytes(1000, 9), local = tempPath("list"), expected = tempPath("served");
    writeTransferFile(expected, served);
    std::mutex lock;
    std::string requestText;
    device.answerBinary(0xD2, [&](const std::string& packet) -> std::vector<std::string> {
        if (packet[8] != 0) return {};
        std::lock_guard<std::mutex> guard(lock);
        requestText = packet.substr(32);
        return {replyTo(0xD2, packet, 0, 1, "FileLength:1000\r\n"), replyTo(0xD2, packet, 1, 0, served.substr(0, 400)),
                replyTo(0xD2, packet, 1, 0, served.substr(400, 400)), replyTo(0xD2, packet, 1, 0, served.substr(800)),
                replyTo(0xD2, packet, 1, 4)};
    });
    device.start();
    std::vector<char> request(368, 0);
    snprintf(request.data(), 240, "%s", local.c_str());
    request[240] = 0;
    const long handle = transmit(6, request);
    ASSERT_NE(0, handle) << std::hex << lastError();
    ASSERT_TRUE(waitFor([&] { return progress.saw({6, 0, -1, 1000}); }));
    EXPECT_TRUE(progress.saw({6, 0, 400, 1000}));
    EXPECT_TRUE(progress.saw({6, 0, 1000, 1000}));
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ("Type:BlackList\r\n\r\n", requestText.substr(0, requestText.find('\0')));
    }
    EXPECT_EQ(1, transmitHandle(7, handle));
    EXPECT_TRUE(sameBytes(local, expected));
    // A stop of no download: FALSE, the last error as it was.
    logged.manager.SetLastError(0x12345);
    EXPECT_EQ(0, transmitHandle(7, handle));
    EXPECT_EQ(0x12345u, lastError());
    remove(local.c_str());
    remove(expected.c_str());
}

TEST_F(Transfers, BufferLengthsAndFirstFailures)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    struct Row {
        int type;
        int shortest;
    };
    for (const Row& row : {Row{0, 372}, Row{3, 372}, Row{6, 368}, Row{1, 8}, Row{2, 8}, Row{4, 8}, Row{5, 8},
                           Row{7, 8}, Row{43, 8}, Row{44, 552}}) {
        std::vector<char> buffer(600, 0);
        logged.manager.SetLastError(0);
        EXPECT_EQ(0, transmit(row.type, buffer, row.shortest - 1)) << row.type;
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError()) << row.type;
    }
    std::vector<char> buffer(600, 0);
    for (int type : {8, 42, 45, -1}) {
        EXPECT_EQ(0, transmit(type, buffer)) << type;
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError()) << type;
    }
    EXPECT_EQ(0, config.SetDevNewConfig_FileTrans(login(), 0, nullptr, 400, nullptr, 0, 100));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());

    // One byte more passes the check, then the first failure of each.
    EXPECT_EQ(0, transmitHandle(2, 12345));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, lastError());
    std::vector<char> missing = transferRequest(tempPath("absent"), 0, 0);
    EXPECT_EQ(0, transmit(0, missing));
    EXPECT_EQ(0xFFFFFFFFu, lastError());
    std::vector<char> list(368, 0);
    snprintf(list.data(), 240, "/nonexistent-dir/list");
    EXPECT_EQ(0, transmit(6, list));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    EXPECT_TRUE(config.m_transfers.items.empty());
    EXPECT_TRUE(device.jsonRequests().empty());
}

TEST_F(Transfers, AnUnacknowledgedStartLeavesNoRecord)
{
    ASSERT_NE(nullptr, logged.device);
    device.start(); // 0xD1 has no handler: the device stays silent
    const std::string path = tempPath("silent");
    writeTransferFile(path, "abc");
    std::vector<char> request = transferRequest(path, 1, 1);
    EXPECT_EQ(0, transmit(3, request, -1, 300));
    EXPECT_EQ(0x80000002u, lastError());
    EXPECT_TRUE(config.m_transfers.items.empty());
    remove(path.c_str());
}

namespace {

struct BackupCalls {
    std::mutex lock;
    long transferId = 0;
    std::string path, address;
    int size = 0, port = 0;
    std::vector<long> removed;
} g_backup;

BackupFileTasks fakeTasks()
{
    BackupFileTasks tasks;
    tasks.Start = [](CManager&, long id, const char* path, int size, const char* address, int port,
                     fTransFileCallBack, long, int) -> long {
        std::lock_guard<std::mutex> guard(g_backup.lock);
        g_backup.transferId = id;
        g_backup.path = path;
        g_backup.size = size;
        g_backup.address = address;
        g_backup.port = port;
        return 0x5000;
    };
    tasks.TransferId = [](CManager&, long task, long& id) {
        std::lock_guard<std::mutex> guard(g_backup.lock);
        id = g_backup.transferId;
        return task == 0x5000 ? 1 : -1;
    };
    tasks.Remove = [](CManager&, long task) {
        std::lock_guard<std::mutex> guard(g_backup.lock);
        g_backup.removed.push_back(task);
    };
    return tasks;
}

} // namespace

TEST_F(Transfers, ABackupFileIsMeasuredAnnouncedAndEndedByItsTask)
{
    ASSERT_NE(nullptr, logged.device);
    SetBackupFileTasks(fakeTasks());
    device.answerText("Network.ControlConnection.Passive", "ConnectionID:7\r\nIP:127.0.0.1\r\nPort:37777\r\n");
    device.answerText("Record.Backup.Extra", "Result:OK\r\n");
    device.start();
    const std::string path = tempPath("backup");
    writeTransferFile(path, std::string(321, 'b'));
    std::vector<char> request(552, 0);
    snprintf(request.data() + 4, 240, "%s", path.c_str());
    snprintf(request.data() + 248, 240, "extra.dav");
    const long task = transmit(44, request);
    EXPECT_EQ(0x5000, task) << std::hex << lastError();
    int written = 0;
    memcpy(&written, request.data() + 244, sizeof written);
    EXPECT_EQ(321, written);
    {
        std::lock_guard<std::mutex> guard(g_backup.lock);
        EXPECT_EQ(7, g_backup.transferId & 0xFFFFFF);
        EXPECT_EQ(path, g_backup.path);
        EXPECT_EQ(321, g_backup.size);
        EXPECT_EQ("127.0.0.1", g_backup.address);
        EXPECT_EQ(37777, g_backup.port);
    }
    // The task's own end comes without a login.
    long self = task;
    EXPECT_EQ(1, config.SetDevNewConfig_FileTrans(0, 43, reinterpret_cast<char*>(&self), sizeof self, nullptr, 0,
                                                  5000));
    {
        std::lock_guard<std::mutex> guard(g_backup.lock);
        EXPECT_EQ(std::vector<long>{0x5000}, g_backup.removed);
    }
    // A task the thread no longer knows: TRUE, nothing sent.
    EXPECT_EQ(1, transmitHandle(43, 0x6000));

    // A file that cannot be measured.
    std::vector<char> absent(552, 0);
    snprintf(absent.data() + 4, 240, "%s", tempPath("absent").c_str());
    EXPECT_EQ(0, transmit(44, absent));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    SetBackupFileTasks(BackupFileTasks{});
    remove(path.c_str());
}
