// What the burn requests share in their exchanges with the device.
#pragma once

namespace burnexchange {

// Stop, pause and the upload's start ask whether the device lists a method
// this long, then hand the request over without waiting for the answer.
const int kQuickCheckMs = 1000;
// The reply buffer of one burner exchange.
const int kReplySize = 1024;
// An upload's progress once it has failed.
const int kUploadFailed = -2;

} // namespace burnexchange
