// A device tells of its links (lost, back) only once a caller holds its
// login. The manager hands a login over with the device information code
// AFK_INFO_HAND_OVER when its caller gets the handle; until then a loss of
// the main link is only noted.
#pragma once

enum { AFK_INFO_HAND_OVER = 107 };

// The int that set-info AFK_INFO_HAND_OVER takes. A login call about to
// return the handle hands over only a login whose link was not lost since it
// was made (the set-info answers -1 otherwise, and the login has failed).
// The asynchronous login hands over after its callback reported the login
// online, whatever came meanwhile: a loss noted then is told at once.
enum { AFK_HAND_OVER_UNLESS_LOST = 0, AFK_HAND_OVER_TELLING_LOSS = 1 };
