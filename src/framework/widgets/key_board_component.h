// Turns W, A, S, D and the arrow keys into a direction on the ground, and shows it with a handle.
// Two keys at a right angle make a diagonal; of any other keys held together, the newest counts.
#pragma once

#include "engine/core/signal.h"
#include "framework/widgets/steering_pad.h"

namespace ravlo {

class KeyBoardComponent final : public SteeringPad {
public:
    enum class Status { Down, Up, Reset };

    static constexpr engine::Vec3 rightV3{1, 0, 0}, leftV3{-1, 0, 0}, upV3{0, 0, 1}, downV3{0, 0, -1};
    static constexpr engine::Vec2 rightV2{1, 0}, leftV2{-1, 0}, upV2{0, 1}, downV2{0, -1};

    // A key of that direction has been pressed, or released.
    void Down(engine::Vec3 worldDir, engine::Vec2 screenDir);
    void Up(engine::Vec3 worldDir, engine::Vec2 screenDir);

    void UpdateAxis(Status status, engine::Vec2 position);
    Status CurrentState() const { return currentState; }
    int ClickCount() const { return static_cast<int>(held.size()); }

    void OnUpdate() override;

    // With the new direction, whenever the keys held change and some remain.
    engine::Signal<engine::Vec3> onDown;
    // With the direction of the last key to be released.
    engine::Signal<engine::Vec3> onUp;

private:
    struct Direction {
        engine::Vec3 world;
        engine::Vec2 screen;
    };

    void Reset() override { UpdateAxis(Status::Reset, engine::Vec2(0)); }
    void Steer();

    // Oldest first.
    std::vector<Direction> held;
    Status currentState = Status::Reset;
};

}  // namespace ravlo
