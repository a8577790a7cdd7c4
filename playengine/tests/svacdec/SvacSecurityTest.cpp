// Protected units against openssl's own ciphers and digests: units encrypted
// by `openssl enc` decode like the clear stream.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "SvacSecurity.h"
#include "SvacTestDecoder.h"

using namespace svactest;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Gives two lowercase digits per byte, high nibble first, so 0x31 becomes "31". openssl takes its
// -K argument in this form and prints digests in it, so the result can be compared as text.
std::string hex(const std::vector<uint8_t>& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The process id keeps test processes that run at the same time apart. Within one process a name
// gives the same path again, so a caller has to finish with the file before the name is reused.
std::string temp_path(const std::string& name)
{
    return std::string(testing::TempDir()) + "svac_" + std::to_string(getpid()) + "_" + name;
}

// The stream is a temporary, destroyed at the end of the statement. That flushes and closes the
// file, so an openssl command started next reads the whole content.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The stream-buffer iterators read raw bytes and skip no white space, which formatted input would.
// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `openssl enc` over the bytes; the test fails when the tool does.
std::vector<uint8_t> openssl_enc(const std::string& cipher, const std::vector<uint8_t>& key,
                                 const std::vector<uint8_t>& data, bool decrypt)
{
    const std::string in = temp_path("in"), out = temp_path("out");
    write_file(in, data);
    // OpenSSL 3 keeps single DES in its legacy provider. Naming a provider stops the default one
    // from loading by itself, so both are named.
    const std::string providers = cipher == "des-ecb" ? " -provider legacy -provider default" : "";
    // With -nopad the output is as long as the input, and openssl fails unless the input is a
    // multiple of the cipher's block. -K passes the raw key, so no password derivation takes part.
    const std::string command = "openssl enc -" + cipher + (decrypt ? " -d" : "") + " -nopad" + providers +
                                " -K " + hex(key) + " -in " + in + " -out " + out;
    // EXPECT is needed here because ASSERT cannot be used in a function that returns a value. It
    // also lets the temporary files be removed after a failed command.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto result = read_file(out);
    std::remove(in.c_str());
    std::remove(out.c_str());
    return result;
}

std::string openssl_dgst(const std::string& algorithm, const std::vector<uint8_t>& data)
{
    const std::string in = temp_path("dgst");
    write_file(in, data);
    // With -r the line starts with the digest, followed by a space and the file name, so the text
    // before the first space is the digest alone.
    const std::string command = "openssl dgst -" + algorithm + " -r " + in;
    FILE* p = popen(command.c_str(), "r");
    EXPECT_NE(p, nullptr);
    // Zeroed so that a failed popen or fgets leaves an empty string, which then compares unequal
    // to a real digest.
    char line[512] = {};
    if (p) {
        EXPECT_NE(fgets(line, sizeof(line), p), nullptr);
        EXPECT_EQ(pclose(p), 0) << command;
    }
    std::remove(in.c_str());
    return std::string(line).substr(0, std::string(line).find(' '));
}

// Gives the bytes 0x31, 0x38, 0x3F and so on. The values stay distinct over the lengths used here,
// and a shorter key is a prefix of a longer one.
std::vector<uint8_t> key_of(size_t n)
{
    std::vector<uint8_t> key(n);
    for (size_t i = 0; i < n; ++i) key[i] = uint8_t(0x31 + 7 * i);
    return key;
}

// An I slice of a 2x2 picture whose payload fills whole cipher blocks.
std::vector<uint8_t> slice_payload(int value, int frame_num = 0, bool idr = true)
{
    // The four macroblocks carry value, value + 1, value + 2 and value + 3, so a picture decoded
    // from wrong bytes or in a wrong order shows up in the samples.
    BitWriter w;
    SliceHeader h;
    h.idr = idr;
    h.frame_num = frame_num;
    slice_header(w, h);
    for (int i = 0; i < 4; ++i) {
        w.ue(0);
        w.byte(uint8_t(value + i));
    }
    while (!w.aligned()) w.u(1, 0);
    while ((w.bytes().size() + 1) % 16) w.byte(0);
    // The loop above stops one byte short of a multiple of 16 and the trailing byte completes the
    // block. Sixteen is also a multiple of DES's 8, so one payload suits all four ciphers.
    w.trailing();
    return w.bytes();
}

TEST(SvacSecurity, EncryptedUnitsDecodeLikeTheClearStream)
{
    // The type number selects the cipher family, 2 for AES and 1 for DES. Among the AES rows only
    // the key length tells 128, 192 and 256 bits apart.
    struct Case {
        std::string cipher;
        int type;
        size_t key_bytes;
    };
    for (const Case& c : {Case{"aes-128-ecb", 2, 16}, Case{"aes-192-ecb", 2, 24}, Case{"aes-256-ecb", 2, 32},
                          Case{"des-ecb", 1, 8}}) {
        const auto key = key_of(c.key_bytes);
        const auto clear = slice_payload(0x40);
        const auto sealed = openssl_enc(c.cipher, key, clear, false);
        ASSERT_EQ(sealed.size(), clear.size()) << c.cipher;

        TestDecoder d;
        d.decode(headers(2, 2));
        SecurityParameterSet set;
        set.encryption = 1;
        set.encryption_type = c.type;
        const auto set_unit = nal(kSecurity, security_parameter_set(set));
        EXPECT_EQ(d.decode(set_unit), -9) << c.cipher;  // no key yet
        // The key has to be in place before the security set arrives. The very unit refused with
        // -9 above is then accepted, and its full length is returned.
        QX_SVAC_Set_Key(d.handle(), key.data(), unsigned(key.size()));
        EXPECT_EQ(d.decode(set_unit), int(set_unit.size())) << c.cipher;
        d.decode(nal(kIdr, sealed, true));
        ASSERT_EQ(d.picture.got_picture, 1) << c.cipher;
        // Macroblock mb lies in column mb & 1 and row mb >> 1, so number 2 is at 0,1 and must show
        // 0x42.
        for (int mb = 0; mb < 4; ++mb) EXPECT_EQ(sample_of(d.picture, mb & 1, mb >> 1), 0x40 + mb) << c.cipher;

        // A set that turns encryption off leaves units as they arrive, encryption bit or not.
        set.encryption = 0;
        d.decode(nal(kSecurity, security_parameter_set(set)));
        // This payload is clear although its unit carries the encryption bit. Had the earlier
        // cipher still been applied, the last macroblock would not read 0x50 + 3 = 0x53.
        d.decode(nal(kSlice, slice_payload(0x50, 1, false), true));
        ASSERT_EQ(d.picture.got_picture, 1) << c.cipher;
        EXPECT_EQ(sample_of(d.picture, 1, 1), 0x53) << c.cipher;
    }
}

TEST(SvacSecurity, PartialBlocksFollowTheZeroPadRule)
{
    for (const auto& [cipher, type, key_bytes] :
         {std::tuple<std::string, int, size_t>{"aes-128-ecb", 2, 16}, {"des-ecb", 1, 8}}) {
        const auto key = key_of(key_bytes);
        // 37 bytes are two AES blocks plus 5 bytes, or four DES blocks plus 5, so both ciphers
        // meet a partial last block.
        std::vector<uint8_t> sealed(37);
        for (size_t i = 0; i < sealed.size(); ++i) sealed[i] = uint8_t(i * 29 + 3);
        std::vector<uint8_t> padded = sealed;
        const size_t block = type == 2 ? 16 : 8;
        // openssl refuses a partial block with -nopad, so the reference input is filled up with
        // zeros, to 48 bytes for AES and 40 for DES. The decrypted result is then cut back to 37.
        padded.resize((37 + block - 1) / block * block, 0);
        auto expected = openssl_enc(cipher, key, padded, true);
        expected.resize(37);

        SvacCipher* c = QX_SVACDEC_crypto_open(type);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(QX_SVACDEC_crypto_set_key(c, key.data(), int(key.size())), 0);
        std::vector<uint8_t> out(37);
        QX_SVACDEC_crypto_decrypt(c, out.data(), sealed.data(), out.size());
        EXPECT_EQ(out, expected) << cipher;
        // This run overwrites its own input, so it has to come after the one that writes to a
        // separate buffer.
        QX_SVACDEC_crypto_decrypt(c, sealed.data(), sealed.data(), sealed.size());  // in place
        EXPECT_EQ(sealed, expected) << cipher;
        QX_SVACDEC_crypto_close(c);
    }
}

TEST(SvacSecurity, KeysAndTypesTheSetsRefuseOrKeep)
{
    TestDecoder d;
    const auto key20 = key_of(20);
    // A 20-byte key fits neither AES nor DES. The complaint about it is printed while the security
    // set is decoded, which is why stderr is captured only from there.
    QX_SVAC_Set_Key(d.handle(), key20.data(), 20);
    SecurityParameterSet set;
    set.encryption = 1;
    set.encryption_type = 2;
    CaptureStderr();
    // An AES key of another length would decrypt with an empty key schedule: refused.
    EXPECT_EQ(d.decode(nal(kSecurity, security_parameter_set(set))), -9);
    EXPECT_EQ(GetCapturedStderr(), "AES: key len 20 error, must 16, 24 or 32 bytes\n");
    EXPECT_EQ(d.context()->cipher, nullptr);

    const auto key16 = key_of(16);
    QX_SVAC_Set_Key(d.handle(), key16.data(), 16);
    d.decode(nal(kSecurity, security_parameter_set(set)));
    SvacCipher* first = d.context()->cipher;
    ASSERT_NE(first, nullptr);
    QX_SVAC_Set_Key(d.handle(), key_of(32).data(), 32);
    d.decode(nal(kSecurity, security_parameter_set(set)));
    EXPECT_EQ(d.context()->cipher, first);  // same type: the first cipher and key stay

    struct Case {
        int encryption_type, hash_type, signature_type;
        const char* lines;
    };
    // A row holds the encryption, hash and signature types and the exact text expected on stderr.
    // In the first row a 16-byte key is wrong for DES, yet the hash and signature parts are still
    // processed, hence its second line.
    const Case cases[] = {
        {1, 3, 0, "DES: key len 16 error\nunimplemented sign type: 0\n"},
        {0, 3, 1, "unimplemented encryption type: 0\n"},  // no cipher: the rest of the set is not applied
        {-1, 6, 1, "unimplemented hash type: 6\n"},  // without encryption; no signature part either
        {2, 5, 1, "unimplemented sign type: 1\n"},
        {7, 9, 4, ""},
    };
    for (const Case& c : cases) {
        TestDecoder e;
        QX_SVAC_Set_Key(e.handle(), key16.data(), 16);
        // An encryption type of -1 also clears the encryption flag, the first member, so that row
        // exercises a set without encryption.
        SecurityParameterSet s{c.encryption_type >= 0, 1, c.encryption_type, c.hash_type, c.signature_type};
        CaptureStderr();
        // The unit counts as fully consumed even when a line is printed, unlike the -9 for a
        // missing key or a bad AES key.
        EXPECT_EQ(e.decode(nal(kSecurity, security_parameter_set(s))), int(nal(kSecurity, security_parameter_set(s)).size()));
        EXPECT_EQ(GetCapturedStderr(), c.lines) << c.encryption_type;
        // Hash types 0 to 5 open both contexts. Type 0 encryption ends the set early, so the
        // second row opens none although its hash type 3 is valid.
        const bool hashes = c.hash_type < 6 && c.encryption_type != 0;
        EXPECT_EQ(e.context()->hash[0] != nullptr, hashes);
        EXPECT_EQ(e.context()->hash[1] != nullptr, hashes);
    }
}

TEST(SvacSecurity, HashContextsAgreeWithOpensslDgst)
{
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7);
    // The position in this list is the decoder's hash type number, so the order must not change.
    const char* names[] = {"md5", "sha1", "sha224", "sha256", "sha384", "sha512"};
    for (int type = 0; type < 6; ++type) {
        SvacHash* h = QX_SVACDEC_hash_open(type);
        ASSERT_NE(h, nullptr);
        QX_SVACDEC_hash_init(h);
        // 600 is a multiple of neither 64 nor 128, the block sizes of these digests, so the first
        // update leaves a partial block that the second has to continue.
        QX_SVACDEC_hash_update(h, data.data(), 600);
        QX_SVACDEC_hash_update(h, data.data() + 600, 400);
        // The context reports its digest length, from 16 bytes for md5 to 64 for sha512, and
        // final() writes into a buffer of that size.
        std::vector<uint8_t> digest(size_t(QX_SVACDEC_hash_digest_size(h)));
        QX_SVACDEC_hash_final(h, digest.data());
        EXPECT_EQ(hex(digest), openssl_dgst(names[type], data)) << names[type];
        QX_SVACDEC_hash_close(h);
    }
}

}  // namespace
