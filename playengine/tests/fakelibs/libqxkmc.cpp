// Test stand-in for the key-management library: SM4-CBC decryption with
// PKCS#7 padding through libcrypto's EVP, under a key and IV the test sets.
// The EVP functions come from the test program that loads it (every engine
// test program links libcrypto).
#include <openssl/evp.h>

#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include "FakeKmc.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
enum { KMC_OK = 0, KMC_NO_KEY = 1, KMC_NOT_READY = 2, KMC_BAD_DATA = 3, KMC_BAD_ARGUMENT = 4 };

// The lock covers all the fields. The key and IV hold no defined bytes until haveKey is set, and
// pipes lists the handles that are open now.
struct State {
    std::mutex lock;
    FakeKmcRecord record{};
    bool haveKey = false;
    unsigned char key[16];
    unsigned char iv[16];
    std::set<void*> pipes;
};
// Never destroyed: ports deleted at the host's exit still close their pipes.
State& Shared()
{
    static State* state = new State;
    return *state;
}

// Null is recorded as an empty text. strncpy leaves a long text unterminated, hence the last byte:
// of 300 characters a field of 256 keeps 255.
void CopyText(char* field, size_t size, const char* text)
{
    std::strncpy(field, text ? text : "", size - 1);
    field[size - 1] = '\0';
}
}  // namespace

FAKE_EXPORT void FakeKmc_Snapshot(FakeKmcRecord* out)
{
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    *out = s.record;
}

// The key is not tied to a pipe: a new one applies to the next decryption on every open pipe.
FAKE_EXPORT void FakeKmc_SetKey(const unsigned char key[16], const unsigned char iv[16])
{
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    std::memcpy(s.key, key, sizeof s.key);
    std::memcpy(s.iv, iv, sizeof s.iv);
    s.haveKey = true;
}

FAKE_EXPORT int KT_KMC_Init(const char* serverAddress, unsigned short port, const char* macAddress)
{
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    // Counted and recorded before the arguments are judged, so a test also sees a call that was
    // refused.
    ++s.record.initCalls;
    CopyText(s.record.address, sizeof s.record.address, serverAddress);
    CopyText(s.record.mac, sizeof s.record.mac, macAddress);
    s.record.port = port;
    return serverAddress && macAddress ? KMC_OK : KMC_BAD_ARGUMENT;
}

FAKE_EXPORT int KT_KMC_UnInit()
{
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    // Only counts. Open pipes stay in the set, so one closed after this call is still found and
    // freed.
    ++s.record.uninitCalls;
    return KMC_OK;
}

FAKE_EXPORT int KT_KMC_SM4_OpenPipe(void** pipe)
{
    if (pipe == nullptr) return KMC_BAD_ARGUMENT;
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    // A small heap object serves as the handle, which gives each open pipe an address of its own;
    // its number is not read here.
    ++s.record.openCalls;
    *pipe = new int(s.record.openCalls);
    s.pipes.insert(*pipe);
    return KMC_OK;
}

FAKE_EXPORT int KT_KMC_SM4_ClosePipe(void** pipe)
{
    if (pipe == nullptr) return KMC_BAD_ARGUMENT;
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    ++s.record.closeCalls;
    // Must come before the caller's pointer is cleared below, or the record would show null.
    s.record.lastClosedPipe = *pipe;
    // Only a pipe still in the set is freed, so an unknown handle or one closed twice is counted
    // without a second delete.
    if (s.pipes.erase(*pipe)) delete static_cast<int*>(*pipe);
    *pipe = nullptr;
    return KMC_OK;
}

// Present because the engine requires the entry; it never calls it.
FAKE_EXPORT int KT_KMC_SM4_Decrypt() { return KMC_BAD_ARGUMENT; }

// The texts are literals, so the caller must not free them.
FAKE_EXPORT const char* KT_KMC_GetErrorString(int code)
{
    switch (code) {
    case KMC_OK: return "ok";
    case KMC_NO_KEY: return "no key";
    case KMC_NOT_READY: return "not initialised or unknown pipe";
    case KMC_BAD_DATA: return "bad cipher text";
    default: return "bad argument";
    }
}

// The data and value arguments must not be null but take no further part. outLen is output only:
// it is not read as the room in out.
FAKE_EXPORT int KT_KMC_SM4_Decrypt_23(void* pipe, unsigned char* in, unsigned char* data, uint32_t* value,
                                      unsigned int inLen, unsigned char* out, unsigned int* outLen)
{
    if (in == nullptr || data == nullptr || value == nullptr || out == nullptr || outLen == nullptr)
        return KMC_BAD_ARGUMENT;
    unsigned char key[16];
    unsigned char iv[16];
    {
        // The lock is held just for the checks and for copying the key, so several ports can
        // decrypt at once and a key change cannot reach a decryption under way. The call is
        // counted first, so refused ones show too.
        State& s = Shared();
        std::lock_guard<std::mutex> guard(s.lock);
        ++s.record.decryptCalls;
        if (s.record.initCalls == 0 || s.pipes.count(pipe) == 0) return KMC_NOT_READY;
        if (!s.haveKey) return KMC_NO_KEY;
        std::memcpy(key, s.key, sizeof key);
        std::memcpy(iv, s.iv, sizeof iv);
    }
    // EVP may want a block more room than the plain text needs.
    std::vector<unsigned char> plain(static_cast<size_t>(inLen) + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    // Final writes behind what Update produced. For 20 bytes of plain text in 32 of cipher text,
    // Update holds back the last block and gives n1 = 16; Final strips 12 bytes of padding and
    // gives n2 = 4. It fails on bad padding or a length that is not a multiple of 16.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_sm4_cbc(), nullptr, key, iv) == 1 &&
                    EVP_DecryptUpdate(ctx, plain.data(), &n1, in, static_cast<int>(inLen)) == 1 &&
                    EVP_DecryptFinal_ex(ctx, plain.data() + n1, &n2) == 1;
    // Freed before the result is looked at, so both ways out are covered; null is accepted.
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return KMC_BAD_DATA;
    // Nothing reaches the caller's buffer unless the whole decryption succeeded. Padding takes at
    // least one byte, so a buffer of inLen bytes is enough.
    std::memcpy(out, plain.data(), static_cast<size_t>(n1 + n2));
    *outLen = static_cast<unsigned int>(n1 + n2);
    return KMC_OK;
}
