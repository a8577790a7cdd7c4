// Firmware upgrade over the binary upgrade channel, which sends the file
// itself once started; the device's acceptance, progress and end come back
// through the channel's callback on a network thread.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "ControlShared.h"
#include "ControlRecords.h"
#include "Platform/Md5.h"
#include "Platform/SdkLog.h"
#include "UpgradeFiles.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrinterface.h"

namespace {

using ctlshared::kAbilityAnswer;
using ctlshared::kFunctionAbility;
using ctlshared::netWaitTime;
const int kAbilityWaitMs = 3000;

void release(st_Upgrade_Info* info)
{
    if (--info->references == 0) delete info;
}

} // namespace

// The channel's callback: progress (total, sent, 0), the device's start
// acceptance (1), end (2), failure (3) and its own progress byte (4).
int CDevControl::UpgradeFunc(void* channel, intptr_t valueA, intptr_t valueB, int status, void* user)
{
    auto* info = static_cast<st_Upgrade_Info*>(user);
    if (!info) return -1;
    ++info->references;
    auto* ch = static_cast<afk_channel_s*>(channel);
    afk_device_s* device = ch && ch->get_device ? ch->get_device(ch) : nullptr;
    int result = 0;
    if (device && info->handleGiven) {
        result = 1;
        const long login = reinterpret_cast<long>(device);
        const long handle = reinterpret_cast<long>(&info->handle);
        auto report = [&](int total, int sent) {
            if (info->cbUpgrade) info->cbUpgrade(login, handle, total, sent, info->dwUser);
        };
        switch (status) {
        case 0: report(static_cast<int>(valueA), static_cast<int>(valueB)); break;
        case 1: SetEventEx(info->startEvent); break;
        case 2: report(0, -1); break;
        case 3: report(0, -2); break;
        case 4: report(-1, valueA ? *reinterpret_cast<const unsigned char*>(valueA) : 0); break;
        default: break;
        }
    }
    release(info);
    return result;
}

int ctlupgrade::FileKind(const unsigned char* head, size_t length)
{
    if (length < 2) return 0;
    if ((head[0] == 'Q' && head[1] == 'X') || (head[0] == 'P' && head[1] == 'K')) return 1;
    if (head[0] == 'U') return 2;
    if (head[0] == 0xC0 && head[1] == 0x80) return 3;
    return -1;
}

bool ctlupgrade::FileMd5(FILE* file, char (&text)[33])
{
    DuzAde::Utils::CMd5 md5;
    md5.init();
    unsigned char block[16384];
    size_t got = 0;
    rewind(file);
    while ((got = fread(block, 1, sizeof block, file)) > 0) md5.update(block, got);
    if (ferror(file)) return false;
    md5.hex(text);
    for (int i = 0; i < 32; ++i) text[i] = static_cast<char>(toupper(static_cast<unsigned char>(text[i])));
    text[32] = '\0';
    return true;
}

long ctlupgrade::FileSize(FILE* file)
{
    if (fseeko(file, 0, SEEK_END) != 0) return -1;
    const off_t end = ftello(file);
    rewind(file);
    // Sizes travel as 32-bit numbers: 2 GiB or more is refused, not wrapped.
    if (end < 0 || end >= static_cast<off_t>(0x80000000LL)) return -1;
    return static_cast<long>(end);
}

bool CDevControl::startAllowed(long lLoginID, const char* pchFileName)
{
    if (m_pManager->IsDeviceValid(reinterpret_cast<afk_device_s*>(lLoginID), 0) < 0) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return false;
    }
    if (!pchFileName) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        return false;
    }
    return true;
}

long CDevControl::StartUpgrade(long lLoginID, char* pchFileName, fCtrlUpgradeCallBack cbUpgrade, long long dwUser)
{
    return startBinaryUpgrade(lLoginID, pchFileName, -1, false, cbUpgrade, dwUser);
}

long CDevControl::StartUpgradeEx(long lLoginID, int emType, char* pchFileName, fCtrlUpgradeCallBack cbUpgrade,
                                 long long dwUser)
{
    if (!startAllowed(lLoginID, pchFileName)) return 0;
    unsigned char ability[kAbilityAnswer] = {};
    int length = 0;
    const bool read = m_pManager->ModuleHooks().GetDevFunctionInfo(lLoginID, kFunctionAbility,
                                                                   reinterpret_cast<char*>(ability), sizeof ability,
                                                                   &length, kAbilityWaitMs) >= 0 &&
                      length > 0;
    if (read && (ability[248] & 2)) return StartUpgradeExV3(lLoginID, pchFileName, cbUpgrade, dwUser);
    return startBinaryUpgrade(lLoginID, pchFileName, emType, read && (ability[248] & 1), cbUpgrade, dwUser);
}

