#pragma once
// The server's log lines use the shared credential masking.

#include "Infra/UrlMask.h"

namespace Velkor {
namespace StreamApp {

using Infra::maskedMessage;
using Infra::maskedUrl;

} // namespace StreamApp
} // namespace Velkor
