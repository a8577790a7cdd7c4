/*
 * Derives the one scheme redirects may use from the start of the request's URL.
 */
#include "KQCommon/RedirectPolicy.h"

#include <curl/curl.h>
#include <strings.h>

namespace Velkor {
namespace KQCommon {

void limitRedirects(void* curl, const std::string& url) {
    const bool https = strncasecmp(url.c_str(), "https://", 8) == 0;
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
}

}  // namespace KQCommon
}  // namespace Velkor
