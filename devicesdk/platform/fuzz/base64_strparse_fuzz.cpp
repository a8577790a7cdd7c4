// Outside texts through the Base64 decoder, the word splitter, the key-value
// reply look-up, the secure channel's reply decryption and the JSON reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/Md5.h"
#include "Platform/StringFunctions.h"
#include "Utils/AESEncryptDecrypt.h"
#include "Utils/ParseEncryptInfo.h"
#include "Utils/Utils_StrParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string terminated = text.c_str(); // up to the first NUL, as C callers see it

    std::vector<char> decoded(static_cast<size_t>(DuzAde::Utils::base64DecodeLen(terminated.c_str())));
    DuzAde::Utils::base64Decode(decoded.data(), terminated.c_str());

    for (const char* separator : {":", "&&", ","}) {
        CStrParse parser;
        parser.setSpliter(separator);
        if (parser.Parse(text))
            for (size_t i = 0; i <= parser.Size(); ++i) parser.getValue(static_cast<int>(i));
    }

    char value[64];
    GetProtocolValue(terminated.c_str(), "Result:", "\r\n", value, sizeof value);

    tagENCRYPT_INFO info{};
    text.copy(info.pub, sizeof info.pub - 1);
    std::string modulus, exponent;
    unsigned int ability = 0;
    CParseEncryptInfo().ParseEncryptInfo(info, modulus, exponent, ability);
    std::vector<char> plain;
    CAESEncryptDecrypt(12345, ability).DecryptData(terminated, plain);

    DuzADE::Json::Value json;
    if (DuzADE::Json::ReadText(text.data(), text.size(), json)) {
        char field[16];
        GetJsonString(json["name"], field, sizeof field, true);
        json.subscript(0);
        DuzADE::Json::WriteText(json);
    }
    return 0;
}
