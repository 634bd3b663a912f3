// The arena's tuning. Lengths are world units, durations seconds, speeds distance per frame.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "framework/util/singleton.h"

namespace ravlo {

// The corners of a square on the ground, clockwise from far left: [3] is the minimum and [1] the maximum.
using GroundSquare = std::array<engine::Vec3, 4>;

constexpr GroundSquare SquareAroundOrigin(float reach) {
    return {{{-reach, 0, reach}, {reach, 0, reach}, {reach, 0, -reach}, {-reach, 0, -reach}}};
}

// One value for each band of levels.
using LevelBands = std::array<int, 8>;

// What every mode has in common.
struct ArenaTuning {
    // The match
    static constexpr int GameTime = 80;
    static constexpr int AICount = 48;
    static constexpr GroundSquare MapBound = SquareAroundOrigin(200);
    static constexpr GroundSquare MapBossBound = SquareAroundOrigin(220);

    // Food and props
    static constexpr int FoodMinCount = 800;
    static constexpr int FoodMaxCount = 850;
    static constexpr int FoodInitCount = 10;
    static constexpr int BodyCreateFood = 1;
    static constexpr GroundSquare MapFoodBound = SquareAroundOrigin(200);
    static constexpr GroundSquare MapInitFoodBound = SquareAroundOrigin(10);
    static constexpr std::array FoodsScale{1.0f, 1.5f, 2.0f, 2.5f};  // from levels 1, 50, 200, 400
    static constexpr int MaxProp = 5;
    static constexpr int CratePropTime = 10;

    // Growth
    static constexpr int LevelExp = 1;
    static constexpr int AddLengthExp = 5;  // levels between two length steps
    static constexpr int LevelAddLength = 1;
    static constexpr float LevelAddScale = 0.008f;
    static constexpr float MaxScaleNum = 5.0f;
    static constexpr int InitBodyLength = 4;
    static constexpr int InitAIBodyLength = 4;
    static constexpr int MaxBodyCount = 50;
    static constexpr float bodyDistance = 1.3f;
    static constexpr int BodyGap = 10;  // entries of the head's history between two segments

    // Speed
    static constexpr float playerspeed = 0.16f;
    static constexpr float maxspeed = 1.0f;
    static constexpr float LevelUpAddSpeed1 = 0.0015f;  // per upgrade up to 50
    static constexpr float LevelUpAddSpeed2 = 0.001f;   // per upgrade up to 200
    static constexpr float LevelUpAddSpeed3 = 1e-8f;    // quadratic beyond
    static constexpr float LevelUpScaleParam = 0.85f;   // share of the added scale that also adds speed
    static constexpr float AISubLevelUpAddSpeed = 0.02f;

    // Timed states
    static constexpr float PropSpeedUp = 1.2f;
    static constexpr float PropSpeedUpTime = 2.0f;
    static constexpr float OutPropSpeedUp = 1.2f;
    static constexpr float ReviveSpeedUp = 1.5f;
    static constexpr float Invincible = 3.0f;
    static constexpr float ShieldInvincible = 1.5f;
    static constexpr float Rigidity = 0.16f;
    static constexpr float MagnetInitTime = 0.5f;
    static constexpr float MagnetTimeParam1 = 0.2f;
    static constexpr float MagnetTimeParam2 = 0.1f;
    static constexpr float MagnetRange = 10.0f;  // times the snake's scale
    static constexpr float OutMagnetTime = 10.0f;

    // Computer snakes
    static constexpr float AIMinRange = 50.0f;
    static constexpr float AIMaxRange = 130.0f;
    static constexpr float AILookPlayerRange = 30.0f;
    static constexpr int AILookPlayerTime = 5;
    static constexpr int AILookPlayerLevel = 400;
    static constexpr float AIChasingPlayerRange = 20000.0f;  // squared
    static constexpr int AIChasingPlayerTime = 5;
    static constexpr int AIChasingPlayerLevel = 3500;
    static constexpr float AIReviveMinLength = 10.0f;
    static constexpr float AIReviveMaxLength = 200.0f;
    static constexpr int AIAutoLevel = 50;
    static constexpr int AIAutoLevelInterval = 10;

    // The match camera
    static constexpr float OrthographicSize = 19.5f;
    static constexpr std::array OrthographicScale{1.59f, 2.8f, 4.6f};  // from levels 50, 200, 400
    static constexpr engine::Vec3 CameraPos{0, 156.9f, -171.4f};
    static constexpr engine::Vec3 CameraRota{42.451f, 0, 0};

    // The showdown
    static constexpr engine::Vec3 BossCameraPos{19.5f, 56.04f, -202.8f};
    static constexpr engine::Vec3 BossCameraRota{36.516f, -14.914f, -0.337f};
    static constexpr std::array BossDistance{150.0f, 150.0f, 150.0f};  // up to level 50, up to 200, above
    static constexpr engine::Vec3 BossPos{0, 0, 26.7f};
    static constexpr float BossScale = 7.0f;
};

// The classic and themed arenas, and whatever belongs to no single mode.
struct ConfigCtr : ArenaTuning, Singleton<ConfigCtr> {
    static constexpr int FoodExp = 1;
    static constexpr LevelBands BodyFoodExp{};
    static constexpr LevelBands InitLevelBodyFoodExp{3, 3, 3, 3, 3, 3, 3, 3};

    static constexpr int AILevelTime = 1;
    static constexpr int AILookPlayerCount = 8;
    static constexpr float FOV = 12.0f;
    static constexpr std::array FOVScale{1.25f, 1.9f, 2.9f};

    static constexpr int CityAICount = 11;
    static constexpr int CityReSpawnTime = 23;
    static constexpr std::array CityOrthographicScale{1.59f, 2.8f, 3.2f};

    static constexpr std::int64_t LeagueTime = 1698613200016;  // the time stamp at which the first season began
    static constexpr int EndlessRankType = 9;
    static constexpr int DayRankType = 11;
    static constexpr int KillRankType = 12;
    static constexpr int GlobalRankType = 13;
    static constexpr int BountyRankType = 14;
    static constexpr int CityRankType = 15;

    static constexpr int GiftGetMaxCount = 2;
    static constexpr std::string_view ShareTitle = "和我一起玩蛇吧！";
    static constexpr std::string_view ShareImageUrl = "https://images.ravlo.example/share/dragon-dance.png";
    static constexpr std::string_view ShareImageUrlId = "ravlo-share-dragon-dance";

    static constexpr bool Debug = false;
    static constexpr bool NoVideoWeb = false;
};

// An arena whose food is worth more.
struct RichArenaTuning : ArenaTuning {
    static constexpr int FoodExp = 4;
    static constexpr LevelBands BodyFoodExp{4, 5, 6, 7, 8, 9, 10, 11};
};

struct CityConfigCtr : RichArenaTuning, Singleton<CityConfigCtr> {
    static constexpr int GetLevelScoreScale(int level) { return level; }
};

struct BountyConfigCtr : RichArenaTuning, Singleton<BountyConfigCtr> {
    static constexpr float LevelScoreScale = 3.5f;

    // The bounty on a snake of that level.
    static constexpr int GetLevelScoreScale(int level) {
        return static_cast<int>(static_cast<float>(level) * LevelScoreScale);
    }
};

}  // namespace ravlo
