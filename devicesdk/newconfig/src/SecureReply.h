// The device's answer inside "system.multiSec": its content decrypted with
// the exchange's session key.
#pragma once

#include <string>

// 0 with element 0 of the decrypted array in the request writer's form; a
// negative result for a reply that is empty, not JSON, without a boolean
// "result" or "params", not decryptable or not a JSON array inside.
int openSecureReply(const char* text, int length, unsigned int key, unsigned int ability, std::string& out);
