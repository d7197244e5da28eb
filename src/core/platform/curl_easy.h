#pragma once
#include <curl/curl.h>
#include <memory>

// One libcurl easy handle, cleaned up with its owner. Creating one initialises libcurl
// once per process first, as libcurl requires before any handle exists.
struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;

// Null when libcurl could not make a handle.
CurlEasy NewCurlEasy();
