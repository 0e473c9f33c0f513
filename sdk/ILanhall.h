// The café gateway library lanhall_client_api.dll.
#pragma once

// LANHALL_api_req_netbar_lv(60, 9000, gateway address, result, &resultSize, second, 256):
// fills result with the café record; resultSize is the result buffer's size on entry and the
// number of bytes the gateway reports on return. Returns 0 on success, else an error code.
using LanhallRequestFn = int (*)(int code, int port, const char* gateway, char* result,
                                 int* resultSize, char* second, int secondSize);
