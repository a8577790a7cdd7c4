// The logs of the libraries under the program: the cloud SDK's rolling log
// and the device SDK's log. Both would lie beside the program by default,
// which an installed program must not write to; they go to the user's state
// folder instead. Must run before the video plug-in is made: the first
// setting of each log is the one that holds.
#pragma once

void OpenLibraryLogs();
