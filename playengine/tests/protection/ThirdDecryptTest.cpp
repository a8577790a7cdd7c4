// The table of outside decryption hooks and the per-port decryptor: lookup by
// encryption type, in-place replacement of the encrypted region, the once-only
// init, opening and closing of decryption handles.
#include <atomic>
#include <thread>

#include "ProtectionTestSupport.h"
#include "play/PlayApi.h"
#include "play/PlayGraph.h"
#include "play/ThirdDecrypt.h"

using namespace protectiontest;
using qxplay::C3rdDecryptBase;

namespace {

// "Decrypts" by xor with 0x5A and drops as many trailing bytes as the last
// plain byte says, the way a padded cipher gives less than it takes.
int XorUnpad(void*, unsigned char* in, unsigned int inLen, unsigned char* out, unsigned int* outLen)
{
    if (inLen == 0 || inLen > *outLen) return 0;
    for (unsigned int i = 0; i < inLen; ++i) out[i] = in[i] ^ 0x5A;
    const unsigned int drop = out[inLen - 1];
    if (drop > inLen) return 0;
    *outLen = inLen - drop;
    return 1;
}

int GrowsByOne(void*, unsigned char*, unsigned int inLen, unsigned char* out, unsigned int* outLen)
{
    std::memset(out, 0, inLen + 1);
    *outLen = inLen + 1;
    return 1;
}

int Refuses(void*, unsigned char*, unsigned int, unsigned char*, unsigned int*) { return -3; }

// Registers a hook for the in-process tests. Each type here belongs to one
// hook; a second registration (a repeated run) is refused and changes nothing.
void Use(ThirdDecryptHook hook) { PLAY_Register3rdDecryptHook(&hook); }

Bytes Xor(Bytes b)
{
    for (auto& c : b) c ^= 0x5A;
    return b;
}

TEST(ThirdDecrypt, DecryptedRegionReplacesCipherTextAndTheRestFollowsIt)
{
    Use({40, nullptr, nullptr, nullptr, &XorUnpad, nullptr});

    struct Case {
        Bytes head, plain, tail;
        uint8_t pad;
    };
    const Case cases[] = {
        {{}, {1, 2, 3, 4, 5}, {}, 3},                 // region is the whole body
        {{9, 9}, {7, 7, 7}, {0xA0, 0xA1, 0xA2}, 5},   // region inside the body
        {{0xEE}, {6}, {0xB0}, 1},                     // nothing dropped but the marker
    };
    for (const Case& c : cases) {
        // Cipher text: plain, pad-1 filler bytes and the count, all xored.
        Bytes region = c.plain;
        region.insert(region.end(), c.pad - 1u, 0x33);
        region.push_back(c.pad);
        const Bytes cipher = Xor(region);
        Bytes frame = c.head;
        frame.insert(frame.end(), cipher.begin(), cipher.end());
        frame.insert(frame.end(), c.tail.begin(), c.tail.end());

        C3rdDecryptBase decryptor;
        unsigned int length = static_cast<unsigned int>(frame.size());
        ASSERT_EQ(decryptor.Decrypt(40, frame.data(), length, static_cast<unsigned int>(c.head.size()),
                                    static_cast<unsigned int>(cipher.size())), 1);
        Bytes expected = c.head;
        expected.insert(expected.end(), c.plain.begin(), c.plain.end());
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        ASSERT_EQ(length, expected.size());
        EXPECT_EQ(Bytes(frame.begin(), frame.begin() + length), expected);
    }
}

// The play graph's step over the same hook: a frame read back from a file
// may lie in the parser's kept copy, which a later reader of the frame finds
// again. Each consumer gets it deciphered once; the bytes handed in stay.
TEST(ThirdDecrypt, EachConsumerOfAFrameGetsItDecipheredOnce)
{
    Use({40, nullptr, nullptr, nullptr, &XorUnpad, nullptr});
    const Bytes cipher = Xor({0x10, 0x20, 0x30, 0x33, 2});  // two bytes of padding
    Bytes source = {0xAA, 0xBB};
    source.insert(source.end(), cipher.begin(), cipher.end());
    source.push_back(0xCC);
    const Bytes handedIn = source;
    const Bytes expected = {0xAA, 0xBB, 0x10, 0x20, 0x30, 0xCC};

    qxplay::CPlayGraph graph(453);
    for (int consumer = 0; consumer < 2; ++consumer) {
        __SF_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof frame);
        frame.nFrameType = SF_FRAME_TYPE_VIDEO;
        frame.nEncryptType = 40;
        frame.nEncryptOffset = 2;
        frame.nEncryptLen = static_cast<uint32_t>(cipher.size());
        frame.pHeader = frame.pContent = source.data();
        frame.nLength = frame.nFrameBodyLength = static_cast<uint32_t>(source.size());
        ASSERT_EQ(graph.ProcessThirdPartyDecrypt(&frame), 1) << consumer;
        EXPECT_EQ(Bytes(frame.pContent, frame.pContent + frame.nFrameBodyLength), expected) << consumer;
    }
    EXPECT_EQ(source, handedIn);
}

