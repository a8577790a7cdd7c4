// The status family's requests bound to the lower modules that send them:
// called once when the SDK starts.
#pragma once

void RegisterStatusServices();
