// Changes over game time. A tween plays from the moment it is made, stands still while the time scale is 0, and ends
// with its owner. A Tween value only refers to one: it may be dropped, and does nothing once the tween is over.
//
//     Tween::Scale(box, Vec3(1), 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Close(); });
//     Sequence(this).Append(Tween::Move(coin, away, 0.4f)).AppendWait(0.1f).Append(Tween::Move(coin, home, 0.4f));
#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/task.h"
#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace engine {

namespace detail {
class Playback;
}

enum class Loop {
    Restart,
    // There and back again by turns. Not for sequences.
    Bounce,
};

class Tween {
public:
    using Action = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;

    // Calls `apply` every frame with the eased share of the way, from 0 to 1.
    static Tween Progress(Owner owner, float seconds, std::function<void(float)> apply);
    static Tween Number(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);

    // Takes a value from what `get` answers when the tween begins to `goal`.
    template <class Value>
    static Tween To(Owner owner, auto get, auto set, Value goal, float seconds) {
        return Progress(owner, seconds, [=, from = std::optional<Value>()](float share) mutable {
            if (!from) from = get();
            set(Mix(*from, goal, share));
        });
    }

    // These belong to the object that they change.
    static Tween Move(Object& object, Vec3 goal, float seconds);
    static Tween MoveLocal(Object& object, Vec3 goal, float seconds);
    static Tween Scale(Object& object, Vec3 goal, float seconds);
    // Adds `angles` to the local angles, so a turn may be full circles.
    static Tween RotateBy(Object& object, Vec3 angles, float seconds);

    // A timer.
    static Tween After(Owner owner, float seconds, Action action);
    // A timer to await. If the owner ends first, so does the task that waits.
    static Task<> Wait(Owner owner, float seconds);

    // Out-quadratic unless set. On a sequence it bends the time of the whole, and is linear unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // How often it plays in all. Only a tween that is not part of a sequence loops.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    // After the last loop; not when it is killed.
    Tween OnComplete(Action action) const;

    Tween Pause() const;
    Tween Play() const;
    // Ends it where it is.
    void Kill() const;
    // Neither complete nor killed; it may be paused.
    bool IsAlive() const;

    static void KillAllOf(Owner owner);

    // The frame's step.
    static void AdvanceAll();
    static size_t Count();

protected:
    explicit Tween(std::unique_ptr<detail::Playback> started);

    Handle<detail::Playback> playback;

    friend class Sequence;
};

// Tweens one after another. When it loops, each part starts again from the value that it first started from.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    // The tween stops playing by itself and becomes the next part.
    Sequence Append(Tween part) const;
    // The same, but it plays alongside the part before it.
    Sequence Join(Tween part) const;
    Sequence AppendWait(float seconds) const;
    Sequence AppendCall(Action action) const;

private:
    Sequence Add(Tween part, bool alongside) const;
};

}  // namespace engine
