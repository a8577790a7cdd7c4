// The replies of the newer media and device configurations with several
// keys read into their structures: 0, or CLIENT_ERR_BAD_REPLY for a missing required
// key or a word outside its list.
#pragma once

struct QXDEV_ABOUT_VEHICLE_CFG;
struct QXDEV_ATM_OVERLAY_GENERAL;
struct QXDEV_ATM_OVERLAY_CONFIG_EX;
struct _QXDEV_POINT_CFG;
struct __DEV_DECODER_TOUR_CFG;

namespace mediareply {

int ReadVehicle(const char* text, QXDEV_ABOUT_VEHICLE_CFG& cfg);
int ReadOverlayGeneral(const char* text, QXDEV_ATM_OVERLAY_GENERAL& cfg);
int ReadOverlayConfig(const char* text, QXDEV_ATM_OVERLAY_CONFIG_EX& cfg);
int ReadPoints(const char* text, _QXDEV_POINT_CFG& cfg);
// At most 64 sources, one per address line.
int ReadTour(const char* text, __DEV_DECODER_TOUR_CFG& cfg);

} // namespace mediareply