TEST(ThirdDecrypt, FailuresLeaveTheFrameAsItWas)
{
    LogLines log;
    Use({40, nullptr, nullptr, nullptr, &XorUnpad, nullptr});
    Use({41, nullptr, nullptr, nullptr, &GrowsByOne, nullptr});
    Use({42, nullptr, nullptr, nullptr, &Refuses, nullptr});
    Use({43, nullptr, nullptr, nullptr, nullptr, nullptr});

    struct Case {
        int type;
        unsigned int offset, encryptLen;
        const char* line;
    };
    const Case cases[] = {
        {45, 0, 8, "3rd Decrypt get type failed."},   // no hook of that type
        {42, 0, 8, "3rd Decrypt Failed. nRet:-3"},
        {41, 0, 8, "3rd Decrypt Failed. nOutLen:9, nEncryptLen:8"},
        {43, 0, 8, nullptr},
        {40, 4, 9, nullptr},                           // region runs past the body
        {40, 13, 0, nullptr},                          // offset past the body
    };
    const Bytes original = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (const Case& c : cases) {
        LogLines::Clear();
        C3rdDecryptBase decryptor;
        Bytes frame = original;
        unsigned int length = static_cast<unsigned int>(frame.size());
        EXPECT_EQ(decryptor.Decrypt(c.type, frame.data(), length, c.offset, c.encryptLen), 0) << c.type;
        EXPECT_EQ(length, original.size());
        EXPECT_EQ(frame, original);
        if (c.line) {
            EXPECT_TRUE(LogLines::Has(c.line)) << c.line;
        }
    }
    C3rdDecryptBase decryptor;
    unsigned int length = 4;
    EXPECT_EQ(decryptor.Decrypt(40, nullptr, length, 0, 4), 0);
}

std::atomic<int> g_opens{0};
std::atomic<int> g_failOpens{0};
std::vector<void*> g_closed;
std::mutex g_closedLock;
int g_handleTags[8];

void* OpenAfterFailures()
{
    if (g_failOpens > 0) {
        --g_failOpens;
        return nullptr;
    }
    return &g_handleTags[g_opens++ % 8];
}
int CloseRecorded(void* handle)
{
    std::lock_guard<std::mutex> guard(g_closedLock);
    g_closed.push_back(handle);
    return 1;
}
int CopyThrough(void* handle, unsigned char* in, unsigned int inLen, unsigned char* out, unsigned int* outLen)
{
    if (handle == nullptr) return 0;
    std::memcpy(out, in, inLen);
    *outLen = inLen;
    return 1;
}

