/*
 * Reports each first-time milestone to the analytics server until the server has confirmed it. One
 * table links a milestone to its id, name and saved flag. Events enter through `report`, which
 * checks the flag, or through timers set up in `start`; both end in `send`, which makes the
 * request and records the name locally. The flag is cleared only by the answer, so an unconfirmed
 * milestone can be sent again later. `init` must fill the id map before anything is sent.
 */
#include "telemetry/TolvarDot.h"

#include "core/PersistentInstance.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "telemetry/HTTP.h"

#include <array>

using engine::SaveStore;
using Milestone = TolvarDot::mEventEnum;

namespace {

struct MilestoneEntry {
    Milestone milestone;
    std::int32_t eventId;
    const char* name; // what is sent as dot_str and recorded locally
    // Member pointers let `report` and `send` handle every milestone alike, without a switch over
    // the flags.
    bool (TolvarDot::*isPending)();
    void (TolvarDot::*setPending)(bool);
};

// In the order of the enum's values.
const std::array<MilestoneEntry, 8> Milestones{{
    {Milestone::firstEnterGame, 1001, "firstEnterGame", &TolvarDot::getFirstEnterGame,
     &TolvarDot::setFirstEnterGame},
    {Milestone::firstGameTime1, 1002, "firstGameTime1", &TolvarDot::getfirstGameTime_1,
     &TolvarDot::setfirstGameTime_1},
    {Milestone::firstGameTime2, 1003, "firstGameTime2", &TolvarDot::getfirstGameTime_2,
     &TolvarDot::setfirstGameTime_2},
    {Milestone::firstGameTime3, 1004, "firstGameTime3", &TolvarDot::getfirstGameTime_3,
     &TolvarDot::setfirstGameTime_3},
    {Milestone::firstGameTime4, 1005, "firstGameTime4", &TolvarDot::getfirstGameTime_4,
     &TolvarDot::setfirstGameTime_4},
    {Milestone::firstGameLevel1, 1006, "firstGameLevel1", &TolvarDot::getfirstGameLevel_1,
     &TolvarDot::setfirstGameLevel_1},
    {Milestone::firstUseCard, 1007, "firstUseCard", &TolvarDot::getfirstCard, &TolvarDot::setfirstCard},
    {Milestone::firstGameOver, 1008, "firstGameOver", &TolvarDot::getfirstGameOver,
     &TolvarDot::setfirstGameOver},
}};

// The enum value is the index, so a reordered table would pair milestones with the wrong flags. A
// value beyond the table makes `at` throw.
const MilestoneEntry& entryOf(Milestone milestone) {
    return Milestones.at(static_cast<std::size_t>(milestone));
}

struct PlayTimeMark {
    Milestone milestone;
    float seconds;
};

// Each mark counts from `start`, not from the mark before it: the second is due 30 seconds after
// the first, the last at 300.
constexpr std::array<PlayTimeMark, 4> PlayTimeMarks{{
    {Milestone::firstGameTime1, 30.0f},
    {Milestone::firstGameTime2, 60.0f},
    {Milestone::firstGameTime3, 120.0f},
    {Milestone::firstGameTime4, 300.0f},
}};

// Every pending flag but "firstEnterGame1", which no milestone uses.
constexpr std::array<const char*, 8> MilestoneKeys{"firstEnterGame",  "firstGameTime_1", "firstGameTime_2",
                                                   "firstGameTime_3", "firstGameTime_4", "firstGameLevel_1",
                                                   "firstCard",       "firstGameOver"};

// Keeps these records apart from other preferences: "firstUseCard" is stored as
// "VexaKitEvent_firstUseCard".
constexpr const char* VexaKitPrefix = "VexaKitEvent_";

} // namespace

TolvarDot* TolvarDot::Instance() { return persistentInstance(instance, "TolvarDot"); }

void TolvarDot::init() {
    dotDic.clear();
    for (const MilestoneEntry& entry : Milestones) {
        dotDic[entry.milestone] = entry.eventId;
    }
}

// The marks run side by side from this moment, on scaled time.
void TolvarDot::start() {
    for (const PlayTimeMark& mark : PlayTimeMarks) {
        // The flag is read once, here; a milestone already confirmed gets no timer at all.
        if ((this->*entryOf(mark.milestone).isPending)()) {
            // A copy for the lambda to capture, since the timer fires long after the loop variable
            // is gone.
            Milestone milestone = mark.milestone;
            startRoutine(gameTime(mark.seconds, [milestone](bool reached) {
                if (reached) {
                    send(milestone);
                }
            }));
        }
    }
}

// An id of 0 means the milestone is not in the map, as is the case for all of them before `init`.
std::int32_t TolvarDot::getEventID(mEventEnum eventName) const {
    auto found = dotDic.find(eventName);
    return found == dotDic.end() ? 0 : found->second;
}

// The store decides, not the field: a missing key gives true and leaves `cached` as it was, while
// a present key refreshes it.
bool TolvarDot::readFlag(const char* key, bool& cached) {
    if (!SaveStore::hasKey(key)) {
        return true;
    }
    cached = SaveStore::getBool(key);
    return cached;
}

