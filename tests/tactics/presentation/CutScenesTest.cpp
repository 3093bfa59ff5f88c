/*
 * Tests the cut scenes of a level: the opening, the slow-motion clips, the endings, the jump kick
 * and the camera close-up. Named clips run through a queue, curClipList, whose first entry stays
 * there while it plays and is removed at its end so the next can start. Play1 shows a card's hit
 * clip instead, chosen by the kind of card. Clips also hide and restore the HUD, so most tests
 * check both the clip and the HUD. Time is advanced with runFor, using the clip lengths plus a
 * small margin to land clearly before or after an end.
 */
#include "engine/anim/Animator.h"
#include "tactics/presentation/CutSceneClips.h"
#include "tactics/presentation/PresentationFixture.h"

#include <vector>

namespace {

using engine::PlayableDirector;

class CutScenes : public testing_support::PresentationFixture {
protected:
    // Runs 0.1 s past the opening, so the queue is idle and the HUD visible before the turn is
    // set.
    void startPlayersTurn() {
        buildLevel();
        runFor(OpeningSeconds + 0.1);
        setRound(roundEnum::player);
    }

    PlayableDirector* slow(int index) const { return timeLine->playableSlowClips[index].get(); }

    // The one slow clip playing, or -1.
    int playingSlowClip() const {
        // Looks through all three clips instead of stopping at the first hit, so that two playing
        // together are reported as a failure.
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            if (playing(slow(i))) {
                EXPECT_EQ(found, -1) << "two slow clips play at once";
                found = i;
            }
        }
        return found;
    }

    // Only the kind matters to the tests, so the other card values are arbitrary.
    static Card card(CardEnum kind) { return Card(1, kind, CardType::attack, "card", 1, 5); }

    using Queue = std::vector<std::string>;
};

} // namespace

TEST_F(CutScenes, TheOpeningPlaysAsTheLevelIsCreatedAndLeavesTheHudAlone) {
    buildLevel();
    EXPECT_TRUE(playing(timeLine->playable_StartGame.get()));
    EXPECT_EQ(timeLine->curClipName, "StartGame");
    // The name of a playing clip stays in the queue until the clip has ended.
    EXPECT_EQ(timeLine->curClipList, Queue{"StartGame"});
    step();
    EXPECT_TRUE(mainHudShown());
    runFor(OpeningSeconds);
    EXPECT_FALSE(playing(timeLine->playable_StartGame.get()));
    EXPECT_EQ(timeLine->curClipName, "none");
    EXPECT_TRUE(timeLine->curClipList.empty());
    EXPECT_TRUE(mainHudShown());
}

TEST_F(CutScenes, TheWinningMoveSlowsDownThenEndsWithTheHudNeverRestored) {
    startPlayersTurn();
    // Queues both names, but only the slow beat starts now. The ending has to wait for it.
    timeLine->Play({"Slow", "EndGame_WIN"});
    EXPECT_TRUE(soundPlayed("timefreeze", "0.3"));
    EXPECT_EQ(playingSlowClip(), 0);
    EXPECT_EQ(timeLine->curClipName, "Slow");
    EXPECT_TRUE(mainHudHidden());
    EXPECT_FALSE(shown(hud->userInfoUIRoot.get()));
    // The margin is just enough to pass the end of the slow clip, so this catches the handover to
    // the ending.
    runFor(SlowSeconds[0] + 0.02);
    EXPECT_EQ(playingSlowClip(), -1);
    EXPECT_TRUE(playing(timeLine->playable_EndGame_WIN.get()));
    EXPECT_EQ(timeLine->curClipName, "EndGame_WIN");
    EXPECT_EQ(timeLine->curClipList, Queue{"EndGame_WIN"});
    runFor(EndingSeconds + 1.0);
    EXPECT_EQ(timeLine->curClipName, "none");
    EXPECT_TRUE(timeLine->curClipList.empty());
    // The slow beat hid the HUD and an ending does not bring it back, so it remains hidden even
    // with the queue empty.
    EXPECT_TRUE(mainHudHidden());
    EXPECT_FALSE(shown(hud->userInfoUIRoot.get()));
}

