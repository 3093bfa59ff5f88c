/*
 * Checks that a component lacking something it needs stops the program with one line naming all
 * that is missing. The check sits in start(), which runs on the first step, so the scene builder
 * can fill the handles after adding the component.
 */
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Banner : public Component {};

// Needs a banner and a board marker, as a scene controller needs its widgets.
class Announcer : public Component {
public:
    Ref<Banner> banner;
    Ref<GameObject> board;
    bool started = false;

    void start() override {
        // Does not return when a handle is empty, so started stays false unless everything is
        // present.
        requireCollaborators(*this, {{"banner", banner}, {"board", board}});
        started = true;
    }
};

class CollaboratorsDeathTest : public testing_support::RuntimeFixture {
protected:
    Announcer* buildAnnouncer(bool withBanner, bool withBoard) {
        Announcer* announcer = nullptr;
        loadScene("Arena", [&] {
            GameObject* object = GameObject::create("Announcer");
            announcer = object->addComponent<Announcer>();
            if (withBanner) {
                announcer->banner = object->addComponent<Banner>();
            }
            if (withBoard) {
                announcer->board = GameObject::create("Board");
            }
        });
        return announcer;
    }
};

} // namespace

TEST_F(CollaboratorsDeathTest, AComponentWithEverythingItNeedsStartsNormally) {
    Announcer* announcer = buildAnnouncer(true, true);
    step();
    EXPECT_TRUE(announcer->started);
}

TEST_F(CollaboratorsDeathTest, OneLineNamesTheComponentItsObjectAndEachMissingOne) {
    buildAnnouncer(false, false);
    // The death test runs the step in a child process, so this one survives to build the second
    // arena. Missing names appear in the order they were listed.
    EXPECT_DEATH(step(), "Announcer on \"Announcer\" cannot start without banner, board\n");
    buildAnnouncer(true, false);
    EXPECT_DEATH(step(), "cannot start without board\n");
}
