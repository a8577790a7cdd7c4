// The access-control manager, attendance, record-state and wireless-power
// requests of the peripheral, storage and events families, registered with
// the control module.
#pragma once

void BindFamilyControls();
