#pragma once
// One libcurl easy handle with a multi handle of its own, which runs its transfers and keeps its
// connections open for the next one, as curl_easy_perform() does, without that call's stalls:
// libcurl 7.88 can leave a passive-mode transfer with no socket to wait on when the server's
// reply was already there (fixed upstream in 8.4.0), and curl_easy_perform() then sleeps a whole
// second, once a file, whenever the machine is busy. Here a transfer with nothing to wait on
// goes on a millisecond later. One transfer at a time.
#include <curl/curl.h>

#include <atomic>

class CurlHandle
{
public:
    CurlHandle();
    // Closes the kept connections (FTP says goodbye and waits for the server's answer).
    ~CurlHandle();
    CurlHandle(const CurlHandle &) = delete;
    CurlHandle &operator=(const CurlHandle &) = delete;

    // False when libcurl could not make the handles.
    bool valid() const { return easy_ && multi_; }
    CURL *easy() const { return easy_; }
    // The transfer set up on easy(), to its end, or until `cancelled` is set: then it is dropped
    // with its connection and the answer is CURLE_ABORTED_BY_CALLBACK. Setting it wakes no
    // wait: wake() does.
    CURLcode perform(const std::atomic<bool> *cancelled = nullptr);
    // Ends the current wait of perform() at once (from any thread).
    void wake();
    // The longest wait for the server's answer to the goodbye when the connections close.
    void setCloseTimeout(long seconds);

private:
    CURL *easy_;
    CURLM *multi_;
};
