// The first message of a subscription holder's channel answers its attach:
// the rule each holder applies to it, and the subscription id it keeps.
#pragma once

namespace attachreply {

enum class Rule {
    // Text that is not JSON lets the subscription stand, with no id.
    NonJsonStands,
    // Text that is not JSON refuses it.
    NonJsonRefused,
    // Refused unless "result" reads as true; text that is not JSON too.
    TrueResultNeeded,
};

// Whether the reply lets the subscription stand. Under every rule a boolean
// "result" of false refuses it; a standing one takes "params"."SID" (0 when
// absent) into `sid`.
bool Accepts(const char* data, int length, Rule rule, unsigned int& sid);

} // namespace attachreply
