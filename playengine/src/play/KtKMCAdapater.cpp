/*
 * Loads libqxkmc.so at run time and offers its decryption to the engine as a third-party decrypt
 * hook. Initial binds the library, registers Init, DeInit, Open, Decrypt and Close as that hook,
 * and stores the address, port and client text that Init later passes on. The state is static, so
 * the ports share it: bInit publishes the function pointers, and sMutex_ guards the address fields
 * and the list of open pipes. Until the library is bound, Init, Open and Decrypt report failure,
 * while DeInit and Close do nothing and return 1.
 */
#include "play/KtKMCAdapater.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <new>

#include "Logger.h"
#include "play/ThirdDecrypt.h"

namespace qxplay {

const char* const CKtKMCAdapater::kLibraryName = "libqxkmc.so";

CKtKMCAdapater::InitFn CKtKMCAdapater::sInit_ = nullptr;
CKtKMCAdapater::UnInitFn CKtKMCAdapater::sUnint_ = nullptr;
CKtKMCAdapater::PipeFn CKtKMCAdapater::sOpenPipe_ = nullptr;
CKtKMCAdapater::PipeFn CKtKMCAdapater::sClosePipe_ = nullptr;
CKtKMCAdapater::UnusedFn CKtKMCAdapater::sDecrypt_ = nullptr;
CKtKMCAdapater::Decrypt23Fn CKtKMCAdapater::sDecrypt23_ = nullptr;
CKtKMCAdapater::ErrorStringFn CKtKMCAdapater::sGetErrString_ = nullptr;
std::atomic<bool> CKtKMCAdapater::bInit{false};
char CKtKMCAdapater::kmcRuvIP_[TEXT_FIELD_BYTES] = {};
int CKtKMCAdapater::kmcRuvPort_ = 0;
char CKtKMCAdapater::macAddr_[TEXT_FIELD_BYTES] = {};

// Holds one record for each pipe Open has tracked, until Close erases it. The vector is not
// deleted, so static destruction at exit cannot take it from a thread that is still decrypting.
std::vector<CKtKMCAdapater::KMCPrivateData>* const CKtKMCAdapater::privatedata_ =
    new std::vector<CKtKMCAdapater::KMCPrivateData>;
CSFMutex* const CKtKMCAdapater::sMutex_ = new CSFMutex;

namespace {
// Serialises binding the library when two ports set it up at once.
std::mutex& BindMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}
}  // namespace

// Gives an empty text rather than null, both before binding and when the library lacks the symbol,
// so the result can go straight to a %s.
const char* CKtKMCAdapater::ErrorText(int code)
{
    const char* text = sGetErrString_ ? sGetErrString_(code) : nullptr;
    return text ? text : "";
}

int CKtKMCAdapater::LoadKMCLibrary()
{
    if (bInit.load(std::memory_order_acquire)) return 1;
    std::lock_guard<std::mutex> guard(BindMutex());
    // Tested again because another port may have finished binding while this one waited for the
    // mutex.
    if (bInit.load(std::memory_order_relaxed)) return 1;
    void* library = CLoadDependLibrary::Load(kLibraryName);
    if (library == nullptr) {
        QXPLAY_LOG(2, "LoadKMCLibrary Failed.");
        return 0;
    }
    // Bound into locals first: the members change only once all are there.
    InitFn init = nullptr;
    CSFSystem::BindProc(library, "KT_KMC_Init", init);
    UnInitFn uninit = nullptr;
    CSFSystem::BindProc(library, "KT_KMC_UnInit", uninit);
    PipeFn openPipe = nullptr;
    CSFSystem::BindProc(library, "KT_KMC_SM4_OpenPipe", openPipe);
    PipeFn closePipe = nullptr;
    CSFSystem::BindProc(library, "KT_KMC_SM4_ClosePipe", closePipe);
    UnusedFn decrypt = nullptr;
    CSFSystem::BindProc(library, "KT_KMC_SM4_Decrypt", decrypt);
    ErrorStringFn errorString = nullptr;
    CSFSystem::BindProc(library, "KT_KMC_GetErrorString", errorString);
    Decrypt23Fn decrypt23 = nullptr;
    CSFSystem::BindProc(library, "KT_KMC_SM4_Decrypt_23", decrypt23);
    // The error text function is left out of this test, since ErrorText copes without it.
    if (!init || !uninit || !openPipe || !closePipe || !decrypt || !decrypt23) {
        QXPLAY_LOG(2, "LoadKMCLibrary Failed. Symbol is null.");
        dlclose(library);
        return 0;
    }
    sInit_ = init;
    sUnint_ = uninit;
    sOpenPipe_ = openPipe;
    sClosePipe_ = closePipe;
    sDecrypt_ = decrypt;
    sGetErrString_ = errorString;
    sDecrypt23_ = decrypt23;
    // Stored last: the release pairs with the acquire loads elsewhere, so a thread that reads true
    // also sees the pointers written above.
    bInit.store(true, std::memory_order_release);
    return 1;
}

