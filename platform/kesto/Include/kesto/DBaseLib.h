#pragma once
// Set-up of the base library.

namespace kesto {

class DBaseLib {
public:
    // Starts the print log writing into logName + ".log"; false when the file
    // cannot be opened.
    static bool Init(const char* logName);
};

}  // namespace kesto