TEST(ThirdDecrypt, HandleIsOpenedOnceRetriedAfterFailureAndClosedWithTheDecryptor)
{
    LogLines log;
    Use({46, nullptr, nullptr, &OpenAfterFailures, &CopyThrough, &CloseRecorded});
    g_failOpens = 1;
    const int opensBefore = g_opens;
    void* handle = nullptr;
    {
        C3rdDecryptBase decryptor;
        Bytes frame(16, 1);
        unsigned int length = 16;
        EXPECT_EQ(decryptor.Decrypt(46, frame.data(), length, 0, 16), 0);
        EXPECT_TRUE(LogLines::Has("3rd Decrypt Open Failed."));
        EXPECT_EQ(decryptor.Decrypt(46, frame.data(), length, 0, 16), 1);
        EXPECT_EQ(decryptor.Decrypt(46, frame.data(), length, 0, 16), 1);
        EXPECT_EQ(g_opens - opensBefore, 1);
        handle = &g_handleTags[opensBefore % 8];
    }
    {
        // A decryptor that never found a hook has nothing to close.
        C3rdDecryptBase unused;
        Bytes frame(4, 1);
        unsigned int length = 4;
        EXPECT_EQ(unused.Decrypt(47, frame.data(), length, 0, 4), 0);  // no such hook
    }
    {
        // One whose open failed closes with a null handle.
        C3rdDecryptBase idle;
        Bytes frame(4, 1);
        unsigned int length = 4;
        g_failOpens = 1;
        EXPECT_EQ(idle.Decrypt(46, frame.data(), length, 0, 4), 0);
    }
    std::lock_guard<std::mutex> guard(g_closedLock);
    ASSERT_EQ(g_closed.size(), 2u);
    EXPECT_EQ(g_closed[0], handle);
    EXPECT_EQ(g_closed[1], nullptr);
    g_closed.clear();
}

// Two hooks whose handles tell which hook opened them.
int g_tagA, g_tagB;
std::atomic<int> g_wrongHandle{0};
std::atomic<int> g_closedA{0}, g_closedB{0};
void* OpenA() { return &g_tagA; }
void* OpenB() { return &g_tagB; }
int DecryptA(void* h, unsigned char* in, unsigned int n, unsigned char* out, unsigned int* outLen)
{
    if (h != &g_tagA) ++g_wrongHandle;
    return CopyThrough(h, in, n, out, outLen);
}
int DecryptB(void* h, unsigned char* in, unsigned int n, unsigned char* out, unsigned int* outLen)
{
    if (h != &g_tagB) ++g_wrongHandle;
    return CopyThrough(h, in, n, out, outLen);
}
int CloseA(void* h)
{
    if (h == &g_tagA) ++g_closedA;
    return 1;
}
int CloseB(void* h)
{
    if (h == &g_tagB) ++g_closedB;
    return 1;
}

TEST(ThirdDecrypt, FramesOfAnotherTypeGetAHandleOfTheirOwnHook)
{
    Use({48, nullptr, nullptr, &OpenA, &DecryptA, &CloseA});
    Use({49, nullptr, nullptr, &OpenB, &DecryptB, &CloseB});
    g_closedA = 0;
    g_closedB = 0;
    {
        C3rdDecryptBase decryptor;
        for (int type : {48, 49, 49, 48}) {
            Bytes frame(8, 2);
            unsigned int length = 8;
            EXPECT_EQ(decryptor.Decrypt(type, frame.data(), length, 0, 8), 1) << type;
        }
    }
    EXPECT_EQ(g_wrongHandle, 0);
    EXPECT_EQ(g_closedA, 2);  // at the switch to 49 and with the decryptor
    EXPECT_EQ(g_closedB, 1);  // at the switch back to 48
}

// --- Tests that need a process of their own: they fill the table or consume
// the process's single hook init.

std::atomic<int> g_decryptFirst{0};
int DecryptFirst(void*, unsigned char* in, unsigned int n, unsigned char* out, unsigned int* outLen)
{
    ++g_decryptFirst;
    std::memcpy(out, in, n);
    *outLen = n;
    return 1;
}

