#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// A callback without arguments that knows its target and function, so a list can find it again
// to remove it. A callback on a member function keeps its target alive while it exists, as a
// delegate does; a callback made from a plain function is found again through its copies.
class SupportCallback {
public:
    template <class T>
    SupportCallback(std::shared_ptr<T> target, void (T::*function)());
    explicit SupportCallback(std::function<void()> function);

    void operator()() const { invoke_(target_.get(), function_); }
    // The same target and the same function.
    bool operator==(const SupportCallback& other) const {
        return target_ == other.target_ && function_ == other.function_;
    }

private:
    using FunctionBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    std::shared_ptr<void> target_;
    FunctionBytes function_{};
    void (*invoke_)(void* target, const FunctionBytes& function) = nullptr;
};

// The callbacks of one pass of the frame. A pass calls every entry by index while the index is
// below the list's current length, so entries added during a pass run in that pass; an entry
// removed during a pass never makes the pass skip another. An error raised by an entry is written
// to the error log and the pass goes on.
class CallbackList {
public:
    void add(SupportCallback callback) { entries_.push_back(std::move(callback)); }
    // Removes the first entry with the same target and function; false when there is none.
    bool remove(const SupportCallback& callback);
    bool contains(const SupportCallback& callback) const;
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

    void run();

private:
    std::vector<SupportCallback> entries_;
    // The entry the running pass calls now; removing it or one before it moves the cursor back
    // (to -1 when the first entry goes), so the pass goes on with the entry that followed.
    std::ptrdiff_t cursor_ = 0;
    bool running_ = false;
};

// Calls `callback`, writing an error it raises to the error log instead of passing it on.
void callLoggingErrors(const std::function<void()>& callback);

template <class T>
SupportCallback::SupportCallback(std::shared_ptr<T> target, void (T::*function)()) : target_(std::move(target)) {
    using Member = void (T::*)();
    static_assert(sizeof(Member) <= sizeof(FunctionBytes), "unsupported member function pointer size");
    std::memcpy(function_.data(), &function, sizeof(Member));
    invoke_ = [](void* self, const FunctionBytes& bytes) {
        Member member;
        std::memcpy(&member, bytes.data(), sizeof(Member));
        (static_cast<T*>(self)->*member)();
    };
}
