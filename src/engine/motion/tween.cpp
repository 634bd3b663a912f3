/*
 * Makes tweens and steps them once a frame. Each one is a Playback that the Tween constructor
 * files in a shared list, which owns it; a Tween value holds just a handle, through which the
 * setters reach it. AdvanceAll moves the listed playbacks on and drops those that are over, while
 * Sequence::Add moves one out of the list and into another Playback.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/core/time.h"
#include "engine/motion/playback.h"

namespace engine {
namespace {

using detail::Playback;

// In the order of their making. A tween that a sequence has taken over leaves an empty place.
struct Playing : std::vector<std::unique_ptr<Playback>> {};

// A tween that a sequence has taken over is still reached, because its Playback changes owner but
// not address.
template <class Change>
void IfAlive(Handle<Playback> playback, Change change) {
    if (playback) change(*playback);
}

// The object may be captured by reference because it also owns the tween, and a playback whose
// owner has ended is not advanced.
Tween TweenProperty(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 goal, float seconds) {
    return Tween::To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vec3 value) { (object.*set)(value); }, goal,
        seconds);
}

}  // namespace

Tween::Tween(std::unique_ptr<Playback> started) : playback(started.get()) {
    Lasting<Playing>().push_back(std::move(started));
}

Tween Tween::Progress(Owner owner, float seconds, std::function<void(float)> apply) {
    return Tween(std::make_unique<Playback>(owner, seconds, std::move(apply)));
}

Tween Tween::Number(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Progress(owner, seconds, [from, to, apply = std::move(apply)](float share) { apply(Mix(from, to, share)); });
}

Tween Tween::Move(Object& object, Vec3 goal, float seconds) {
    return TweenProperty(object, &Object::Position, &Object::SetPosition, goal, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 goal, float seconds) {
    return TweenProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, goal, seconds);
}

Tween Tween::Scale(Object& object, Vec3 goal, float seconds) {
    return TweenProperty(object, &Object::LocalScale, &Object::SetLocalScale, goal, seconds);
}

Tween Tween::RotateBy(Object& object, Vec3 angles, float seconds) {
    // The starting angles are read at the first step, not when the tween is made, so a delay or
    // earlier parts of a sequence count. They are then kept, and each loop turns from the same
    // angles.
    return Progress(object, seconds, [&object, angles, from = std::optional<Vec3>()](float share) mutable {
        if (!from) from = object.LocalAngles();
        object.SetLocalAngles(*from + angles * share);
    });
}

Tween Tween::After(Owner owner, float seconds, Action action) {
    return Progress(owner, seconds, nullptr).OnComplete(std::move(action));
}

Task<> Tween::Wait(Owner owner, float seconds) {
    const Promise<> over;
    After(owner, seconds, [over] { over.Resolve(); });
    co_await over.GetTask();
}

Tween Tween::SetEase(Ease ease) const {
    IfAlive(playback, [&](Playback& it) { it.ease = ease; });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    IfAlive(playback, [&](Playback& it) { it.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    IfAlive(playback, [&](Playback& it) {
        it.loops = count;
        it.loop = loop;
    });
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    IfAlive(playback, [&](Playback& it) { it.onComplete = std::move(action); });
    return *this;
}

Tween Tween::Pause() const {
    IfAlive(playback, [](Playback& it) { it.paused = true; });
    return *this;
}

Tween Tween::Play() const {
    IfAlive(playback, [](Playback& it) { it.paused = false; });
    return *this;
}

void Tween::Kill() const {
    IfAlive(playback, [](Playback& it) { it.Kill(); });
}

bool Tween::IsAlive() const { return playback && playback->IsAlive(); }

// Only marks the tweens as over and leaves the list's length alone, so an action may call this
// while AdvanceAll is walking the list by index.
void Tween::KillAllOf(Owner owner) {
    for (const auto& each : Lasting<Playing>()) {
        if (each && each->owner == owner) each->Kill();
    }
}

void Tween::AdvanceAll() {
    auto& playing = Lasting<Playing>();
    // Those that are made meanwhile begin in the next frame.
    for (size_t i = 0, count = playing.size(); i < count && Time::Delta() > 0; ++i) {
        // Fetched by index each time, since an action that makes a tween may move the list's
        // storage; the Playback itself stays where it is.
        Playback* each = playing[i].get();
        if (!each || each->paused || !each->IsAlive()) continue;
        try {
            each->Advance(Time::Delta());
        } catch (...) {
            // A tween that throws is ended alone, and the rest still get their step.
            LogFailure(each->owner.Describe(), std::current_exception());
            each->Kill();
        }
    }
    // Waits until the walk is over, as erasing shifts the indexes. It also runs at time scale 0,
    // so killed tweens and empty places go even then.
    std::erase_if(playing, [](const auto& each) { return !each || !each->IsAlive(); });
}

size_t Tween::Count() { return Lasting<Playing>().size(); }

// Starts with no length and grows as parts are added. The default ease would bend the time of all
// the parts, hence linear.
Sequence::Sequence(Owner owner) : Tween(std::make_unique<Playback>(owner, 0, nullptr)) { SetEase(Ease::Linear); }

Sequence Sequence::Append(Tween part) const { return Add(part, false); }

Sequence Sequence::Join(Tween part) const { return Add(part, true); }

// The sequence's own playback owns the timer, so the wait ends with the sequence.
Sequence Sequence::AppendWait(float seconds) const { return Append(After(playback, seconds, nullptr)); }

Sequence Sequence::AppendCall(Action action) const { return Append(After(playback, 0, std::move(action))); }

// Parts of 0.4, 0.1 and 0.4 s appended in turn start at 0, 0.4 and 0.5 s; one joined after them
// starts at 0.5 s as well, before any delay of its own.
Sequence Sequence::Add(Tween part, bool alongside) const {
    auto& playing = Lasting<Playing>();
    // Searches from the back, where newly made tweens are. A tween that is over and gone, or
    // already part of a sequence, is not found, and the sequence stays as it was.
    const auto place = std::find_if(playing.rbegin(), playing.rend(),
                                    [&](const auto& each) { return each && each.get() == part.playback.Get(); });
    if (playback && place != playing.rend()) playback->Add(std::move(*place), alongside);
    return *this;
}

}  // namespace engine