int CKtKMCAdapater::Initial(const char* kmcRuvIP, int kmcRuvPort, const char* macAddr)
{
    if (kmcRuvIP == nullptr || macAddr == nullptr) return 0;
    // Refused before anything changes: a text cut to its field would name
    // another server or client.
    if (std::strlen(kmcRuvIP) >= TEXT_FIELD_BYTES || std::strlen(macAddr) >= TEXT_FIELD_BYTES) {
        QXPLAY_LOG(2, "CKtKMCAdapater Initial Failed. Address text too long.");
        return 0;
    }
    if (!LoadKMCLibrary()) return 0;
    ThirdDecryptHook hook{KMC_ENCRYPT_TYPE, &Init, &DeInit, &Open, &Decrypt, &Close};
    // A later call finds the first registration in place, which is the same hook.
    C3rdDecryptBase::Register3rdDecryptHook(&hook);
    {
        // The hook's Init may read these on a frame thread at the same time.
        CSFAutoMutexLock lock(*sMutex_);
        std::memcpy(kmcRuvIP_, kmcRuvIP, std::strlen(kmcRuvIP) + 1);
        std::memcpy(macAddr_, macAddr, std::strlen(macAddr) + 1);
        kmcRuvPort_ = kmcRuvPort;
    }
    QXPLAY_LOG(5, "CKtKMCAdapater Initial Success. %s, %d, %s", kmcRuvIP, kmcRuvPort, macAddr);
    return 1;
}

// Copies the address under the lock and calls the library after releasing it, so a slow start does
// not hold up Open, Decrypt or Close. The library answers 0 for success, which becomes 1 for the
// hook's caller.
int CKtKMCAdapater::Init()
{
    if (!bInit.load(std::memory_order_acquire) || sInit_ == nullptr) return 0;
    char address[TEXT_FIELD_BYTES];
    char mac[TEXT_FIELD_BYTES];
    int port = 0;
    {
        CSFAutoMutexLock lock(*sMutex_);
        std::memcpy(address, kmcRuvIP_, sizeof address);
        std::memcpy(mac, macAddr_, sizeof mac);
        port = kmcRuvPort_;
    }
    const int ret = sInit_(address, static_cast<unsigned short>(port & 0xFFFF), mac);
    QXPLAY_LOG(5, "CKtKMCAdapater Init. nRet:%d, errString:%s", ret, ErrorText(ret));
    return ret == 0 ? 1 : 0;
}

int CKtKMCAdapater::DeInit()
{
    if (bInit.load(std::memory_order_acquire) && sUnint_) {
        sUnint_();
        QXPLAY_LOG(5, "CKtKMCAdapater DeInit.");
    }
    return 1;
}

void* CKtKMCAdapater::Open()
{
    if (!bInit.load(std::memory_order_acquire) || sOpenPipe_ == nullptr) return nullptr;
    void* pipe = nullptr;
    sOpenPipe_(&pipe);
    if (pipe != nullptr) {
        KMCPrivateData record;
        std::memset(&record, 0, sizeof record);
        record.pipe = pipe;
        CSFAutoMutexLock lock(*sMutex_);
        try {
            privatedata_->push_back(record);
        } catch (const std::bad_alloc&) {
            // A failed push_back leaves the list as it was, so only the pipe has to be undone, and
            // that needs no lock.
            lock.Unlock();
            QXPLAY_LOG(2, "not enough memory");
            // A pipe nobody tracks would stay open in the library for good.
            sClosePipe_(&pipe);
            return nullptr;
        }
    }
    QXPLAY_LOG(5, "CKtKMCAdapater Open handle:%p", pipe);
    return pipe;
}

// On entry *outLen is the room behind out; after the library has run it is the number of bytes
// produced, 0 on failure.
int CKtKMCAdapater::Decrypt(void* pipe, unsigned char* in, unsigned int inLen, unsigned char* out,
                            unsigned int* outLen)
{
    if (!bInit.load(std::memory_order_acquire) || sDecrypt23_ == nullptr || pipe == nullptr) return 0;
    if (in == nullptr || out == nullptr || outLen == nullptr) return 0;
    // The library is not told the room behind out and may write as much as
    // it reads: a longer input would run past the caller's buffer.
    if (inLen > *outLen) {
        QXPLAY_LOG(2, "CKtKMCAdapater Decrypt Error. input %u larger than output room %u", inLen, *outLen);
        *outLen = 0;
        return 0;
    }
    KMCPrivateData copy;
    std::memset(&copy, 0, sizeof copy);
    {
        // The record is copied because the library runs without the lock: meanwhile Open may move
        // the list's storage and Close may erase the entry. A pipe that is not listed is decrypted
        // with the zeroed record.
        CSFAutoMutexLock lock(*sMutex_);
        for (const KMCPrivateData& record : *privatedata_) {
            if (record.pipe == pipe) {
                copy = record;
                break;
            }
        }
    }
    unsigned int n = 0;
    const int ret = sDecrypt23_(pipe, in, copy.data, &copy.nValue, inLen, out, &n);
    // Success is judged by the bytes produced; ret only reaches the log.
    if (n > 0) {
        *outLen = n;
        return 1;
    }
    *outLen = 0;
    QXPLAY_LOG(2, "CKtKMCAdapater Decrypt Error. nRet:%d, errString:%s", ret, ErrorText(ret));
    return 0;
}

int CKtKMCAdapater::Close(void* pipe)
{
    if (!bInit.load(std::memory_order_acquire) || sClosePipe_ == nullptr || pipe == nullptr) return 1;
    QXPLAY_LOG(5, "CKtKMCAdapater Close. handle:%p", pipe);
    bool erased = false;
    {
        // Erased before the library closes the pipe, since a closed pipe's address may be handed
        // out again by another Open and the list would then hold it twice.
        CSFAutoMutexLock lock(*sMutex_);
        std::vector<KMCPrivateData>& list = *privatedata_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->pipe == pipe) {
                list.erase(it);
                erased = true;
                break;
            }
        }
    }
    if (erased) QXPLAY_LOG(5, "CKtKMCAdapater Close. erase ok.");
    // The library gets the address of this local copy, so the caller's own handle keeps its old
    // value.
    sClosePipe_(&pipe);
    return 1;
}

}  // namespace qxplay
