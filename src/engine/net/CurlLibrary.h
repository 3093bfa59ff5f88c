#pragma once

#include <curl/curl.h>
#include <string>

namespace engine {

// The part of libcurl the request system uses, loaded the first time a request leaves the
// machine: a run that sends nothing (no analytics URL, say) never loads libcurl and the thirty
// libraries behind it, which would otherwise take most of the program's start-up. Only the
// request system's own thread calls it.
struct CurlLibrary {
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    void (*easyCleanup)(CURL*);
    const char* (*easyStrerror)(CURLcode);
    CURLM* (*multiInit)();
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned int, int, int*);
    CURLMcode (*multiWakeup)(CURLM*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    CURLMcode (*multiCleanup)(CURLM*);
    CURLMcode (*multiSetopt)(CURLM*, CURLMoption, ...);
    const char* (*multiStrerror)(CURLMcode);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);

    // Loads and initialises libcurl once for the whole program; nothing, with the reason, when
    // it cannot.
    static const CurlLibrary* load(std::string* why);
};

} // namespace engine
