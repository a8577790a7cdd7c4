#pragma once
// Readers of the credentials a client sends: the Basic word (or the
// "authbasic=" URL parameter) and the parameters of a Digest answer.

#include <string>

namespace Velkor {
namespace StreamApp {

// User name and password of a Basic detail; false when there is no word,
// it decodes to more than maxDecoded bytes, or it holds no ':'.
bool readBasicCredentials(const std::string& detail, int maxDecoded, std::string& user, std::string& password);

// The value of name="value" in a Digest detail. Names match only at their
// start (after a blank, a tab, a comma or a closing quote), so "nonce" is
// never read out of "cnonce". False when missing or without a closing quote.
bool readDigestParam(const std::string& detail, const char* name, std::string& value);

} // namespace StreamApp
} // namespace Velkor
