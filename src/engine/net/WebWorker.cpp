/*
 * Runs libcurl on a thread of its own. submit puts jobs in incoming_ and wakes the thread, whose
 * loop starts them, advances them and sleeps until there is more to do; finished and failed jobs
 * go to finished_, where the frame thread collects them. The mutex guards both queues, the fault,
 * the stop flag and changes to the multi handle. The list of running jobs is local to the thread
 * and needs no lock.
 */
#include "engine/net/WebWorker.h"

#include <algorithm>

namespace engine {
namespace {

// The longest sleep while nothing happens; new jobs and stopping wake the thread at once.
constexpr int IdleWaitMs = 1000;

} // namespace

// thread_ is declared last, so the other members exist before run starts using them.
WebWorker::WebWorker(long maxConnections) : maxConnections_(maxConnections), thread_([this] { run(); }) {}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Checked under the lock because the thread sets multi_ and clears it under the same lock;
        // a null handle must not be woken.
        if (multi_) {
            curl_->multiWakeup(multi_);
        }
    }
    wake_.notify_one();
    thread_.join();
}

void WebWorker::submit(std::unique_ptr<TransferJob> job) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(job));
        if (multi_) {
            // A wake-up sent while the thread is not polling is kept and makes its next poll
            // return at once, so the job does not wait out the idle time.
            curl_->multiWakeup(multi_);
        }
    }
    wake_.notify_one();
}

std::vector<std::unique_ptr<TransferJob>> WebWorker::takeFinished() {
    std::vector<std::unique_ptr<TransferJob>> taken;
    std::lock_guard lock(mutex_);
    taken.swap(finished_);
    return taken;
}

std::string WebWorker::takeFault() {
    std::lock_guard lock(mutex_);
    return std::exchange(fault_, {});
}

bool WebWorker::setUp(std::string& fault) {
    const CurlLibrary* curl = CurlLibrary::load(&fault);
    CURLM* multi = curl ? curl->multiInit() : nullptr;
    if (curl && !multi) {
        fault = "cannot make a libcurl multi handle";
    }
    if (multi) {
        curl->multiSetopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, maxConnections_);
    }
    std::lock_guard lock(mutex_);
    curl_ = curl;
    multi_ = multi;
    if (!multi) {
        // fault_ is handed out once by takeFault, while the caller's copy stays to explain the
        // failure of each later job.
        fault_ = fault;
    }
    return multi != nullptr;
}

void WebWorker::run() {
    bool ready = setUp(setUpFault_);
    std::vector<std::unique_ptr<TransferJob>> running;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            // Checked before new jobs are started, so those still in incoming_ when the stop is
            // seen never begin and are freed with the worker.
            if (stopping_) {
                break;
            }
        }
        startArrived(running);
        if (ready && !running.empty()) {
            advance(running);
        }
        waitForWork();
    }
    // Without a multi handle no job ever enters running, so the null pointers are not used here.
    for (const auto& job : running) {
        curl_->multiRemoveHandle(multi_, job->handle());
    }
    running.clear(); // their destructors free the handles and remove partial files
    if (multi_) {
        std::lock_guard lock(mutex_);
        curl_->multiCleanup(std::exchange(multi_, nullptr));
    }
}

void WebWorker::startArrived(std::vector<std::unique_ptr<TransferJob>>& running) {
    std::vector<std::unique_ptr<TransferJob>> arrived;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short: the jobs are started without it, and submit need not wait
        // for that.
        arrived.swap(incoming_);
    }
    for (auto& job : arrived) {
        // Without libcurl the thread still serves the queue, so each request fails with the reason
        // instead of hanging.
        if (!multi_) {
            job->abandon(setUpFault_);
        } else if (job->begin(*curl_)) {
            // Jobs that libcurl accepts stay in running; those that fail to begin or to be added
            // fall through to finished.
            if (CURLMcode code = curl_->multiAddHandle(multi_, job->handle()); code != CURLM_OK) {
                job->abandon(curl_->multiStrerror(code));
            } else {
                running.push_back(std::move(job));
                continue;
            }
        }
        finished(std::move(job));
    }
}

void WebWorker::advance(std::vector<std::unique_ptr<TransferJob>>& running) {
    int stillRunning = 0;
    if (CURLMcode code = curl_->multiPerform(multi_, &stillRunning); code != CURLM_OK) {
        std::string why = curl_->multiStrerror(code);
        {
            std::lock_guard lock(mutex_);
            fault_ = "web requests cannot advance: " + why;
        }
        // The jobs fail but the multi handle is kept, so later jobs are still tried.
        failAll(running, why);
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message does not survive removing its handle.
        CURL* handle = message->easy_handle;
        CURLcode result = message->data.result;
        auto found = std::find_if(running.begin(), running.end(), [&](const auto& job) { return job->handle() == handle; });
        if (found == running.end()) {
            continue;
        }
        // The handle leaves the multi handle while the job that owns it is still alive.
        curl_->multiRemoveHandle(multi_, handle);
        std::unique_ptr<TransferJob> job = std::move(*found);
        running.erase(found);
        job->finish(result);
        finished(std::move(job));
    }
}

void WebWorker::failAll(std::vector<std::unique_ptr<TransferJob>>& jobs, const std::string& why) {
    for (auto& job : jobs) {
        curl_->multiRemoveHandle(multi_, job->handle());
        job->abandon(why);
        finished(std::move(job));
    }
    // Only null pointers are left here, since each job was moved to finished_.
    jobs.clear();
}

void WebWorker::finished(std::unique_ptr<TransferJob> job) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
}

void WebWorker::waitForWork() {
    if (multi_) {
        // Returns as soon as a socket is ready, libcurl's own timer is due, or it is woken.
        curl_->multiPoll(multi_, nullptr, 0, IdleWaitMs, nullptr);
        return;
    }
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a job or a stop that came before the wait is not
    // missed.
    wake_.wait(lock, [this] { return stopping_ || !incoming_.empty(); });
}

} // namespace engine