// Field and store change together, so code reading the public field directly sees the new value at
// once.
void TolvarDot::writeFlag(const char* key, bool& cached, bool value) {
    cached = value;
    SaveStore::setBool(key, value);
}

bool TolvarDot::getFirstEnterGame() {
    return readFlag("firstEnterGame", firstEnterGame);
}
bool TolvarDot::getFirstEnterGame1() {
    return readFlag("firstEnterGame1", firstEnterGame1);
}
bool TolvarDot::getfirstGameTime_1() {
    return readFlag("firstGameTime_1", firstGameTime_1);
}
bool TolvarDot::getfirstGameTime_2() {
    return readFlag("firstGameTime_2", firstGameTime_2);
}
bool TolvarDot::getfirstGameTime_3() {
    return readFlag("firstGameTime_3", firstGameTime_3);
}
bool TolvarDot::getfirstGameTime_4() {
    return readFlag("firstGameTime_4", firstGameTime_4);
}
bool TolvarDot::getfirstGameLevel_1() {
    return readFlag("firstGameLevel_1", firstGameLevel_1);
}
bool TolvarDot::getfirstCard() {
    return readFlag("firstCard", firstCard);
}
bool TolvarDot::getfirstGameOver() {
    return readFlag("firstGameOver", firstGameOver);
}

void TolvarDot::setFirstEnterGame(bool value) {
    writeFlag("firstEnterGame", firstEnterGame, value);
}
void TolvarDot::setFirstEnterGame1(bool value) {
    writeFlag("firstEnterGame1", firstEnterGame1, value);
}
void TolvarDot::setfirstGameTime_1(bool value) {
    writeFlag("firstGameTime_1", firstGameTime_1, value);
}
void TolvarDot::setfirstGameTime_2(bool value) {
    writeFlag("firstGameTime_2", firstGameTime_2, value);
}
void TolvarDot::setfirstGameTime_3(bool value) {
    writeFlag("firstGameTime_3", firstGameTime_3, value);
}
void TolvarDot::setfirstGameTime_4(bool value) {
    writeFlag("firstGameTime_4", firstGameTime_4, value);
}
void TolvarDot::setfirstGameLevel_1(bool value) {
    writeFlag("firstGameLevel_1", firstGameLevel_1, value);
}
void TolvarDot::setfirstCard(bool value) {
    writeFlag("firstCard", firstCard, value);
}
void TolvarDot::setfirstGameOver(bool value) {
    writeFlag("firstGameOver", firstGameOver, value);
}

// With its key gone, each of these milestones reads as pending again. The cached fields keep their
// old values until the next write or a read that finds the key.
void TolvarDot::clearAll() {
    for (const char* key : MilestoneKeys) {
        SaveStore::deleteKey(key);
    }
}

// The action receives true after the full wait; it is never called with false.
engine::Routine TolvarDot::gameTime(float time, std::function<void(bool)> action) {
    co_await engine::wait(time);
    if (action) {
        action(true);
    }
}

// May be called on every occurrence of an event: once the flag is cleared, the call does nothing.
void TolvarDot::report(mEventEnum milestone) {
    if ((Instance()->*entryOf(milestone).isPending)()) {
        send(milestone);
    }
}

void TolvarDot::send(mEventEnum milestone) {
    const MilestoneEntry& entry = entryOf(milestone);
    // Indexing creates an empty handle on first use. The reference stays valid when other
    // milestones are added, because map entries do not move.
    engine::RoutineHandle& inFlight = Instance()->requestsInFlight[milestone];
    if (!inFlight.isRunning()) {
        inFlight = HTTP::Instance()->sendMDot(engine::DeviceId::get(), Instance()->getEventID(milestone), entry.name,
                                              [milestone](const engine::WebRequest& request, const nlohmann::json&) {
                                                  // Any other status leaves the milestone pending.
                                                  // This callback also needs a JSON body, as `HTTP`
                                                  // drops other answers before it, so a 200 with plain
                                                  // text does not clear the flag either.
                                                  if (request.responseCode() == 200) {
                                                      (Instance()->*entryOf(milestone).setPending)(false);
                                                  }
                                              });
    }
    // Runs even when a request was already under way; passing false makes repeated calls harmless,
    // as the name is recorded and logged once.
    VexaKitHelper::LogEvent(entry.name, false);
}

void VexaKitHelper::LogEvent(const std::string& eventName, bool canRepeat) {
    // A repeatable event is logged each time and leaves no record, so `HasEvent` does not learn of
    // it from this call.
    if (!canRepeat) {
        if (HasEvent(eventName)) {
            return;
        }
        engine::PreferenceStore::setInt(VexaKitPrefix + eventName, 1);
    }
    engine::Log::debug("LogEvent   :" + eventName);
}

void VexaKitHelper::LogEvent(const std::string& eventName, const std::map<std::string, std::string>&,
                             bool canRepeat) {
    if (!canRepeat && !HasEvent(eventName)) {
        engine::PreferenceStore::setInt(VexaKitPrefix + eventName, 1);
    }
}

bool VexaKitHelper::HasEvent(const std::string& eventName) {
    // A name never recorded reads as the default 0 and so counts as not seen.
    return engine::PreferenceStore::getInt(VexaKitPrefix + eventName, 0) > 0;
}
