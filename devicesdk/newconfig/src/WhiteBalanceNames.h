// The white-balance mode names: position = mode, 0 the empty text. The
// per-subject table and the combined video-input options use the same names.
#pragma once

namespace videoin {

inline const char* const kWhiteBalanceModes[] = {"",
                                                 "Disable",
                                                 "Auto",
                                                 "Custom",
                                                 "Sunny",
                                                 "Cloudy",
                                                 "Home",
                                                 "Office",
                                                 "Night",
                                                 "HighColorTemperature",
                                                 "LowColorTemperature",
                                                 "AutoColorTemperature",
                                                 "CustomColorTemperature",
                                                 "Indoor",
                                                 "Outdoor",
                                                 "ATW",
                                                 "Manual",
                                                 "AutoOutdoor",
                                                 "SodiumAuto",
                                                 "Sodium",
                                                 "ManualDatum",
                                                 "PartWhiteBalance",
                                                 "Natural",
                                                 "StreetLamp"};

} // namespace videoin
