#pragma once
// The cloud REST wire protocol: civil requests (JSON, HMAC-SHA1 signature in
// six "x-zv-" headers) and dms requests (XML, WSSE headers), with the date,
// nonce and digest functions they use.
#include "TrelviClient/TrelviClientSdk.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

// New body text (free with free()), or null.
char* civil_request_build(TrelviRequest* request, const void* data, const metainfo_t* meta);
int civil_request_sign(TrelviRequest* request, const char* username, const char* password, const char* date);
int civil_response_parse(TrelviResponse* response, void* data, const metainfo_t* meta);
char* dms_request_build(TrelviRequest* request, const void* data, const metainfo_t* meta);
int dms_request_sign(TrelviRequest* request, const char* username, const char* password, const char* date);
int dms_response_parse(TrelviResponse* response, void* data, const metainfo_t* meta);

// The current UTC date "%Y-%m-%dT%H:%M:%SZ".
void make_datetime(char* buffer, int size);
// `count` characters from the letters and digits, from a cryptographic source.
void random_buffer(char* buffer, int count);
// Base64 of HMAC-SHA1(key, text): 28 characters and a terminator.
void hmacsha1_base64(char* output, const char* text, const char* key);
// Base64 of SHA-1(nonce, date, password): 28 characters and a terminator;
// -1 (nothing written) when the three exceed 255 characters.
int wsse_calc_digest(char* output, const char* nonce, const char* date, const char* password);

int common_algorithm_md5(const char* text, char* output);            // 32 upper-case hex digits
int common_algorithm_md5_lowercase(const char* text, char* output);  // 32 lower-case hex digits
int MDString(const char* text, unsigned char* output);               // 16 raw bytes
int common_algorithm_sha1(const unsigned char* data, int length, unsigned char* output);
int common_algorithm_hmacsha1(const unsigned char* data, int length, const unsigned char* key, int key_length,
                              unsigned char* output);
int common_algorithm_base64(const unsigned char* data, int length, char* output);

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