TEST_F(CutScenes, EachAttackingCardOfTheDeckPicksItsSlowClip) {
    startPlayersTurn();
    struct Case {
        CardEnum kind;
        int clip;
    };
    for (Case c : {Case{CardEnum::Jump_Kick, 0}, Case{CardEnum::Throwing_Knife, 0},
                   Case{CardEnum::Front_Kick, 1}, Case{CardEnum::Push, 1}, Case{CardEnum::GrabHead, 2}}) {
        timeLine->Play1("Hit", card(c.kind));
        EXPECT_EQ(playingSlowClip(), c.clip) << static_cast<int>(c.kind);
        EXPECT_TRUE(mainHudHidden());
        // One second outlasts each of these hit clips, so the HUD must be back before the next
        // case begins.
        runFor(1.0);
        EXPECT_TRUE(mainHudShown());
    }
    // A dash has no slow clip. The HUD is hidden all the same, because hiding does not depend on a
    // clip being found, while restoring does.
    timeLine->Play1("Hit", card(CardEnum::Dash));
    EXPECT_EQ(playingSlowClip(), -1);
    runFor(1.0);
    EXPECT_TRUE(mainHudHidden()) << "no clip, so nothing brings the HUD back";
    EXPECT_EQ(timeLine->curClipName, "none");
}

TEST_F(CutScenes, ATakedownRestoresTheHudWithThePlayersControlsOnlyInThePlayersTurn) {
    buildLevel();
    runFor(OpeningSeconds + 0.1);
    for (roundEnum turn : {roundEnum::player, roundEnum::enemy}) {
        setRound(turn);
        timeLine->Play1("Hit", card(CardEnum::GrabHead));
        EXPECT_TRUE(playing(slow(2)));
        // Stops 0.05 s before the end of the clip. The next 0.1 s then ends 0.05 s after it, so
        // the restore is caught between the two checks.
        runFor(SlowSeconds[2] - 0.05);
        EXPECT_TRUE(mainHudHidden());
        runFor(0.1);
        EXPECT_FALSE(playing(slow(2)));
        EXPECT_TRUE(mainHudShown());
        // The main HUD returns in both turns, but the player's controls would be of no use in the
        // enemies' turn and stay hidden.
        EXPECT_EQ(shown(hud->userInfoUIRoot.get()), turn == roundEnum::player);
    }
}

TEST_F(CutScenes, AHitDuringAnotherHitClipStopsItYetTheFirstWaitStillRestoresTheHud) {
    startPlayersTurn();
    timeLine->Play1("Hit", card(CardEnum::Jump_Kick));
    runFor(0.2);
    timeLine->Play1("Hit", card(CardEnum::GrabHead));
    // Getting 2 here also shows that clip 0 was stopped, since the helper reports two clips
    // playing at once.
    EXPECT_EQ(playingSlowClip(), 2);
    // 0.2 s of the first wait have passed already. Running the rest plus 0.05 s ends just after
    // the first wait, while the second clip is still playing.
    runFor(SlowSeconds[0] - 0.2 + 0.05);
    EXPECT_TRUE(mainHudShown()) << "the first clip's time is up";
    EXPECT_TRUE(playing(slow(2)));
    // The second clip's own wait ends here as well, and restoring a HUD that is already visible
    // must change nothing.
    runFor(SlowSeconds[2]);
    EXPECT_EQ(playingSlowClip(), -1);
    EXPECT_TRUE(mainHudShown());
}

TEST_F(CutScenes, SkippingAHitCloseUpEndsItAtOnceAsItsOwnEndWould) {
    startPlayersTurn();
    EXPECT_FALSE(timeLine->playingSlowMotion());
    timeLine->Play1("Hit", card(CardEnum::Front_Kick));
    runFor(0.1);
    EXPECT_TRUE(timeLine->playingSlowMotion());
    // Far ahead of the clip's normal end, the skip must stop the clip and bring back both the main
    // HUD and the player's controls within the same call.
    timeLine->skipSlowMotion();
    EXPECT_FALSE(timeLine->playingSlowMotion());
    EXPECT_EQ(playingSlowClip(), -1);
    EXPECT_TRUE(mainHudShown());
    EXPECT_TRUE(shown(hud->userInfoUIRoot.get()));
}

TEST_F(CutScenes, SkippingTheSlowBeatGoesOnToTheEnding) {
    startPlayersTurn();
    timeLine->Play({"Slow", "EndGame_WIN"});
    runFor(0.1);
    ASSERT_TRUE(timeLine->playingSlowMotion());
    // The skipped entry has to leave the queue as if it had ended, or the ending behind it would
    // never start.
    timeLine->skipSlowMotion();
    EXPECT_EQ(playingSlowClip(), -1);
    EXPECT_TRUE(playing(timeLine->playable_EndGame_WIN.get()));
    EXPECT_EQ(timeLine->curClipName, "EndGame_WIN");
    EXPECT_FALSE(timeLine->playingSlowMotion()) << "an ending is not skipped";
    // With no slow motion playing, a second skip must leave the ending running.
    timeLine->skipSlowMotion();
    EXPECT_TRUE(playing(timeLine->playable_EndGame_WIN.get()));
}

