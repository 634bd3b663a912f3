/*
 * Posts made-up SDL events to the window input and checks, after a frame, which keys and touches
 * the game sees.
 */
#include "engine/platform/window_input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "support/frames.h"

namespace engine {
namespace {

// A wide high-DPI window: its picture is 600 x 800 pixels and begins 700 pixels in.
constexpr WindowSpace Wide{.coordinates = {1000, 400}, .pixels = {2000, 800}};

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.25f) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

TEST(WindowInput, FingersGetSmallNumbersAndLandInThePicture) {
    WindowInput input;
    // 900 gets number 0 and 901 gets 1; lifting 900 frees 0, which 902 then takes.
    for (const SDL_Event& event : {Finger(SDL_FINGERDOWN, 900), Finger(SDL_FINGERDOWN, 901), Finger(SDL_FINGERUP, 900),
                                   Finger(SDL_FINGERDOWN, 902), Finger(SDL_FINGERMOTION, 901, 0.35f, 1)})
        input.Post(event, Wide);
    test::RunFrames();

    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].pointer, 1);
    // x is 0.35 * 2000 - 700 = 0; y counts upwards in the picture, so SDL's 1 at the bottom
    // becomes 0.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(0, 0));
    EXPECT_EQ(Input::Touches()[1].pointer, 0);
    // The finger is at pixel (1000, 200) from the top left: 1000 - 700 = 300 and 800 - 200 = 600.
    // The way back halves the pixels, as the window has half as many coordinates.
    EXPECT_EQ(Input::Touches()[1].position, Vec2(300, 600));
    EXPECT_EQ(Wide.ToWindow({300, 600}), Vec2(500, 100));
}

TEST(WindowInput, LosingFocusReleasesKeysAndFingers) {
    WindowInput input;
    input.Post({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_W}}}, Wide);
    input.Post(Finger(SDL_FINGERDOWN, 7), Wide);
    test::RunFrames();
    ASSERT_TRUE(Input::IsHeld(Key::W));

    // No key or finger is lifted here: the loss of focus alone must release both.
    input.Post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, Wide);
    test::RunFrames();
    EXPECT_FALSE(Input::IsHeld(Key::W));
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace engine
