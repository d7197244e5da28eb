/*
 * Makes each handle only after libcurl's global setup, which call_once runs once per process.
 */
#include "core/platform/curl_easy.h"

#include <mutex>

CurlEasy NewCurlEasy() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return CurlEasy(curl_easy_init());
}
