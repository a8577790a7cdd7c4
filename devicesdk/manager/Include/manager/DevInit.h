// The module that finds devices on the local network without logging in:
// the asynchronous search (JSON to a multicast group and a fixed-layout
// broadcast, sharing one counted socket pair), the synchronous broadcast
// search into 156-byte records, and the JSON search at given addresses.
//
// Threads: the asynchronous search's callback runs on an I/O thread of the
// manager's engine, with no lock of this module held. From it the search may
// be stopped (its own or by another thread at once: one stop ends it, the
// other fails as a stop of a stopped search does); its sockets then stay,
// silent, for the next search or the module's end, since closing them waits
// for the very pass the callback is part of. A stop from any other thread
// returns once the deliveries that began before it are over, and closes the
// sockets with no lock held, so a callback stopping at the same moment never
// waits for it; a search started after it waits until those sockets are
// closed (but from a callback, which the close waits for).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/qxmutex.h"
#include "Jsoncpp/DuzADEJson.h"
#include "manager/DevNetInfo.h"
#include "manager/ManagerModule.h"
#include "devicesdk/DeviceSearchSdk.h"

class CManager;
class CBroadcast;
class CMulticastSocket;
class CUdpSocket;
namespace devinit {
struct MulticastInfo;
struct ExchangeWait;
struct ModifyState;
}

class CDevInit : public IManagerModule {
public:
    struct SocketPair {
        CBroadcast* broadcast = nullptr;
        CMulticastSocket* multicast = nullptr;
    };

    explicit CDevInit(CManager* manager);
    ~CDevInit() override;
    CDevInit(const CDevInit&) = delete;
    CDevInit& operator=(const CDevInit&) = delete;

    int Init() override { return 0; }
    // Closes a search's sockets, which live on the manager's I/O engine and
    // must go before it does.
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // The search group is a setting; the ports come from the manager's search parameters.
    void SetMulticastGroup(const std::string& group) { m_group = group; }

    long StartSearchDevice(fSearchDevicesCB callback, void* user, const char* localIp);
    int StopSearchDevice(long searchHandle);
    int SearchDevice(char* buffer, int bufferLength, int* written, unsigned int searchTimeMs, const char* localIp);
    int SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* info, fSearchDevicesCB callback, void* user,
                           const char* localIp, unsigned int waitMs);

    // Requests to a device before any login, addressed by its MAC on the
    // search group; 0 or a negative SDK error. Each exchange waits `waitMs`.
    int InitDevAccount(const tagNET_IN_INIT_DEVICE_ACCOUNT* in, tagNET_OUT_INIT_DEVICE_ACCOUNT* out,
                       unsigned int waitMs, const char* localIp);
    int InitAccount(const tagNET_IN_INIT_ACCOUNT* in, tagNET_OUT_INIT_ACCOUNT* out, unsigned int waitMs,
                    const char* localIp);
    int SetNetAccess(const tagNET_IN_NETACCESS* in, tagNET_OUT_NETACCESS* out, unsigned int waitMs,
                     const char* localIp);
    int GetDescriptionForResetPwd(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* in,
                                  tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* out, unsigned int waitMs, const char* localIp);
    int CheckAuthCode(const tagNET_IN_CHECK_AUTHCODE* in, tagNET_OUT_CHECK_AUTHCODE* out, unsigned int waitMs,
                      const char* localIp);
    int ResetPwd(const tagNET_IN_RESET_PWD* in, tagNET_OUT_RESET_PWD* out, unsigned int waitMs, const char* localIp);
    int GetPwdSpecification(const tagNET_IN_PWD_SPECI* in, tagNET_OUT_PWD_SPECI* out, unsigned int waitMs,
                            const char* localIp);

    // Changes the address, mask, gateway, DHCP flag and port of a found
    // device (its search record with the new values and its user name and
    // password written in); 0 or a negative SDK error.
    int ModifyDevice(DEVICE_NET_INFO_EX* record, unsigned int waitMs, const char* localIp, void* reserved);
    // Whether a device may be answered in the forms that put the password on
    // the LAN in the clear or base64 ("Basic", the JSON "OldDigest"). Off by default.
    void SetClearPasswordForms(bool allowed) { m_bClearPasswordForms = allowed; }

    int AddMultiBroadcastSocketRef();
    int ReleaseMultiBroadcastSocketRef();
    bool SearchStopped();
    // The running search's callback and user, read together; false once
    // stopped. True counts a delivery to them, which endDelivery ends: a
    // stop waits for the deliveries it did not silence.
    bool searchTarget(fSearchDevicesCB& callback, void*& user);
    void endDelivery();

    // Receive handlers of the pair's sockets.
    static int cb_Multicast(unsigned char* data, int length, void* module);
    static int cb_Broadcast(void* socket, unsigned char* data, unsigned int length, void* extra, void* module);

