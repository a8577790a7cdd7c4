// Password digests, the process-wide request sequence number and small field
// codecs shared by the device connection and the request classes.
#pragma once

#include <string>

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// 32 hexadecimal characters (upper / lower case), no terminator: callers pass
// a zeroed buffer of at least 33 bytes.
void md5_hexstr(const char* data, unsigned long length, char* out);
void md5_hexstr_Low(const char* data, unsigned long length, char* out);
// The 8-character password digest devices expect in place of a password (9 bytes written).
void QX_Superencipherment(signed char* out, unsigned char* text);
// 1, 2, ..., 0x7FFFF0, then 1 again; thread-safe.
unsigned int GetPacketSequence();

void SetInt(int value, unsigned char (&out)[4], unsigned int littleEndian);
int GetInt(const unsigned char (&in)[4], unsigned int littleEndian);
void SetShort(short value, unsigned char (&out)[2], unsigned int littleEndian);
short GetShort(const unsigned char (&in)[2], unsigned int littleEndian);
int IsLE();
bool StrBeginWith(const char* text, const char* prefix, bool caseSensitive);

int ParseFailedCause(char* word);
int ParseCollectivityState(char* word);
int ParseResultType(char* word);
int ParseStreamType(const char* word);
std::string PacketStreamType(const unsigned int& code);

void packetStrToJsonNode(DuzADE::Json::Value& node, const char* text, int length);
void parseJsonNodeToStr(const DuzADE::Json::Value& node, char* out, int size);
int GetModulePathLen(char* path);
