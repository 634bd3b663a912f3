// One of the showdown's two dragons: a head whose children are its level label and a rigid row of pieces.
#pragma once

#include <algorithm>

#include "framework/tables/config_ctr.h"
#include "snake/body/chain.h"
#include "snake/pooled_scene.h"

namespace ravlo {

struct Duelist {
    static constexpr int LevelAddLength = 1;
    static constexpr float LevelAddScale = 0.008f;
    static constexpr float bodyDistance = 0.8f;
    static constexpr int MaxBodyCount = 100;
    static constexpr float MaxScaleNum = 5;
    static constexpr int PiecesPerLength = 3;

    static float GetScale(int level) {
        return std::clamp(1 + LevelAddScale * (static_cast<float>(level) - 1), 1.0f, MaxScaleNum);
    }
    static int GetLength(int level) { return std::clamp(level * LevelAddLength, 0, MaxBodyCount); }
    static float GetBodyDistance(int level) { return bodyDistance * GetScale(level); }
    // How far from the centre the player starts.
    static float GetDistance(int level) {
        constexpr std::array BandTops{50, 200};
        return ConfigCtr::BossDistance.at(std::ranges::lower_bound(BandTops, level) - BandTops.begin());
    }

    // How it is built.
    struct Look {
        int skin = 0;
        std::string_view label;
        int tier = 0;
        engine::Vec3 position{0};
        float yaw = 0;
        float scale = 1;
    };

    // Both fail if a template cannot be loaded. They end with the scene, which must therefore hold the dragon.
    static engine::Task<> LoadHead(PooledScene& scene, Duelist& dragon, Look look);
    static engine::Task<> LoadChain(PooledScene& scene, Duelist& dragon, Look look);

    // Leaves its pieces lying where they are, and does away with its head and label.
    void FallApart();

    int level = 1;
    // The skin whose splash it leaves when it is eaten.
    int skinIndex = 0;
    engine::Handle<engine::Object> head;
    engine::Handle<engine::Object> roleInfo;
    // The size of its head.
    engine::Vec3 bound{0};
    // Once it has fallen apart, what is left to eat.
    Chain pieces;
};

}  // namespace ravlo
