#pragma once
// Reference values from python3 (hashlib, base64, zlib) and protected frames
// whose encrypted regions the openssl tool made.
#include <string>

#include "MediaTools.h"
#include "QxavBuilder.h"

namespace crypttest {

// The standard output of a python3 program, without its last line end.
inline std::string python(const std::string& program) {
    std::string out = MediaTools::RunOutput("/usr/bin/python3 -c " + MediaTools::Quote(program));
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

inline std::string pythonBytes(const std::string& text) {
    std::string hex;
    char two[3];
    for (unsigned char c : text) {
        std::snprintf(two, sizeof two, "%02x", c);
        hex += two;
    }
    return "bytes.fromhex(\"" + hex + "\")";
}

// The double-digest key of the key text, by hashlib and base64.
inline std::string pythonDoubleDigestKey(const std::string& keyText) {
    return python("import hashlib,base64;m=lambda b:hashlib.md5(b).hexdigest().encode();"
                  "print(base64.b64encode(m(b\"XQ:\"+m(" + pythonBytes(keyText) + "[:127]))).decode()[:16])");
}

inline std::string pythonSaltedKey(const std::string& keyText) {
    return python("import hashlib,base64;"
                  "print(base64.b64encode(hashlib.md5(b\"XQ:\"+" + pythonBytes(keyText) +
                  ").hexdigest().encode()+b\"MORV8QT\").decode()[:16])");
}

// zlib.crc32 over the key's upper-case MD5, "QXAV" and the two check bytes.
inline uint32_t pythonKeyCheck(const std::string& key16, int b1, int b2) {
    return static_cast<uint32_t>(std::stoul(python(
        "import hashlib,zlib;print(zlib.crc32(hashlib.md5(" + pythonBytes(key16) +
        ").hexdigest().upper().encode()+b\"QXAV\"+bytes([" + std::to_string(b1) + "," + std::to_string(b2) + "])))")));
}

inline ParserTest::Bytes keyCheckHead(uint32_t value, uint8_t b1, uint8_t b2) {
    return ParserTest::Head({0xB3, 8, uint8_t(value), uint8_t(value >> 8), b1, b2, uint8_t(value >> 16),
                             uint8_t(value >> 24)});
}

// A frame whose body is `plain` with [pos, pos + len) enciphered (ECB) by the
// openssl tool under `key16`, with a key-check head of that key.
inline ParserTest::Bytes protectedFrame(const ParserTest::Bytes& plain, const std::string& key16, int pos, int len,
                                        ParserTest::Bytes extraHeads = {}) {
    ParserTest::Bytes body = plain;
    const ParserTest::Bytes key(key16.begin(), key16.end());
    const ParserTest::Bytes region(plain.begin() + pos, plain.begin() + pos + len);
    const ParserTest::Bytes cipher = len > 0 ? ParserTest::OpensslEncrypt(key, region) : ParserTest::Bytes();
    std::copy(cipher.begin(), cipher.end(), body.begin() + pos);
    ParserTest::QxavFrame frame;
    frame.heads = ParserTest::Concat({extraHeads,
                                      ParserTest::HeadCipher(0, uint16_t(pos), uint32_t(len)),
                                      keyCheckHead(pythonKeyCheck(key16, 7, 200), 7, 200)});
    frame.body = body;
    return ParserTest::BuildFrame(frame);
}

}  // namespace crypttest
