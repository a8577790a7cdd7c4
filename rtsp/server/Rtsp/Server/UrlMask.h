#pragma once
// Texts that go to the log lose their secrets first: the user:password@ of
// a URL, Authorization header values and "authbasic=" parameters.

#include <string>

namespace Velkor {
namespace StreamApp {

std::string maskedUrl(const std::string& url);
// A request or reply text with its credentials replaced by "***".
std::string maskedMessage(const std::string& text);

} // namespace StreamApp
} // namespace Velkor
