/*
 * Queues input events and hands them out once a frame. Post appends an event and at once notes
 * what will be down at the queue's end; Dispatch takes the whole queue, updates keys and touches
 * event by event, and raises each in turn. ReleaseAll works from what was posted, so even a press
 * that is still waiting gets its release. What a handler posts waits for the next Dispatch.
 */
#include "engine/platform/input.h"

#include <bitset>
#include <utility>

#include "engine/core/lasting.h"

namespace engine::Input {
namespace {

using Phase = PointerInput::Phase;

// Escape must stay the last key, or a later one would fall outside the bitsets.
constexpr size_t KeyCount = static_cast<size_t>(Key::Escape) + 1;

struct State {
    std::vector<InputEvent> posted;
    // The two lists change places every frame, so that neither has to grow again.
    std::vector<InputEvent> handedOut;
    Signal<const InputEvent&> events;
    std::bitset<KeyCount> held, pressed, released;
    std::vector<Touch> touches;
    // What is down once all that is posted has been handed out.
    std::bitset<KeyCount> keysDown;
    std::vector<PointerInput> presses;
    bool wantsText = false;

    void NotePosted(const PointerInput& input) {
        if (input.phase == Phase::Move) return;
        // At most one press is kept for each pointer and button: a second Down replaces the first,
        // while Up and Cancel just remove it.
        std::erase_if(presses, [&](const PointerInput& press) {
            return press.pointer == input.pointer && press.button == input.button;
        });
        if (input.phase == Phase::Down) presses.push_back(input);
    }

    void Track(const KeyInput& input) {
        const auto key = static_cast<size_t>(input.key);
        // Only a change counts, so repeats add nothing. A key that goes down and up within one
        // frame is both pressed and released, yet not held.
        if (held[key] != input.down) (input.down ? pressed : released).set(key);
        held[key] = input.down;
    }

    void Track(const PointerInput& input) {
        if (input.pointer == MousePointer) return;
        if (input.phase == Phase::Move) {
            for (Touch& touch : touches) {
                if (touch.pointer == input.pointer) touch = {input.pointer, input.position, touch.beganThisFrame, true};
            }
            return;
        }
        // A finger that lands and lifts within one frame is gone from the list after Dispatch, and
        // shows only in Events.
        std::erase_if(touches, [&](const Touch& touch) { return touch.pointer == input.pointer; });
        if (input.phase == Phase::Down) touches.push_back({input.pointer, input.position, true});
    }
};

}  // namespace

void Post(InputEvent event) {
    auto& state = Lasting<State>();
    if (const auto* key = std::get_if<KeyInput>(&event)) state.keysDown[static_cast<size_t>(key->key)] = key->down;
    if (const auto* pointer = std::get_if<PointerInput>(&event)) state.NotePosted(*pointer);
    state.posted.push_back(std::move(event));
}

void ReleaseAll() {
    auto& state = Lasting<State>();
    for (size_t key = 0; key < KeyCount; ++key) {
        if (state.keysDown[key]) Post(KeyInput{static_cast<Key>(key), false});
    }
    // The list is moved out first, because Post erases from `presses` through NotePosted and would
    // upset the loop.
    for (PointerInput press : std::exchange(state.presses, {})) {
        press.phase = Phase::Cancel;
        Post(press);
    }
}

void Dispatch() {
    auto& state = Lasting<State>();
    state.pressed.reset();
    state.released.reset();
    for (Touch& touch : state.touches) touch.beganThisFrame = touch.movedThisFrame = false;
    // Emptied before the swap, so that new posts start from an empty list.
    state.handedOut.clear();
    state.handedOut.swap(state.posted);
    for (const InputEvent& event : state.handedOut) {
        if (const auto* key = std::get_if<KeyInput>(&event)) state.Track(*key);
        if (const auto* pointer = std::get_if<PointerInput>(&event)) state.Track(*pointer);
        // Raised after tracking, so a handler that asks IsHeld sees this event counted but not
        // those behind it.
        state.events(event);
    }
}

Signal<const InputEvent&>& Events() { return Lasting<State>().events; }

bool IsHeld(Key key) { return Lasting<State>().held[static_cast<size_t>(key)]; }
bool WasPressed(Key key) { return Lasting<State>().pressed[static_cast<size_t>(key)]; }
bool WasReleased(Key key) { return Lasting<State>().released[static_cast<size_t>(key)]; }
const std::vector<Touch>& Touches() { return Lasting<State>().touches; }

bool WantsText() { return Lasting<State>().wantsText; }
void SetWantsText(bool wanted) { Lasting<State>().wantsText = wanted; }

}  // namespace engine::Input
