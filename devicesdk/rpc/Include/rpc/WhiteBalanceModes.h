// The white-balance mode names: position = mode, 0 the empty text. The
// typed configuration (per-subject table, combined video-input options) and
// the video-input capability reply use the same names.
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
