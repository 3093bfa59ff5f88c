#pragma once

#include <functional>
#include <utility>

// A callback waiting to run once its time is up.
class SupportTask {
public:
    std::function<void()> m_cb;
    float m_duration = 0.0f; // seconds of game time left

    SupportTask(std::function<void()> cb, float f) : m_cb(std::move(cb)), m_duration(f) {}
};
