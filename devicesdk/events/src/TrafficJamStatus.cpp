#include "events/TrafficJamStatus.h"

int Strign2JamStatus(std::string text)
{
    if (text == "Clear") return 1;
    if (text == "Jammed") return 2;
    return 0;
}
