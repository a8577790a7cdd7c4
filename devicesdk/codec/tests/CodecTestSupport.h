// Shared pieces of the codec tests: running a tool over a text, and reply
// envelopes around a table.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/ConfigCodec.h"

namespace codectest {

// Runs `command` with `input` on its standard input; its output, and its
// exit status through `status`.
inline std::string runTool(const std::string& command, const std::string& input, int* status = nullptr)
{
    char path[] = "/tmp/codec_tool_inXXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    if (fd >= 0) {
        EXPECT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
        close(fd);
    }
    std::string out;
    FILE* pipe = popen((command + " < " + path).c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        const int rc = pclose(pipe);
        if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    unlink(path);
    return out;
}

// A device's configManager.getConfig reply around `table`.
inline std::string reply(const std::string& table, const std::string& result = "true")
{
    return "{\"id\":276,\"session\":1234567,\"result\":" + result + ",\"params\":{\"table\":" + table + "}}";
}

// True when jq accepts the text as JSON (`jq -e .` exits 0 for a value that
// is not false or null).
inline bool jqAccepts(const std::string& text)
{
    int status = -1;
    runTool("jq -e . > /dev/null 2>&1", text, &status);
    return status == 0;
}

// True when jq's filter holds for the text (`jq -e` exits 0).
inline bool jqHolds(const std::string& text, const std::string& filter)
{
    int status = -1;
    runTool("jq -e '" + filter + "' > /dev/null 2>&1", text, &status);
    return status == 0;
}

// The text as Python's json module reads and writes it again (compact, keys
// in their order; empty when it refuses the text): a reply written by
// another JSON library.
inline std::string pythonRewritten(const std::string& text)
{
    int status = -1;
    const std::string out = runTool(
        "python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin), separators=(\",\",\":\")))'", text,
        &status);
    return status == 0 ? out : std::string();
}

// A JSON text read with our reader.
inline DuzADE::Json::Value jsonOf(const std::string& text)
{
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << text;
    return value;
}

// A JSON array of `count` copies of `element`.
inline std::string arrayOf(const std::string& element, int count)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + element;
    return text + "]";
}

// Seven (or `rows`) rows of six zero time sections, as the packers write them.
inline std::string zeroSectionRows(int rows = 7)
{
    std::string row = "[ ";
    for (int s = 0; s < 6; ++s) row += std::string(s ? ", " : "") + "\"0 00:00:00-00:00:00\"";
    row += " ]";
    std::string all = "[ ";
    for (int d = 0; d < rows; ++d) all += std::string(d ? ", " : "") + row;
    return all + " ]";
}

// CLIENT_ParseData over a copy of `text`.
inline int parse(const char* name, const std::string& text, void* out, unsigned outSize, unsigned* retLen = nullptr)
{
    std::string copy = text;
    return CLIENT_ParseData(name, &copy[0], out, outSize, retLen);
}

// CLIENT_PacketData's text, or "<failed>".
inline std::string pack(const char* name, const void* in, unsigned inSize, unsigned outSize = 1 << 16)
{
    std::vector<char> out(outSize, 'x');
    if (!CLIENT_PacketData(name, const_cast<void*>(in), inSize, out.data(), outSize)) return "<failed>";
    return out.data();
}

// `text` parsed into `record` reports its whole size and packs back to
// `table` byte for byte; jq accepts the text, and a buffer of exactly its
// length is refused (the terminator needs room too).
inline void expectPacksBack(const char* name, const std::string& text, const std::string& table,
                            std::vector<unsigned char>& record)
{
    const unsigned size = static_cast<unsigned>(record.size());
    unsigned retLen = 0;
    ASSERT_TRUE(parse(name, text, record.data(), size, &retLen)) << name;
    EXPECT_EQ(retLen, size) << name;
    const std::string packed = pack(name, record.data(), size);
    EXPECT_EQ(packed, table) << name;
    EXPECT_TRUE(jqAccepts(packed)) << name;
    EXPECT_EQ(pack(name, record.data(), size, static_cast<unsigned>(packed.size())), "<failed>") << name;
}

} // namespace codectest