TEST_F(CutScenes, HitClipsSwitchedOffDropHitFromQueuesAndPlayNothingForCards) {
    startPlayersTurn();
    // Turns off hit clips only. Other names in a queue still play.
    timeLine->openHitLine = false;
    timeLine->Play1("Hit", card(CardEnum::Front_Kick));
    EXPECT_EQ(playingSlowClip(), -1);
    // Play1 returns before it hides the HUD. Otherwise the HUD would stay hidden, as no clip would
    // end to restore it.
    EXPECT_TRUE(mainHudShown());
    timeLine->Play({"Hit", "Hit", "Slow"});
    // Both "Hit" entries are dropped, not just the first, so "Slow" moves to the front and starts
    // at once.
    EXPECT_EQ(timeLine->curClipList, Queue{"Slow"});
    EXPECT_EQ(timeLine->curClipName, "Slow");
    EXPECT_EQ(playingSlowClip(), 0);
}

TEST_F(CutScenes, AHitInTheQueuePlaysOneSlowClipAndThenRestoresTheHud) {
    startPlayersTurn();
    timeLine->Play({"Hit"});
    // A queued hit comes without a card, so the test accepts any one of the three clips.
    EXPECT_NE(playingSlowClip(), -1);
    EXPECT_TRUE(mainHudHidden());
    // Waits for the length of clip 2, which is enough only as long as neither of the other clips
    // is longer.
    runFor(SlowSeconds[2] + 0.05);
    EXPECT_TRUE(mainHudShown());
    EXPECT_TRUE(shown(hud->userInfoUIRoot.get()));
    EXPECT_EQ(timeLine->curClipName, "none");
}

TEST_F(CutScenes, AnEndingHidesNeitherTheLevelLabelNorThePlayersControls) {
    startPlayersTurn();
    timeLine->Play({"EndGame_LOSE"});
    EXPECT_TRUE(playing(timeLine->playable_EndGame_LOSE.get()));
    // Here no slow beat came first. Together with the winning move this shows that it is the slow
    // beat, not the ending, that hides the HUD.
    EXPECT_TRUE(mainHudShown());
    EXPECT_TRUE(shown(hud->userInfoUIRoot.get()));
}

TEST_F(CutScenes, AnUnknownNameHoldsTheQueueAndLaterNamesWaitBehindIt) {
    buildLevel();
    runFor(OpeningSeconds + 0.1);
    timeLine->AddClip({"Slow"});
    EXPECT_EQ(playingSlowClip(), 0) << "an idle queue plays at once";
    runFor(SlowSeconds[0] + 0.05);

    // No clip has this name, so nothing plays and nothing ever ends. The entry stays at the front
    // of the queue.
    timeLine->Play({"Intro"});
    EXPECT_EQ(timeLine->curClipName, "Intro");
    timeLine->AddClip({"Slow"});
    // Two seconds would be ample for a slow clip to start, yet the entry behind the unknown name
    // must still be waiting.
    runFor(2.0);
    EXPECT_EQ(timeLine->curClipList, (Queue{"Intro", "Slow"}));
    EXPECT_EQ(playingSlowClip(), -1);
}

TEST_F(CutScenes, TheJumpKickBindsTheJumpersAnimationAndLeavesTheQueueAlone) {
    startPlayersTurn();
    auto* anim = player->gameObject()->addComponent<engine::Animator>();
    // Plays its director directly and not through the queue, so curClipName stays "none" and the
    // HUD is left as it was.
    timeLine->playJumpKickClip(anim);
    EXPECT_TRUE(playing(timeLine->playableJumpKick.get()));
    // The animator is bound to the stream called "Player" at play time, as the jumper can differ
    // from one kick to the next.
    EXPECT_EQ(timeLine->playableJumpKick->getGenericBinding("Player"), anim);
    EXPECT_EQ(timeLine->playableJumpKick->getGenericBinding("Other"), nullptr);
    EXPECT_EQ(timeLine->curClipName, "none");
    EXPECT_TRUE(mainHudShown());
}