long CDevControl::startBinaryUpgrade(long lLoginID, char* pchFileName, int upgradeType, bool withMd5,
                                     fCtrlUpgradeCallBack cbUpgrade, long long dwUser)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!startAllowed(lLoginID, pchFileName)) return 0;
    const bool typed = upgradeType >= 0;
    FILE* file = fopen(pchFileName, "rbe");
    if (!file) {
        m_pManager->SetLastError(typed ? CLIENT_ERR_FILE_OPEN_FAILED : static_cast<unsigned int>(-1));
        return 0;
    }
    const long size = ctlupgrade::FileSize(file);
    int kind = upgradeType;
    char md5[33] = {};
    bool refused = size < 0;
    if (!refused && !typed) {
        unsigned char head[2] = {};
        kind = ctlupgrade::FileKind(head, fread(head, 1, sizeof head, file));
        if (kind < 0) {
            // An unknown file start is refused without a new last error.
            fclose(file);
            return 0;
        }
    }
    if (!refused && withMd5) refused = !ctlupgrade::FileMd5(file, md5);
    fclose(file);
    if (refused) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED));
        return 0;
    }

    auto* info = new (std::nothrow) st_Upgrade_Info;
    if (!info || CreateEventEx(info->startEvent, 1, 0) < 0) {
        delete info;
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        return 0;
    }
    info->startEventMade = true;
    info->device = device;
    info->cbUpgrade = cbUpgrade;
    info->dwUser = dwUser;
    // The connection layer's block, filled by meaning: the file kind (or
    // the caller's upgrade type) is the byte its packets carry.
    afk_upgrade_channel_param_s block{};
    block.cbUpgrade = &CDevControl::UpgradeFunc;
    block.pUser = info;
    strncpy(block.szFilePath, pchFileName, sizeof block.szFilePath - 1);
    block.byUpgradeType = static_cast<uint8_t>(kind);
    block.nFileSize = static_cast<uint32_t>(size);
    block.nUpgradeMode = 0;
    block.bMd5 = withMd5 ? 1 : 0;
    memcpy(block.szMd5, md5, sizeof block.szMd5);
    block.bFirstPacket = 1;
    info->handle.nKind = 0;
    info->handleGiven = true;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 4, &block, &error);
    if (!channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        release(info);
        return 0;
    }
    info->handle.pointer = channel;
    info->channel = channel;
    if (WaitForSingleObjectEx(info->startEvent, static_cast<unsigned int>(netWaitTime(*m_pManager))) != 0) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_TIMEOUT));
        info->handleGiven = false;
        channel->close(channel);
        release(info);
        return 0;
    }
    ResetEventEx(info->startEvent);
    m_lstUpgrade.lock.Lock();
    m_lstUpgrade.items.push_back(info);
    m_lstUpgrade.lock.UnLock();
    return reinterpret_cast<long>(&info->handle);
}

int CDevControl::SendUpgrade(long lUpgradeID)
{
    auto* handle = reinterpret_cast<st_Upgrade_Handle*>(lUpgradeID);
    if (!handle) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "upgrade handle null");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // A handle is looked up before anything of it is read.
    if (st_UpgradeV3_Info* v3 = findUpgradeV3(handle)) return sendUpgradeV3(v3);
    m_lstUpgrade.lock.Lock();
    for (st_Upgrade_Info* info : m_lstUpgrade.items) {
        if (&info->handle != handle) continue;
        const int started = info->channel->set_info(info->channel, 0, nullptr);
        m_lstUpgrade.lock.UnLock();
        return started > 0 ? 0 : -1;
    }
    m_lstUpgrade.lock.UnLock();
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

int CDevControl::StopUpgrade(long lUpgradeID)
{
    auto* handle = reinterpret_cast<st_Upgrade_Handle*>(lUpgradeID);
    if (!handle) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (st_UpgradeV3_Info* v3 = findUpgradeV3(handle)) return stopUpgradeV3(v3);
    m_lstUpgrade.lock.Lock();
    for (auto it = m_lstUpgrade.items.begin(); it != m_lstUpgrade.items.end(); ++it) {
        st_Upgrade_Info* info = *it;
        if (&info->handle != handle) continue;
        if (!info->channel->close(info->channel)) {
            m_lstUpgrade.lock.UnLock();
            return static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
        }
        m_lstUpgrade.items.erase(it);
        m_lstUpgrade.lock.UnLock();
        release(info);
        return 0;
    }
    m_lstUpgrade.lock.UnLock();
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}
