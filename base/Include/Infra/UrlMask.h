#pragma once
// Texts that go to a log lose their secrets first: the user:password@ of a
// URL, "authbasic=" parameters and Authorization header values.

#include <string>

namespace Velkor {
namespace Infra {

std::string maskedUrl(const std::string& url);
// A request or reply text with its credentials replaced by "***".
std::string maskedMessage(const std::string& text);

} // namespace Infra
} // namespace Velkor