namespace {

class CloseUp : public CutScenes {
protected:
    // Builds a director with one camera clip of 0.5 s.
    PlayableDirector* closeUp(bool backToPlayerControl) {
        auto* director = engine::GameObject::create("CloseUp")->addComponent<PlayableDirector>();
        auto asset = std::make_shared<engine::TimelineAsset>("CloseUp");
        // The flag is captured by value because the timeline keeps this factory and calls it after
        // closeUp has returned.
        asset->addCustomTrack("Camera").addClip(0.0, 0.5, [backToPlayerControl] {
            return std::make_shared<CameraCloseUp>(CameraCloseUpAsset{backToPlayerControl});
        });
        director->setPlayableAsset(asset);
        return director;
    }
};

} // namespace

TEST_F(CloseUp, HandsTheCameraToTheFighterAndBackWithTheLevelsViewWhenTheClipSaysSo) {
    startPlayersTurn();
    // The clip that gives the camera back runs first. The other one leaves the camera attached to
    // the fighter, and would spoil the starting state of a pass after it.
    for (bool back : {true, false}) {
        camera->setFieldOfView(68.0f);
        PlayableDirector* clip = closeUp(back);
        clip->play();
        EXPECT_EQ(sphere->parent.get(), player->transform());
        EXPECT_TRUE(sphere->externalControl);
        camera->setFieldOfView(40.0f); // zoomed in by the clip
        // 0.6 s passes the end of the 0.5 s clip, so the checks below see what the clip left
        // behind.
        runFor(0.6);
        EXPECT_FALSE(playing(clip));
        EXPECT_EQ(sphere->parent.get() == nullptr, back);
        EXPECT_EQ(sphere->externalControl, !back);
        // Without the hand-back the zoom must stay at 40, since the level's view of 68 is restored
        // only together with the camera's control.
        EXPECT_FLOAT_EQ(camera->fieldOfView(), back ? 68.0f : 40.0f);
    }
}

namespace {

class PlayableReferences : public testing_support::RuntimeFixture {
protected:
    // Makes a director under the given parent whose timeline has one animation track for each of
    // four stream names. Nothing is bound yet, so a binding found later must come from the
    // controller.
    static PlayableDirector* director(const char* name, engine::Transform& parent) {
        auto* object = engine::GameObject::create(name);
        object->transform()->setParent(&parent);
        auto asset = std::make_shared<engine::TimelineAsset>(name);
        auto pose = std::make_shared<engine::AnimationClip>("Pose", 1.0f);
        for (const char* stream : {"UI", "Camera", "TimeLineManager", "Player"}) {
            asset->addAnimationTrack(stream).addClip(0.0, pose);
        }
        auto* made = object->addComponent<PlayableDirector>();
        made->setPlayableAsset(asset);
        return made;
    }
};

} // namespace

TEST_F(PlayableReferences, BindTheNamedStreamsOfThePlayersOnTheControllersChildren) {
    PlayableDirector* child = nullptr;
    PlayableDirector* grandchild = nullptr;
    engine::Animator* canvas = nullptr;
    engine::Animator* camera = nullptr;
    engine::Animator* own = nullptr;
    TimeLineCtrl* controller = nullptr;
    // The scene holds an animator for three of the four streams. There is no player object, which
    // gives the test an unmatched name.
    loadScene("Level", [&] {
        canvas = engine::GameObject::create("Canvas")->addComponent<engine::Animator>();
        camera = engine::GameObject::create("Main Camera")->addComponent<engine::Animator>();
        auto* object = engine::GameObject::create("TimeLineCtrl");
        own = object->addComponent<engine::Animator>();
        controller = object->addComponent<TimeLineCtrl>();
        child = director("Clip", *object->transform());
        grandchild = director("Nested", *child->transform());
    });
    controller->addPlayableReference();
    EXPECT_EQ(child->getGenericBinding("UI"), canvas);
    EXPECT_EQ(child->getGenericBinding("Camera"), camera);
    // This stream belongs to the animator on the controller's own object.
    EXPECT_EQ(child->getGenericBinding("TimeLineManager"), own);
    // A stream whose object is not in the scene stays unbound and does not stop the others from
    // being bound.
    EXPECT_EQ(child->getGenericBinding("Player"), nullptr);
    // Only direct children of the controller are visited, so a director nested one level deeper
    // gets no bindings.
    EXPECT_EQ(grandchild->getGenericBinding("UI"), nullptr);
}
