/*
 * Builds, signs and reads the messages of the two request styles, one carrying JSON and one XML. A
 * build function turns the caller's record into body text through the reflection walker, a sign
 * function writes header lines from the credentials, a fresh nonce and a date, and a parse
 * function takes the server's date and the payload out of a reply. The civil signature covers the
 * MD5 of request->body, so the built text must be stored there before signing. The parsed date can
 * be handed to a later sign call in place of the local clock.
 */
#include "TrelviClient/Common.h"
#include "Infra/ConsoleLog.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TrelviClient/sXML.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

// Both limits are inclusive: 1023 characters pass and 1024 make the signing fail.
const size_t kCanonicalLimit = 1023;
const size_t kWsseLineLimit = 1023;

// Takes over the owned copy a settings getter returns and frees it, so the getters can be used
// inline. An unset value becomes an empty text. The returned string lives until the end of the
// calling statement, long enough for cJSON to copy it.
std::string settingText(const_string_t value) {
    std::string text = value.cstr != nullptr ? value.cstr : "";
    const_string_clear(&value);
    return text;
}

const char* textOf(const const_string_t& s) {
    return s.cstr != nullptr ? s.cstr : "";
}

// The target takes ownership of value. The old text is freed first, so value must be a separate
// allocation and not the target's own text.
void setText(const_string_t* target, const_string_t value) {
    const_string_clear(target);
    *target = value;
}

}  // namespace

char* civil_request_build(TrelviRequest* request, const void* data, const metainfo_t* meta) {
    if (request == nullptr || data == nullptr || meta == nullptr)
        return nullptr;
    cJSON* root = cJSON_CreateObject();
    cJSON_AddStringToObject(root, "clientType", settingText(trelvi_client_get_client_type()).c_str());
    cJSON_AddStringToObject(root, "clientMac", settingText(trelvi_client_get_client_mac()).c_str());
    cJSON_AddStringToObject(root, "clientPushId", settingText(trelvi_client_get_client_pushid()).c_str());
    cJSON_AddStringToObject(root, "clientVersion", settingText(trelvi_client_get_client_version()).c_str());
    cJSON_AddStringToObject(root, "project", settingText(trelvi_client_get_project()).c_str());
    cJSON_AddStringToObject(root, "method", textOf(request->api));
    // The root owns the data tree from here on, so the one cJSON_Delete below releases both. The
    // printed text is an allocation of its own and outlives them.
    cJSON_AddItemToObject(root, "data", object_to_jsonobject(data, meta));
    char* body = cJSON_Print(root);
    cJSON_Delete(root);
    return body;
}

int civil_request_sign(TrelviRequest* request, const char* username, const char* password, const char* date) {
    const char* user = username != nullptr ? username : "";
    const char* key = password != nullptr ? password : "";
    char now[32] = {0};
    if (date == nullptr) {
        make_datetime(now, sizeof now);
        date = now;
    }
    char nonce[33] = {0};
    random_buffer(nonce, 32);
    Velkor::Infra::printDiagnostic(6, "nonceCode[%s]\n", nonce);
    if (request == nullptr) {
        Velkor::Infra::printDiagnostic(2, "civil_request_sign(test crash): TrelviRequest is NULL!");
        return -1;
    }
    // Stays empty for a request without a body; the digest line is then still signed and sent,
    // with nothing after its colon.
    char contentMd5[33] = {0};
    if (const_string_length(&request->body) > 0)
        common_algorithm_md5(request->body.cstr, contentMd5);
    if (request->method.cstr == nullptr || request->uri.cstr == nullptr) {
        Velkor::Infra::printDiagnostic(2, "civil_request_sign(test crash): p->method.cstr(p->uri.cstr) is NULL![%p],[%p]\n",
                                       static_cast<void*>(request->method.cstr), static_cast<void*>(request->uri.cstr));
        return -1;
    }
    // The signed text and the headers sent must carry the same date, nonce, user and digest. The
    // forms differ: here each line ends in a bare line feed and has no space after the colon,
    // while the headers use ": " and CR LF.
    const std::string canonical = std::string(request->method.cstr) + "\n" + request->uri.cstr + "\n" +
                                  "x-zv-apiver:1.5\n" + "x-zv-contentmd5:" + contentMd5 + "\n" + "x-zv-date:" +
                                  date + "\n" + "x-zv-nonce:" + nonce + "\n" + "x-zv-username:" + user + "\n";
    // A cut canonical text would be signed as something else than was sent.
    if (canonical.size() > kCanonicalLimit)
        return -1;
    char signature[32] = {0};
    hmacsha1_base64(signature, canonical.c_str(), key);

    const std::string headers = std::string("x-zv-date: ") + date + "\r\nx-zv-apiver: 1.5\r\nx-zv-username: " + user +
                                "\r\nx-zv-contentmd5: " + contentMd5 + "\r\nx-zv-nonce: " + nonce +
                                "\r\nx-zv-signature: " + signature;
    const_string_append(&request->headers, headers.c_str());
    return 0;
}

