/*
 * Drives CSpeechEnhance first with no helper library to load, then with a double put in place of
 * the library's four entry points. The double keeps its counters, last format and forced output
 * length in statics, which outlive a test, so whatever a test changes there has to be put back or
 * compared with a saved value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/SpeechEnhance.h"

using qxplay::CSpeechEnhance;

namespace {

// A helper-library double: records calls, doubles the bytes' values.
struct FakeLibrary {
    static inline int inits = 0, deinits = 0;
    static inline qxplay::SpeechEnhanceFormat lastFormat{};
    static inline uint32_t outputLength = 0;  // 0: the input length
    static int init(void** h) {
        ++inits;
        *h = reinterpret_cast<void*>(0x2);
        return 0;
    }
    static int setFormat(void*, const void* f) {
        std::memcpy(&lastFormat, f, sizeof(lastFormat));
        return 0;
    }
    static int enhance(void*, const void* in, void* out) {
        qxplay::SpeechEnhanceBuffer i, o;
        std::memcpy(&i, in, sizeof(i));
        std::memcpy(&o, out, sizeof(o));
        // Doubling wraps at 256, and the bound caps the bytes touched at 65536 whatever length is
        // passed in.
        for (uint32_t k = 0; k < i.length && k < 65536; ++k) o.data[k] = static_cast<unsigned char>(i.data[k] * 2);
        // The reported length is independent of the bytes written, so a test can claim 70000 after
        // only 320 were produced.
        o.length = outputLength ? outputLength : i.length;
        std::memcpy(out, &o, sizeof(o));
        return 0;
    }
    static int deinit(void** h) {
        ++deinits;
        *h = nullptr;
        return 0;
    }
};

// Binds the double for one scope; the destructor clears the pointers even when an ASSERT leaves
// the test early. Declare it before the CSpeechEnhance object, so that object is destroyed while
// the pointers are still set.
struct InjectLibrary {
    InjectLibrary() {
        CSpeechEnhance::sInit_ = FakeLibrary::init;
        CSpeechEnhance::sSetFormat_ = FakeLibrary::setFormat;
        CSpeechEnhance::sEnhance_ = FakeLibrary::enhance;
        CSpeechEnhance::sDeinit_ = FakeLibrary::deinit;
        CSpeechEnhance::s_bSpeechEnhanceInit = true;
    }
    ~InjectLibrary() {
        CSpeechEnhance::sInit_ = nullptr;
        CSpeechEnhance::sSetFormat_ = nullptr;
        CSpeechEnhance::sEnhance_ = nullptr;
        CSpeechEnhance::sDeinit_ = nullptr;
        CSpeechEnhance::s_bSpeechEnhanceInit = false;
    }
};

}  // namespace

TEST(SpeechEnhance, AbsentLibraryLeavesFramesUnchanged) {
    CSpeechEnhance::SetLibraryDirectory("/nonexistent");
    CSpeechEnhance e;
    std::vector<unsigned char> pcm(320, 3);
    unsigned char* data = pcm.data();
    unsigned len = 320;
    EXPECT_EQ(-1, e.Enhance(data, len, 16, 8000, 1));  // mode -1: never loads
    EXPECT_EQ(0, CSpeechEnhance::LoadSpeechEnhanceLibrary());
    // The mode is accepted without a library; only the Enhance call that follows reports the
    // failure.
    EXPECT_EQ(1, e.SetSpeechEnhanceMode(2));
    EXPECT_EQ(-1, e.Enhance(data, len, 16, 8000, 1));
    EXPECT_EQ(data, pcm.data());
    EXPECT_EQ(len, 320u);
    // The directory is static state, so it is reset for later tests.
    CSpeechEnhance::SetLibraryDirectory(nullptr);
}

TEST(SpeechEnhance, ModesFormatsAndOversizedOutput) {
    InjectLibrary library;
    CSpeechEnhance e;
    ASSERT_TRUE(e.IsValid());
    std::vector<unsigned char> pcm(320, 3);
    unsigned char* data = pcm.data();
    unsigned len = 320;
    e.SetSpeechEnhanceMode(2);
    ASSERT_EQ(1, e.Enhance(data, len, 16, 8000, 1));
    EXPECT_NE(data, pcm.data());
    // Each input byte is 3, so 6 shows that the data came through the double.
    EXPECT_EQ(data[0], 6);
    EXPECT_EQ(FakeLibrary::lastFormat.mode, 2u);
    EXPECT_EQ(FakeLibrary::lastFormat.bytesPerFrame, 2u);

    const int before = FakeLibrary::inits;
    e.SetSpeechEnhanceMode(3);  // drops the instance; the next frame makes one with mode 3
    EXPECT_EQ(FakeLibrary::deinits, 1);
    // A successful Enhance points data at its own output, so each new call must start again from
    // pcm.
    data = pcm.data();
    len = 320;
    ASSERT_EQ(1, e.Enhance(data, len, 16, 8000, 1));
    EXPECT_EQ(FakeLibrary::inits, before + 1);
    EXPECT_EQ(FakeLibrary::lastFormat.mode, 3u);

    data = pcm.data();
    ASSERT_EQ(1, e.Enhance(data, len, 16, 16000, 1));  // a new rate sets the instance up again
    EXPECT_EQ(FakeLibrary::lastFormat.sampleRate, 16000u);
    EXPECT_EQ(FakeLibrary::lastFormat.halfRate, 8000u);

    // The claimed 70000 bytes make Enhance answer -1, and the caller's pointer and length must
    // survive that.
    FakeLibrary::outputLength = 70000;
    data = pcm.data();
    len = 320;
    EXPECT_EQ(-1, e.Enhance(data, len, 16, 16000, 1));
    EXPECT_EQ(data, pcm.data());
    EXPECT_EQ(len, 320u);
    FakeLibrary::outputLength = 0;
}
