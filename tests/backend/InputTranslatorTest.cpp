/*
 * Feeds hand-built SDL events to the translator and checks what the engine's Input reports
 * afterwards. Events go straight to the translator instead of through SDL's queue, and a step must
 * follow before the tests read the result. The tests share one translator per fixture, so buttons,
 * fingers and ids carry over from one event to the next within a test.
 */
#include "backend/sdl/InputTranslator.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using backend::sdl::InputTranslator;
using backend::sdl::ScreenMapping;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class InputTranslation : public testing_support::RuntimeFixture {
protected:
    // A 1280 x 720 window.
    ScreenMapping mapping{1280, 720, 1280, 720};
    InputTranslator translator;

    // The mapping is read again for each event, so a test may replace it before sending.
    void send(SDL_Event event) { translator.handle(event, mapping, runtime().input()); }

    void mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        send(event);
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
    // unlike the whole pixels of mouse events.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        send(event);
    }

    // The scancode stays zero, so the translation has to work from the keycode alone.
    void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = sym;
        event.key.repeat = repeat;
        send(event);
    }
};

void expectAt(Vector2 actual, Vector2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

} // namespace

TEST_F(InputTranslation, TheLeftButtonIsTheMouseAndTouchZeroWithYCountedFromTheBottom) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 0);
    step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    // The top row of pixels, at its centre.
    expectAt(Input::getTouch(0).position, {10.5f, 719.5f});
    // Half a pixel is added to reach the centre, then y is flipped: x is 10 + 0.5 and y is 720 -
    // 0.5 = 719.5.
    expectAt(Input::mousePosition(), {10.5f, 719.5f});

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 640;
    motion.motion.y = 719;
    send(motion);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    expectAt(Input::getTouch(0).position, {640.5f, 0.5f});

    mouseButton(SDL_MOUSEBUTTONUP, 640, 719);
    step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    // A lifted touch is still listed for the step that reports its end, so index 0 is valid here.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTranslation, AHalfSizedDrawingScalesMousePositionsToItsPixels) {
    // The window keeps its size while the drawing has half as many pixels each way. Window pixel
    // 100 has its centre at 100.5, which scales to 50.25; y then becomes 360 - 50.25 = 309.75.
    mapping = {1280, 720, 640, 360};
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
    step();
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0) << "only the left button touches";
    expectAt(Input::mousePosition(), {50.25f, 309.75f});
}

TEST_F(InputTranslation, FingersAreTouchesOfTheirOwnWithSmallReusedIds) {
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
    step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Id 0 belongs to the mouse, so fingers count from 1 whatever large ids SDL gives them. The
    // position is 0.25 * 1280 = 320 across and 720 - 0.25 * 720 = 540 up.
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    expectAt(Input::getTouch(0).position, {320, 540});
    EXPECT_EQ(Input::getTouch(1).fingerId, 2);
    expectAt(Input::getTouch(1).position, {640, 0});

    finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    step();
    finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    step();
    step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 42 keeps id 2 and has moved up to index 0. The new finger comes after it in the list
    // but takes the freed id 1, so index and id must not be confused.
    EXPECT_EQ(Input::getTouch(1).fingerId, 1) << "the lifted finger's id is free again";

    // The mouse events SDL makes up from a touch are not a second touch.
    mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    step();
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTranslation, LosingFocusCancelsWhatIsHeld) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    step();
    // No button-up or finger-up event is sent, so the translator has to remember by itself what is
    // still down.
    translator.cancelAll(runtime().input());
    step();
    EXPECT_FALSE(Input::getMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Canceled);
}

TEST_F(InputTranslation, KeysAndTheWheelArrive) {
    key(SDL_KEYDOWN, SDLK_b);
    key(SDL_KEYDOWN, SDLK_F11);
    key(SDL_KEYDOWN, SDLK_b, 1); // a held key repeating is no new press
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number y stays zero, so the expected 2.0 can come only from the precise value with
    // its sign turned by the flipped direction.
    wheel.wheel.preciseY = -2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    send(wheel);
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::F11));
    EXPECT_FLOAT_EQ(runtime().input().wheelDelta(), 2.0f) << "a flipped wheel turns back the right way";
    key(SDL_KEYUP, SDLK_b);
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::B));

    EXPECT_EQ(backend::sdl::keyCodeFor(SDLK_KP_ENTER), KeyCode::KeypadEnter);
    EXPECT_EQ(backend::sdl::keyCodeFor(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(backend::sdl::keyCodeFor(SDLK_LCTRL), KeyCode::LeftControl);
    // A key with no engine counterpart gives an empty result instead of some default key.
    EXPECT_FALSE(backend::sdl::keyCodeFor(SDLK_PRINTSCREEN));
}
