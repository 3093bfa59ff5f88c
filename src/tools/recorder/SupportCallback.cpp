/*
 * Runs lists of callbacks that may change while they run, and sends errors to the log. run and
 * remove share cursor_ and running_, so an entry can take itself or others out in mid-pass.
 */
#include "tools/recorder/SupportCallback.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

// The error's full text, as the error log shows it.
void logCurrentError() {
    // The bare throw raises the exception being handled again to find its type, so this must be
    // called from inside a catch block; elsewhere it would end the program.
    try {
        throw;
    } catch (const std::exception& error) {
        engine::Log::error(error.what());
    } catch (...) {
        engine::Log::error("an error of an unknown kind");
    }
}

} // namespace

// The address of the shared function object serves as the identity: copies compare equal, but two
// callbacks built separately from the same function do not.
SupportCallback::SupportCallback(std::function<void()> function)
    : target_(std::make_shared<std::function<void()>>(std::move(function))) {
    invoke_ = [](void* self, const FunctionBytes&) { (*static_cast<std::function<void()>*>(self))(); };
}

bool CallbackList::remove(const SupportCallback& callback) {
    auto found = std::find(entries_.begin(), entries_.end(), callback);
    if (found == entries_.end()) {
        return false;
    }
    std::ptrdiff_t index = found - entries_.begin();
    entries_.erase(found);
    // With the cursor at 2, removing entry 0 moves the current entry to 1. The cursor follows, and
    // the loop's increment then reaches the entry that came next.
    if (running_ && index <= cursor_) {
        --cursor_;
    }
    return true;
}

bool CallbackList::contains(const SupportCallback& callback) const {
    return std::find(entries_.begin(), entries_.end(), callback) != entries_.end();
}

void CallbackList::run() {
    running_ = true;
    for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(entries_.size()); ++cursor_) {
        // A copy: the entry may remove itself, and with it the last hold on its target.
        SupportCallback current = entries_[static_cast<std::size_t>(cursor_)];
        try {
            current();
        } catch (...) {
            logCurrentError();
        }
    }
    running_ = false;
}

void callLoggingErrors(const std::function<void()>& callback) {
    try {
        callback();
    } catch (...) {
        logCurrentError();
    }
}
