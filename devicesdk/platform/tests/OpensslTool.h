// Runs the openssl command-line tool for reference values; a missing tool
// fails the test that needs it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Utils/AESEncryptDecrypt.h"
#include "ScratchFolder.h"

namespace devsdktest {

// The command's standard output; `ok` is false when it did not exit with 0.
inline std::string runCommand(const std::string& command, bool& ok)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ok = false;
        return output;
    }
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, got);
    ok = pclose(pipe) == 0;
    return output;
}

inline std::string writeTempFile(const std::string& bytes)
{
    std::string name = testsupport::scratchPath("openssl_XXXXXX");
    const int fd = mkstemp(name.data());
    if (fd >= 0) {
        if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        }
        close(fd);
    }
    return name;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A device key made by openssl once per test program.
struct DeviceKey {
    ~DeviceKey()
    {
        if (!pemPath.empty()) unlink(pemPath.c_str());
    }
    std::string pemPath, modulus, exponent, privateExponent;
};

inline void makeDeviceKey(DeviceKey& made)
{
        made.pemPath = writeTempFile("");
        bool ok = false;
        runCommand("openssl genrsa -out " + made.pemPath + " 1024 2>/dev/null", ok);
        if (!ok) return;
        const std::string modulus = runCommand("openssl rsa -in " + made.pemPath + " -noout -modulus", ok);
        made.modulus = modulus.substr(modulus.find('=') + 1);
        made.modulus.erase(made.modulus.find_last_not_of("\r\n") + 1);
        const std::string text = runCommand("openssl rsa -in " + made.pemPath + " -noout -text", ok);
        const size_t exponentAt = text.find("(0x", text.find("publicExponent:"));
        if (exponentAt != std::string::npos)
            made.exponent = text.substr(exponentAt + 3, text.find(')', exponentAt) - exponentAt - 3);
        // The private exponent is printed as colon-separated bytes over several lines.
        const size_t start = text.find("privateExponent:");
        const size_t end = text.find("prime1:");
        for (size_t i = start; start != std::string::npos && i < end; ++i)
            if (isxdigit(static_cast<unsigned char>(text[i])) && (text[i - 1] == ' ' || text[i - 1] == ':'))
                made.privateExponent += text.substr(i, 2), ++i;
}

inline const DeviceKey& deviceKey()
{
    static DeviceKey key;
    static const bool made = (makeDeviceKey(key), true);
    (void)made;
    return key;
}

inline std::string hexToBytes(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

inline std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 15]};
    return hex;
}

inline std::string opensslRsaDecrypt(const std::string& block, const char* mode)
{
    const std::string in = writeTempFile(block);
    bool ok = false;
    const std::string plain = runCommand("openssl pkeyutl -decrypt -inkey " + deviceKey().pemPath + " -in " + in +
                                             " -pkeyopt rsa_padding_mode:" + mode +
                                             (std::string(mode) == "oaep" ? " -pkeyopt rsa_oaep_md:sha1" : ""),
                                         ok);
    unlink(in.c_str());
    EXPECT_TRUE(ok) << "openssl could not decrypt the block";
    return plain;
}

inline std::string opensslAesDecrypt(const std::string& base64, const std::string& keyText, bool cbc)
{
    std::string key = keyText;
    key.resize(16, '\0');
    const std::string in = writeTempFile(base64 + "\n");
    bool ok = false;
    std::string command = std::string("openssl enc -d -a -A -nopad -") + (cbc ? "aes-128-cbc" : "aes-128-ecb") +
                          " -K " + hexOf(key) + " -in " + in;
    if (cbc) command += " -iv " + hexOf(std::string(reinterpret_cast<const char*>(IV_AES_CBC), 16));
    const std::string plain = runCommand(command, ok);
    unlink(in.c_str());
    EXPECT_TRUE(ok) << command;
    return plain;
}

// The device's side of an answer: `plain` zero-filled to whole blocks and
// encrypted under the session key, in base64 on one line.
inline std::string opensslAesEncrypt(std::string plain, const std::string& keyText, bool cbc)
{
    plain.resize((plain.size() + 15) / 16 * 16, '\0');
    std::string key = keyText;
    key.resize(16, '\0');
    const std::string in = writeTempFile(plain);
    bool ok = false;
    std::string command = std::string("openssl enc -e -a -A -nopad -") + (cbc ? "aes-128-cbc" : "aes-128-ecb") +
                          " -K " + hexOf(key) + " -in " + in;
    if (cbc) command += " -iv " + hexOf(std::string(reinterpret_cast<const char*>(IV_AES_CBC), 16));
    const std::string sealed = runCommand(command, ok);
    unlink(in.c_str());
    EXPECT_TRUE(ok) << command;
    return sealed;
}

} // namespace devsdktest
