/*
 * Runs the callback lists from the engine's frame hooks and counts down delayed tasks after the
 * physics-step list. awake makes the latest component to wake the one that others reach through
 * inst.
 */
#include "tools/recorder/SupportBehavior.h"

#include "engine/time/Clock.h"

void SupportBehavior::awake() { inst = this; }

void SupportBehavior::update() { m_onUpdate.run(); }

void SupportBehavior::fixedUpdate() {
    m_onFixedUpdate.run();
    runDueTasks();
}

void SupportBehavior::lateUpdate() { m_onLateUpdate.run(); }

void SupportBehavior::AddCbAfter(float s, std::function<void()> cb) { m_cbs.emplace_back(std::move(cb), s); }

void SupportBehavior::runDueTasks() {
    float step = engine::Time::deltaTime();
    // Going backwards keeps the lower indexes valid after an erase, and tasks a callback appends
    // wait for the next step.
    for (std::size_t index = m_cbs.size(); index-- > 0;) {
        if (index >= m_cbs.size()) {
            continue; // a callback emptied the list
        }
        // With steps of 0.02, a delay of 0.05 falls to 0.03, 0.01 and -0.01, so it fires on the
        // third step.
        m_cbs[index].m_duration -= step;
        if (m_cbs[index].m_duration <= 0.0f) {
            // Taken out first: the callback may add tasks, which moves the list's entries.
            std::function<void()> due = std::move(m_cbs[index].m_cb);
            m_cbs.erase(m_cbs.begin() + static_cast<std::ptrdiff_t>(index));
            callLoggingErrors(due);
        }
    }
}
