#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// First-time milestones: their ids, their saved still-pending flags and the play-time marks.
class TolvarDot : public engine::Component {
public:
    enum class mEventEnum : std::int32_t {
        firstEnterGame = 0,
        firstGameTime1 = 1,
        firstGameTime2 = 2,
        firstGameTime3 = 3,
        firstGameTime4 = 4,
        firstGameLevel1 = 5,
        firstUseCard = 6,
        firstGameOver = 7,
    };

    static inline engine::Ref<TolvarDot> instance;
    static TolvarDot* Instance();

    std::map<mEventEnum, std::int32_t> dotDic;
    bool firstEnterGame = true;
    bool firstEnterGame1 = true;
    bool firstGameTime_1 = true;
    bool firstGameTime_2 = true;
    bool firstGameTime_3 = true;
    bool firstGameTime_4 = true;
    bool firstGameLevel_1 = true;
    bool firstCard = true;
    bool firstGameOver = true;
    // The request of each milestone still waiting for its answer: one at a time is enough, and
    // a hanging server must not gather a copy for every card played.
    std::map<mEventEnum, engine::RoutineHandle> requestsInFlight;

    void init();
    void start() override;
    std::int32_t getEventID(mEventEnum eventName) const;

    bool getFirstEnterGame();
    bool getFirstEnterGame1();
    bool getfirstGameTime_1();
    bool getfirstGameTime_2();
    bool getfirstGameTime_3();
    bool getfirstGameTime_4();
    bool getfirstGameLevel_1();
    bool getfirstCard();
    bool getfirstGameOver();
    void setFirstEnterGame(bool value);
    void setFirstEnterGame1(bool value);
    void setfirstGameTime_1(bool value);
    void setfirstGameTime_2(bool value);
    void setfirstGameTime_3(bool value);
    void setfirstGameTime_4(bool value);
    void setfirstGameLevel_1(bool value);
    void setfirstCard(bool value);
    void setfirstGameOver(bool value);
    void clearAll();

    engine::Routine gameTime(float time, std::function<void(bool)> action);

    // The five milestone-sending steps: if the milestone is still pending, send it and record it
    // locally; a 200 answer clears it.
    static void report(mEventEnum milestone);

private:
    // Sends without reading the flag again: the play-time marks read it when they are set up.
    // Nothing is sent while an earlier request for the milestone waits for its answer.
    static void send(mEventEnum milestone);
    // A missing key means the milestone is still pending.
    static bool readFlag(const char* key, bool& cached);
    static void writeFlag(const char* key, bool& cached, bool value);
};

// The publisher-SDK wrapper: a local once-only record of event names in the preference store.
class VexaKitHelper {
public:
    static void LogEvent(const std::string& eventName, bool canRepeat);
    static void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& eventParams,
                         bool canRepeat);
    static bool HasEvent(const std::string& eventName);
    static void AllLevelsComplete() {}
    static void LevelFailed(std::int32_t) {}
};
