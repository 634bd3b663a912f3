// The bare arithmetic of moving a full arena's chains, on flat arrays: history, follow step and yaw. There are no
// objects, contacts or rules, so no real frame can be cheaper.
#pragma once

#include <array>

#include "framework/tables/config_ctr.h"

namespace ravlo::bench {

class FlatChains {
public:
    void Advance() {
        ++newest;
        float turn = 0;
        for (Chain& chain : chains) Advance(chain, turn += TurnStep);
    }

private:
    static constexpr int Segments = ConfigCtr::MaxBodyCount;
    static constexpr unsigned Gap = 8;
    static constexpr unsigned HistorySize = 512;
    static constexpr float Speed = 0.6f;
    static constexpr float TurnStep = 0.02f;

    struct Chain {
        engine::Vec3 head{0};
        float headYaw = 0;
        std::array<engine::Vec3, HistorySize> history{};
        std::array<engine::Vec3, Segments> places{};
        std::array<float, Segments> yaws{};
    };

    void Advance(Chain& chain, float turn) const {
        chain.history[newest % HistorySize] = chain.head;
        chain.headYaw += turn;
        chain.head += engine::DirectionOfYaw(chain.headYaw) * Speed;
        for (unsigned i = 0; i < Segments; ++i) {
            const engine::Vec3 way = chain.history[(newest - Gap / 2 - Gap * i) % HistorySize] - chain.places[i];
            chain.places[i] += way * Speed;
            chain.yaws[i] = engine::YawOf(way);
        }
    }

    std::array<Chain, 1 + ConfigCtr::AICount> chains;
    unsigned newest = 0;
};

}  // namespace ravlo::bench
