// The mobile data settings as the device's "key:value\r\n" lines, and the
// size-tolerant copy between callers' versions of the structure.
#pragma once

struct QXDEV_CDMAGPRS_CFG;

namespace cfgmobile {

// Fills `config` (cleared by the caller) from `length` bytes of text: 0, or
// CLIENT_ERR_BAD_REPLY without "iEnable" or with a time section that does not split.
int ParseMobileText(const char* text, int length, QXDEV_CDMAGPRS_CFG* config);
// The lines a write sends (with the interface line first when the device
// has several interfaces), NUL-terminated in `capacity` bytes: the length,
// or CLIENT_ERR_INVALID_PARAM for a user or access point name past 128 bytes of UTF-8 or
// a text past `capacity`.
int ComposeMobileText(const QXDEV_CDMAGPRS_CFG& config, bool severalInterfaces, int index, char* text, int capacity);

} // namespace cfgmobile

// Copies the fields both size fields reach, texts cut to their width less one.
void InterfaceParamConvert(const QXDEV_CDMAGPRS_CFG* source, QXDEV_CDMAGPRS_CFG* destination);