TEST(ThirdDecryptOwnProcess, DISABLED_TableHoldsEightTypesAndKeepsTheFirstHookOfEach)
{
    EXPECT_EQ(PLAY_Register3rdDecryptHook(nullptr), 0);
    ThirdDecryptHook first{60, nullptr, nullptr, nullptr, &DecryptFirst, nullptr};
    ThirdDecryptHook second{60, nullptr, nullptr, nullptr, &Refuses, nullptr};
    EXPECT_EQ(PLAY_Register3rdDecryptHook(&first), 1);
    EXPECT_EQ(PLAY_Register3rdDecryptHook(&second), 0);
    for (int type = 61; type < 68; ++type) {
        ThirdDecryptHook hook{type, nullptr, nullptr, nullptr, &DecryptFirst, nullptr};
        EXPECT_EQ(PLAY_Register3rdDecryptHook(&hook), 1) << type;
    }
    ThirdDecryptHook ninth{68, nullptr, nullptr, nullptr, &DecryptFirst, nullptr};
    EXPECT_EQ(PLAY_Register3rdDecryptHook(&ninth), 0);

    C3rdDecryptBase decryptor;
    Bytes frame(8, 3);
    unsigned int length = 8;
    EXPECT_EQ(decryptor.Decrypt(60, frame.data(), length, 0, 8), 1);
    EXPECT_EQ(g_decryptFirst, 1);
    EXPECT_EQ(decryptor.Decrypt(68, frame.data(), length, 0, 8), 0);
    FreshProcessDone();
}

TEST(ThirdDecrypt, HookTableHoldsEightTypesAndKeepsTheFirstHookOfEach)
{
    EXPECT_TRUE(RunInFreshProcess("ThirdDecryptOwnProcess.DISABLED_TableHoldsEightTypesAndKeepsTheFirstHookOfEach"));
}

std::atomic<int> g_initCalls{0};
std::atomic<int> g_otherInitCalls{0};
int FailingInit()
{
    ++g_initCalls;
    return -1;
}
int OtherInit()
{
    ++g_otherInitCalls;
    return 0;
}

TEST(ThirdDecryptOwnProcess, DISABLED_InitRunsOncePerProcessWhateverItsAnswer)
{
    ThirdDecryptHook hook{70, &FailingInit, nullptr, nullptr, &DecryptFirst, nullptr};
    ThirdDecryptHook other{71, &OtherInit, nullptr, nullptr, &DecryptFirst, nullptr};
    ASSERT_EQ(PLAY_Register3rdDecryptHook(&hook), 1);
    ASSERT_EQ(PLAY_Register3rdDecryptHook(&other), 1);
    // Eight ports start decrypting together.
    std::atomic<int> ready{0};
    std::atomic<int> decrypted{0};
    std::vector<std::thread> ports;
    for (int i = 0; i < 8; ++i) {
        ports.emplace_back([&] {
            C3rdDecryptBase decryptor;
            ++ready;
            while (ready < 8) std::this_thread::yield();
            for (int n = 0; n < 20; ++n) {
                Bytes frame(32, 4);
                unsigned int length = 32;
                decrypted += decryptor.Decrypt(70, frame.data(), length, 0, 32);
            }
        });
    }
    for (auto& t : ports) t.join();
    EXPECT_EQ(decrypted, 160);
    EXPECT_EQ(g_initCalls, 1);
    C3rdDecryptBase later;
    Bytes frame(8, 5);
    unsigned int length = 8;
    EXPECT_EQ(later.Decrypt(71, frame.data(), length, 0, 8), 1);
    EXPECT_EQ(g_otherInitCalls, 0);  // the process's init has been had
    FreshProcessDone();
}

TEST(ThirdDecrypt, HookInitRunsOncePerProcessWhateverItsAnswer)
{
    EXPECT_TRUE(RunInFreshProcess("ThirdDecryptOwnProcess.DISABLED_InitRunsOncePerProcessWhateverItsAnswer"));
}

}  // namespace
