/*
 * Checks how many game frames of 1/60 s the pacer hands out before each draw, on simulated
 * machines with and without a screen to wait for. The caller tells the pacer the time, so a minute
 * of play needs no real waiting.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace engine {
namespace {

constexpr double Minute = 60;

struct Machine {
    double refreshRate;  // Zero: showing a picture does not wait for the screen.
    double drawSeconds;
    double jitterSeconds;
};

// Plays the main loop for a minute and counts the draws by how many frames ran before each.
std::map<int, int> DrawsByFrames(const Machine& machine, double start) {
    std::mt19937 random(1);
    std::uniform_real_distribution jitter(1e-6, machine.jitterSeconds);
    std::map<int, int> draws;
    FramePacer pacer(start);
    for (double now = start; now < start + Minute;) {
        // The extra microsecond keeps rounding from leaving the time just short of the due frame.
        now += pacer.SecondsUntilDue(now) + 1e-6;
        ++draws[pacer.TakeDueFrames(now)];
        now += machine.drawSeconds;
        // The picture appears at the next refresh: at 30 Hz, a draw that ends at 0.004 waits until
        // 0.0333.
        if (machine.refreshRate > 0) now = std::ceil(now * machine.refreshRate) / machine.refreshRate;
        now += jitter(random);
    }
    return draws;
}

TEST(FramePacer, GameTimeKeepsUpWithTheClockOnEveryScreen) {
    for (const Machine machine :
         {Machine{144, 0.002, 0.001}, {75, 0.004, 0.001}, {30, 0.004, 0.001}, {0, 0.001, 0.001}, {0, 0.045, 0.01}}) {
        int frames = 0;
        for (const auto [perDraw, draws] : DrawsByFrames(machine, 0)) frames += perDraw * draws;
        EXPECT_NEAR(frames, 3600, 8) << machine.refreshRate << " Hz, " << machine.drawSeconds << " s a draw";
    }
}

TEST(FramePacer, AJitteryScreenNearSixtyHertzGetsOneFrameEachDraw) {
    for (const double rate : {59.94, 60.0, 60.05}) {
        for (double phase = 0; phase < 0.017; phase += 0.001) {
            auto draws = DrawsByFrames({rate, 0.005, 0.003}, phase);
            EXPECT_EQ(draws[0], 0);
            // At 59.94 Hz a minute has about 3.6 draws fewer than 3600 frames, yet at most one
            // draw may catch up with two.
            EXPECT_LE(draws[2], 1) << rate << " Hz, phase " << phase;
        }
    }
}

TEST(FramePacer, AStallCostsFiveFramesAndIsThenForgotten) {
    FramePacer pacer(0);
    // An hour late, only five frames are given and the rest is dropped, so the next one is due a
    // full frame after 3600.
    EXPECT_EQ(pacer.TakeDueFrames(3600), 5);
    EXPECT_EQ(pacer.TakeDueFrames(3600.001), 0);
    EXPECT_NEAR(pacer.SecondsUntilDue(3600), 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace engine
