#include "qxdvr/dvrdevice/dvrupgradechannel.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

namespace {

const int kBlockSize = 1024;
const useconds_t kBackOffUs = 10000;

struct WordStatus {
    const char* word;
    int status;
};
const WordStatus kFirmwareWords[] = {{"start", 1}, {"right", 2}, {"error", 3}};

int mapByte(int value, std::initializer_list<std::pair<int, int>> table)
{
    for (const auto& row : table)
        if (row.first == value) return row.second;
    return -1;
}

} // namespace

CDvrUpgradeChannel::CDvrUpgradeChannel(CDvrDevice* device, const afk_upgrade_channel_param_s& param)
    : CDvrChannel(device, 4), m_param(param)
{
    CreateEventEx(m_stopEvent, 1, 0);
}

CDvrUpgradeChannel::~CDvrUpgradeChannel()
{
    CloseEventEx(m_stopEvent);
    CloseThreadEx(m_worker);
    m_param.cbUpgrade = nullptr;
}

int CDvrUpgradeChannel::channel_set_info(int, void*)
{
    if (m_bWorkerStarted) return 1;
    m_bWorkerStarted = CreateThreadEx(m_worker, 0, &CDvrUpgradeChannel::workerEntry, this, 0, &m_nWorkerId) == 0;
    return 1;
}

int CDvrUpgradeChannel::channel_close()
{
    m_csCallback.Write();
    m_param.cbUpgrade = nullptr;
    m_csCallback.UnWrite();
    SetEventEx(m_stopEvent);
    if (m_bWorkerStarted && !pthread_equal(pthread_self(), m_worker.handle)) {
        if (WaitForSingleObjectEx(m_worker, 10000) != 0) TerminateThreadEx(m_worker, 0);
        m_bWorkerStarted = false;
    }
    if (m_bAllSent && m_param.nUpgradeMode >= 0 && m_param.nUpgradeMode <= 2) {
        if (sendBlock(m_param, m_param.nPacketValue, nullptr, -1) != 0) m_bAllSent = 0;
    }
    m_pDevice->device_remove_channel(this);
    return 1;
}

void CDvrUpgradeChannel::report(intptr_t a, intptr_t b, int status)
{
    m_csCallback.Write();
    if (m_param.cbUpgrade) m_param.cbUpgrade(this, a, b, status, m_param.pUser);
    m_csCallback.UnWrite();
}

int CDvrUpgradeChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    m_csCallback.Write();
    int answer = -1;
    if (m_param.cbUpgrade) {
        afk_upgrade_callback callback = m_param.cbUpgrade;
        void* user = m_param.pUser;
        int status = -1;
        switch (m_param.nUpgradeMode) {
        case 0:
            for (const WordStatus& row : kFirmwareWords)
                if (memcmp(packet + 9, row.word, 5) == 0) status = row.status;
            if (status == 1 && packet[15] == 1) {
                m_param.bResume = 1;
                m_param.nResumeOffset = dvrproto::getLe32(packet + 20);
            }
            if (status > 0)
                answer = callback(this, 0, 0, status, user);
            else if (packet[24] == 2)
                answer = callback(this, reinterpret_cast<intptr_t>(packet + 26), 1, 4, user);
            break;
        case 1:
            status = packet[12] == 2 ? static_cast<int>(0x9009000B)
                                     : mapByte(packet[10], {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}});
            if (status != -1) answer = callback(this, 0, 0, status, user);
            break;
        case 2:
            // Code 3 is the device's own progress: its packet goes along.
            status = mapByte(packet[10], {{1, 1}, {2, 2}, {3, 9}, {10, 3}, {11, 4}, {12, 5}, {13, 6}, {14, 7},
                                          {15, 8}, {16, 10}, {17, 11}, {18, 12}});
            if (status == 9)
                answer = callback(this, reinterpret_cast<intptr_t>(packet), 0, 9, user);
            else if (status != -1)
                answer = callback(this, 0, 0, status, user);
            break;
        default: break;
        }
    }
    m_csCallback.UnWrite();
    CDvrChannel::OnRespond(packet, length);
    return answer;
}

unsigned int CDvrUpgradeChannel::workerEntry(void* self)
{
    SetCurrentThreadNameEx("dvr-upgrade");
    static_cast<CDvrUpgradeChannel*>(self)->runWorker();
    return 0;
}

int CDvrUpgradeChannel::sendBlock(afk_upgrade_channel_param_s& copy, int number, const char* data, int length)
{
    switch (m_param.nUpgradeMode) {
    case 0: return sendUpgradeData_comm(m_pDevice, number, data, length, &copy);
    case 1: return sendImportCfgData_comm(m_pDevice, number, data, length, &copy);
    case 2: return sendIPCUpgradeData_comm(m_pDevice, number, data, length, &copy);
    default: return -1;
    }
}

void CDvrUpgradeChannel::runWorker()
{
    m_csCallback.Read();
    afk_upgrade_channel_param_s copy = m_param; // the start reply may have set the resume point
    m_csCallback.UnRead();
    FILE* file = fopen(copy.szFilePath, "rbe");
    if (!file) return;
    const int mode = copy.nUpgradeMode;
    if (mode < 0 || mode > 2) {
        fclose(file);
        return;
    }
    const int failure = mode == 2 ? 7 : 3;
    uint32_t sent = 0;
    int number = 0;
    char block[kBlockSize];
    while (WaitForSingleObjectEx(m_stopEvent, 0) != 0) {
        if (mode == 0 && copy.bResume && copy.nResumeOffset) {
            if (fseek(file, static_cast<long>(copy.nResumeOffset), SEEK_SET) != 0) {
                m_bAllSent = 0;
                fclose(file);
                report(0, 0, 3);
                return;
            }
            sent = copy.nResumeOffset;
            copy.bResume = 0;
        }
        const size_t got = fread(block, 1, sizeof block, file);
        if (got == 0) {
            int result = sendBlock(copy, copy.nPacketValue, nullptr, -1);
            while (result == kSendQueueFull && WaitForSingleObjectEx(m_stopEvent, 0) != 0) {
                usleep(kBackOffUs);
                result = sendBlock(copy, copy.nPacketValue, nullptr, -1);
            }
            m_bAllSent = 0;
            fclose(file);
            if (mode != 0) report(copy.nFileSize, -1, 0);
            return;
        }
        int result = sendBlock(copy, number, block, static_cast<int>(got));
        while (result == kSendQueueFull && WaitForSingleObjectEx(m_stopEvent, 0) != 0) {
            usleep(kBackOffUs);
            result = sendBlock(copy, number, block, static_cast<int>(got));
        }
        if (result == kSendQueueFull) break; // stopped while backing off
        if (result < 0) {
            fclose(file);
            report(0, 0, failure);
            return;
        }
        sent += static_cast<uint32_t>(got);
        if (sent >= copy.nFileSize) m_bAllSent = 1;
        ++number;
        report(copy.nFileSize, sent, 0);
    }
    fclose(file);
}

bool CDvrUpgradeChannel::MatchesKey(int, unsigned int, unsigned int subIndex) const
{
    return static_cast<unsigned int>(m_param.nPacketValue) == subIndex;
}