private:
    // The device's public key (modulus and exponent texts, cipher ability).
    int GetEncryptInfoByMulticast(const char* mac, std::string& modulus, std::string& exponent,
                                  unsigned int& ability, unsigned int waitMs, const char* localIp);
    // One exchange on a socket of its own; `dock` reads the reply as the
    // account-docking request does.
    int SendReqInfoByMulticast(devinit::MulticastInfo& info, devinit::ExchangeWait& wait, unsigned int waitMs,
                               const char* localIp, bool dock = false);
    // Key exchange, then `method` with `content` encrypted under the key.
    struct EncryptedRequest {
        const char* mac;
        const char* method;
        std::string content;
        bool withId;         // the account requests carry a sequence "id"
        bool keyAbility;     // encrypt as the device's cipher list says (else the default scheme)
        bool dock;           // read the reply as the account-docking request does
        const char* keyFailureLog;
    };
    int SendEncrypted(const EncryptedRequest& request, unsigned int waitMs, const char* localIp);
    // Makes sure a socket pair exists (with the socket the form needs when
    // it is new) and counts a reference; 0 or -1 with `error`.
    int UpdataModifySocketHandle(bool json, unsigned int* error, const char* localIp);
    int SendModifyDeviceReq(const std::string& datagram, unsigned int* error, bool json);
    void OnModifyDevice_MU(const DuzADE::Json::Value& reply);
    void OnModifyDevice_Broadcast(const unsigned char* data, unsigned int length);
    // Sends and waits for one answer of a change: the answer's result, the
    // send error, or CLIENT_ERR_TIMEOUT without an answer.
    int modifyExchange(const std::string& datagram, bool json, unsigned int waitMs, bool& answered);
    CMulticastSocket* createMulticast(const char* localIp, unsigned int* error);
    CBroadcast* createBroadcast(const char* localIp, void* user,
                                int (*handler)(void*, unsigned char*, unsigned int, void*, void*), unsigned int* error);
    // The pair's last reference gone with m_csSocket held: the pair to close
    // once it is let go (none while this thread delivers to the search).
    SocketPair* releaseRefLocked(int* released);
    // Takes the pair out of the module (m_csSocket held) and counts its close.
    SocketPair* detachPair();
    // Closes a detached pair, with no lock of the module held.
    void closePair(SocketPair* pair);
    void waitForClosedPairs();

    CManager* m_pManager;
    std::string m_group = "239.255.255.251";
    QXMutex m_csSocket;
    SocketPair* m_pPair = nullptr;
    int m_nPairRefs = 0;
    fSearchDevicesCB m_cbSearch = nullptr;
    void* m_pSearchUser = nullptr;
    QXMutex m_csStopped;
    int m_bStopped = 1;
    // Deliveries to the search's callback now running (counted while
    // m_csStopped is held, so that a stop sees each one it must wait for).
    std::mutex m_deliveryMutex;
    std::condition_variable m_deliveryDone;
    int m_nDeliveries = 0;
    // Pairs taken out and being closed (under m_deliveryMutex).
    int m_nClosing = 0;
    std::unique_ptr<devinit::ModifyState> m_modify;
    bool m_bClearPasswordForms = false;
};
