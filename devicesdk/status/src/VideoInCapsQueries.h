#pragma once

// Gives the extended configuration the video input capability query.
void RegisterVideoInCapsQuery();
