// The user's home folder, which the program's folders default to and where
// the web engine keeps its certificate store (~/.pki/nssdb). A program
// started without HOME would put that store under a folder every user
// shares (/tmp), where another user could plant a trusted root first.
#pragma once

#include <string>

namespace HomeFolder {

// Sets HOME from the password database when it is unset, empty or not an
// absolute path. False, with the program's word to its user in `why`, when
// no home folder results that the program can write in.
bool Settle(std::string* why);

}  // namespace HomeFolder
