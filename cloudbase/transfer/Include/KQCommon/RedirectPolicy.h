#pragma once
// The redirect policy of every libcurl client of the cloud SDK: a handful of
// hops, and never to a scheme other than the request's own (libcurl by
// itself follows without limit, and a hop from https to http would carry
// the request's headers in the clear).
#include <string>

namespace Velkor {
namespace KQCommon {

const long kMaxRedirects = 5;

// Sets the limits on the easy handle for a request to `url`.
void limitRedirects(void* curl, const std::string& url);

}  // namespace KQCommon
}  // namespace Velkor
