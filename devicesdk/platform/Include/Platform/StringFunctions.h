// Windows-style string, byte-order and charset functions of the device SDK,
// JSON string access and the key-and-value look-up of the legacy text replies.
#pragma once

#include <string>

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

int _snprintf(char* buffer, unsigned long size, const char* format, ...) __attribute__((format(printf, 3, 4)));
char* _strupr(char* text);
char* _strlwr(char* text);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, int n);
char* _strrev(char* text);
char* itoa(int value, char* buffer, int radix);
char* __rfind(char* text, const char* pattern);

void WORD_LittleToBig(const unsigned char* from, unsigned short* to);
void WORD_BigToLittle(const unsigned short* from, unsigned char* to);
void INT_LittleToBig(const unsigned char* from, unsigned int* to);
void INT_BigToLittle(const unsigned int* from, unsigned char* to);
void WORD_INT_LittleToBig(const unsigned char* from, unsigned int* to);
void INT_WORD_BigToLittle(const unsigned int* from, unsigned char* to);
void QXTIME_LittleToBig(const unsigned char* from, unsigned int* to);
void QXTIME_BigToLittle(const unsigned int* from, unsigned char* to);
void FS_LittleToBig(const unsigned char* from, unsigned char* to);
void FS_BigToLittle(const unsigned char* from, unsigned char* to);

// Local text is UTF-8 on this system: the converters copy bytes. The copy of
// a zero-terminated text is bounded by the destination's size (at most
// size - 1 bytes and a terminator).
void Change_Utf8_Assic(const unsigned char* source, char* destination, int destinationSize);
void Change_Assic_UTF8(const char* source, int sourceLength, char* destination, int destinationLength);
int ConvertUtf8ToAnsi(const char* source, int sourceLength, char* destination, int destinationLength);
int ConvertAnsiToUtf8(const char* source, int sourceLength, char* destination, int destinationLength);
std::string ConvertUtf8ToAnsi(const std::string& text);
std::string ConvertAnsiToUtf8(const std::string& text);
void ConvertUtf8ToAnsi(const std::string& text, char* destination, int destinationLength);

bool GetJsonString(const DuzADE::Json::Value& value, char* destination, int size, bool convert);
bool SetJsonString(DuzADE::Json::Value& value, const char* text, bool convert);

char* GetProtocolValue(const char* text, const char* key, const char* terminator, char* value, int size);
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
