// The mission and bus requests of the peripheral family, registered with the
// position-device module.
#pragma once

void BindGpsMissions();
