// One "FileManager.uploadFile" request of a running upload, its bytes as the
// request's binary part: what the control module's asynchronous upload sends.
#pragma once

class CManager;
class afk_device_s;

// `status` 1 begins, 2 carries `length` bytes of `data`, 3 ends; `folder`
// may be null. 0 or an SDK error code.
int UploadFilePartRequest(CManager& manager, afk_device_s* device, const char* fileName, const char* folder,
                          const unsigned char* data, int length, int status, int waitMs);
