// A component that can be found without a search: while it runs, it is on the roster of its kind.
#pragma once

#include "engine/core/lasting.h"
#include "engine/scene/component.h"

namespace engine {

template <class Member>
class Enrolled : public Component {
public:
    static Roster<Member>& Running() { return Lasting<Roster<Member>>(); }

    void OnEnable() override { Running().Join(static_cast<Member&>(*this), seat); }
    void OnDisable() override { Running().Leave(seat); }

private:
    Seat seat;
};

}  // namespace engine
