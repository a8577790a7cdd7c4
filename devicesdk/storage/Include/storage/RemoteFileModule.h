// The matrix module's remote-file operations over the "FileManager"
// requests: registered with the module when the SDK starts.
#pragma once

void RegisterRemoteFileOperations();
