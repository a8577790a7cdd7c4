#include "Utils/ParseEncryptInfo.h"

#include <cstring>

#include "Platform/StringFunctions.h"
#include "Utils/Utils_StrParser.h"

int CParseEncryptInfo::ParseEncryptInfo(tagENCRYPT_INFO& info, std::string& modulus, std::string& exponent,
                                        unsigned int& ability)
{
    CStrParse parts(std::string(info.pub, strnlen(info.pub, sizeof info.pub)), ",");
    if (parts.Size() != 2) return -1;
    CStrParse first(parts.getWord(0), ":");
    if (first.Size() != 2) return -1;
    modulus = first.getWord(1);
    CStrParse second(parts.getWord(1), ":");
    if (second.Size() != 2) return -1;
    exponent = second.getWord(1);
    ParseEncryptAbility(info.cipher, ability);
    return 0;
}

void CParseEncryptInfo::ParseEncryptAbility(char (*names)[32], unsigned int& ability)
{
    ability = 0;
    for (int i = 0; i < 10; ++i) {
        char name[33] = {};
        memcpy(name, names[i], 32);
        if (_stricmp(name, "ROAE") == 0) ability |= 4;
        if (_stricmp(name, "RPAC") == 0) ability |= 2;
        if (_stricmp(name, "AES") == 0) ability |= 1;
    }
}

void CParseEncryptInfo::GetEncryptType(unsigned int ability, ENCRYPT_TYPE& type)
{
    if (ability & 4)
        type = ENCRYPT_AES_ECB;
    else if (ability & 2)
        type = ENCRYPT_AES_CBC;
    else if (ability & 1)
        type = ENCRYPT_AES_ECB;
}

void CParseEncryptInfo::GetPaddingType(unsigned int ability, PADDING_TYPE& padding)
{
    if (ability & 4)
        padding = PADDING_OAEP_SHA1;
    else if (ability & 3)
        padding = PADDING_PKCS1_V15;
}
