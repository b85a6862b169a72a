#include "Remote/CurlHandle.h"

#include <sys/select.h>

CurlHandle::CurlHandle() : easy_(curl_easy_init()), multi_(curl_multi_init()) {}

CurlHandle::~CurlHandle()
{
    // The multi handle holds the connections and closes them.
    if (easy_)
        curl_easy_cleanup(easy_);
    if (multi_)
        curl_multi_cleanup(multi_);
}

void CurlHandle::wake()
{
    if (multi_)
        curl_multi_wakeup(multi_);
}

CURLcode CurlHandle::perform(const std::atomic<bool> *cancelled)
{
    if (!valid())
        return CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    int running = 1;
    for (;;) {
        // A server that stopped sending may hold the transfer for as long as it likes: a stop
        // ends it between two waits, taking its connection along.
        if (cancelled && cancelled->load()) {
            curl_multi_remove_handle(multi_, easy_);
            return CURLE_ABORTED_BY_CALLBACK;
        }
        CURLMcode code = curl_multi_perform(multi_, &running);
        if (code == CURLM_OK && running) {
            fd_set read, write, error;
            FD_ZERO(&read);
            FD_ZERO(&write);
            FD_ZERO(&error);
            int highest = -1;
            code = curl_multi_fdset(multi_, &read, &write, &error, &highest);
            // No socket to wait on (or only ones past select's range, which libcurl leaves out):
            // a short wait instead of the second libcurl would choose.
            if (code == CURLM_OK)
                code = curl_multi_poll(multi_, nullptr, 0, highest < 0 ? 1 : 1000, nullptr);
        }
        if (code != CURLM_OK) {
            result = code == CURLM_OUT_OF_MEMORY ? CURLE_OUT_OF_MEMORY : CURLE_FAILED_INIT;
            break;
        }
        if (!running)
            break;
    }
    bool done = false;
    int queued = 0;
    while (CURLMsg *message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) {
            done = true;
            if (result == CURLE_OK)
                result = message->data.result;
        }
    }
    curl_multi_remove_handle(multi_, easy_);
    // An end without libcurl's word on it is no success.
    return done || result != CURLE_OK ? result : CURLE_RECV_ERROR;
}

void CurlHandle::setCloseTimeout(long seconds)
{
    if (!valid())
        return;
    // libcurl gives the connections' closing the time-outs of the handle added last.
    curl_easy_setopt(easy_, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    if (curl_multi_add_handle(multi_, easy_) == CURLM_OK)
        curl_multi_remove_handle(multi_, easy_);
}
