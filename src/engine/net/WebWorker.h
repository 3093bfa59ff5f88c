#pragma once

#include "engine/net/CurlLibrary.h"
#include "engine/net/TransferJob.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#include <utility>
#endif

namespace engine {

// The network thread. It loads libcurl, owns its multi handle and every running job, and
// advances them as their sockets become ready: name resolution, connecting, sending and
// receiving, decoding and moving downloads all happen here. The frame thread only hands jobs in
// and takes finished ones out, each under a lock held for a few pointer moves.
// In the web build there is no thread: WebWorkerFetch.cpp hands each job to the browser's
// fetch, which answers between frames.
class WebWorker {
public:
    // At most `maxConnections` open connections, to all servers together: later requests wait
    // for a free one.
    explicit WebWorker(long maxConnections);
    // Stops the thread; jobs still running are dropped there, their partial files removed.
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void submit(std::unique_ptr<TransferJob> job);
    // The jobs that have finished since the last call, in the order they finished.
    std::vector<std::unique_ptr<TransferJob>> takeFinished();
    // What stopped requests from being sent or advanced, once; empty when nothing did.
    std::string takeFault();

private:
    void run();
    bool setUp(std::string& fault);
    void startArrived(std::vector<std::unique_ptr<TransferJob>>& running);
    void advance(std::vector<std::unique_ptr<TransferJob>>& running);
    void finished(std::unique_ptr<TransferJob> job);
    void waitForWork();
    void failAll(std::vector<std::unique_ptr<TransferJob>>& jobs, const std::string& why);

    std::mutex mutex_;
    std::condition_variable wake_; // while there is no multi handle to wake
    std::vector<std::unique_ptr<TransferJob>> incoming_;
    std::vector<std::unique_ptr<TransferJob>> finished_;
    std::string fault_;
    bool stopping_ = false;
    // Set up by the thread; the frame thread only wakes it through them.
    const CurlLibrary* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    std::string setUpFault_; // why there is no multi handle
    const long maxConnections_;
#ifdef __EMSCRIPTEN__
    // Each running job with the browser's fetch of it, in the order submitted.
    std::vector<std::pair<std::unique_ptr<TransferJob>, emscripten_fetch_t*>> fetching_;
#else
    std::thread thread_;
#endif
};

} // namespace engine
