#include "framework/widgets/key_board_component.h"

#include <algorithm>

#include "engine/platform/input.h"

namespace ravlo {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;
using Pad = KeyBoardComponent;

struct Binding {
    Key key;
    Vec3 world;
    Vec2 screen;
};

constexpr Binding Bindings[] = {
    {Key::W, Pad::upV3, Pad::upV2},       {Key::Up, Pad::upV3, Pad::upV2},
    {Key::A, Pad::leftV3, Pad::leftV2},   {Key::Left, Pad::leftV3, Pad::leftV2},
    {Key::S, Pad::downV3, Pad::downV2},   {Key::Down, Pad::downV3, Pad::downV2},
    {Key::D, Pad::rightV3, Pad::rightV2}, {Key::Right, Pad::rightV3, Pad::rightV2},
};

}  // namespace

void KeyBoardComponent::Down(Vec3 worldDir, Vec2 screenDir) {
    held.push_back({worldDir, screenDir});
    Steer();
}

void KeyBoardComponent::Up(Vec3 worldDir, Vec2 screenDir) {
    // The key may have gone down before this was there to see it.
    const auto released = std::ranges::find(held, worldDir, &Direction::world);
    if (released == held.end()) return;
    held.erase(released);
    if (!held.empty()) return Steer();
    onUp(worldDir);
    UpdateAxis(Status::Up, screenDir);
}

void KeyBoardComponent::UpdateAxis(Status status, Vec2 position) {
    currentState = status;
    if (status == Status::Reset) held.clear();
    status == Status::Down ? Deflect(position * radius) : Rest();
}

void KeyBoardComponent::OnUpdate() {
    for (const Binding& binding : Bindings) {
        if (engine::Input::WasPressed(binding.key)) Down(binding.world, binding.screen);
    }
    for (const Binding& binding : Bindings) {
        if (engine::Input::WasReleased(binding.key)) Up(binding.world, binding.screen);
    }
}

void KeyBoardComponent::Steer() {
    Direction direction = held.back();
    if (held.size() == 2 && glm::dot(held[0].world, held[1].world) == 0) {
        direction = {held[0].world + held[1].world, held[0].screen + held[1].screen};
    }
    onDown(direction.world);
    UpdateAxis(Status::Down, direction.screen);
}

}  // namespace ravlo