int civil_response_parse(TrelviResponse* response, void* data, const metainfo_t* meta) {
    if (response == nullptr)
        return -1;
    // Done before the body is looked at, so a reply without a body still yields the server's date.
    // Without such a header the date becomes an empty text.
    setText(&response->date, const_string_sub_between(&response->headers, "x-zv-date: ", "\r\n"));
    if (response->body_length <= 0)
        return 0;
    cJSON* root = cJSON_Parse(textOf(response->body));
    if (root == nullptr)
        return -1;
    const cJSON* code = cJSON_GetObjectItem(root, "code");
    const cJSON* desc = cJSON_GetObjectItem(root, "desc");
    const cJSON* payload = cJSON_GetObjectItem(root, "data");
    // All three fields must be there with the right type. Otherwise code, desc and the caller's
    // record keep their former values; only the date has been updated.
    if (!cJSON_IsNumber(code) || !cJSON_IsString(desc) || !cJSON_IsObject(payload)) {
        cJSON_Delete(root);
        return -1;
    }
    const double value = code->valuedouble;
    // Converting a double outside the int32_t range is undefined, so the range is checked first.
    // The cast drops the fraction, hence the open bounds: 2147483647.5 gives 2147483647, while
    // 3000000000 or a NaN gives 0.
    response->code = value > -2147483649.0 && value < 2147483648.0 ? static_cast<int32_t>(value) : 0;
    setText(&response->desc, const_string_new(desc->valuestring));
    if (data != nullptr && meta != nullptr)
        object_from_jsonobject(data, meta, payload);
    cJSON_Delete(root);
    return 0;
}

char* dms_request_build(TrelviRequest* request, const void* data, const metainfo_t* meta) {
    if (request == nullptr || data == nullptr || meta == nullptr)
        return nullptr;
    char* elements = object_to_xml(data, meta);
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n";
    body += elements != nullptr ? elements : "";
    body += "</body>";
    sXML_destroy(elements);
    return sXML_init(body.c_str());
}

// Unlike the civil signing, a null user name or password is refused here instead of being treated
// as empty.
int dms_request_sign(TrelviRequest* request, const char* username, const char* password, const char* date) {
    if (request == nullptr || username == nullptr || password == nullptr)
        return -1;
    char nonce[17] = {0};
    random_buffer(nonce, 16);
    char now[32] = {0};
    if (date == nullptr) {
        make_datetime(now, sizeof now);
        date = now;
    }
    char digest[32] = {0};
    // The digest function refuses inputs of more than 255 characters together. With the
    // 16-character nonce and a 20-character date, that leaves 219 for the password. The request's
    // headers are still untouched at this point.
    if (wsse_calc_digest(digest, nonce, date, password) != 0)
        return -1;
    const std::string line = std::string("X-WSSE: UsernameToken Username=\"") + username + "\", PasswordDigest=\"" +
                             digest + "\", Nonce=\"" + nonce + "\", Created=\"" + date + "\"";
    // A cut line would carry a broken token.
    if (line.size() > kWsseLineLimit)
        return -1;
    // Replaces the former headers, so signing again with another date leaves no older token
    // behind.
    setText(&request->headers,
            const_string_new(("Authorization: WSSE profile=\"UsernameToken\"\r\n" + line).c_str()));
    return 0;
}

// Returns 0 on each path, including a null response and an empty body.
int dms_response_parse(TrelviResponse* response, void* data, const metainfo_t* meta) {
    if (response == nullptr)
        return 0;
    setText(&response->date, const_string_sub_between(&response->headers, "Date: ", "\r\n"));
    if (response->body_length > 0 && data != nullptr && meta != nullptr)
        object_from_xml(data, meta, textOf(response->body));
    return 0;
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
