/*
 * Builds the boss from the three templates of its skin and sends it round a closed path without
 * end. The head is moved by a looping tween rather than by a controller, and is not entered in the
 * standings. InitBoss sets the head on the first corner, facing the second, before Circle takes
 * over, because the lap assumes that start.
 */
#include "modes/match/roaming_boss.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "framework/tables/config_ctr.h"
#include "snake/body/snake_boss_role.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float BossScale = 12;
constexpr int Segments = 50;
constexpr float SegmentSpacing = 15;
constexpr float SecondsPerSide = 15;
constexpr const GroundSquare& Path = ConfigCtr::MapBossBound;

// Numbers past the end wrap round, so on a path of four corners number 4 is corner 0 again, which
// closes the lap.
Vec3 Corner(size_t number) { return Path[number % Path.size()]; }
Vec3 SideFrom(size_t corner) { return Normalized(Corner(corner + 1) - Corner(corner)); }

// Under way, each segment is where the one in front was a few fixed steps ago.
float TrailingSpacing(const SnakeBossRole& boss) {
    // The first side stands for the others, so this holds for a path with equal sides. For a side
    // of 150 the speed is 10 a second; with a step of 0.02 s and a BodyGap of 5, segments trail 1
    // apart.
    const float speed = glm::distance(Corner(0), Corner(1)) / SecondsPerSide;
    return speed * Time::FixedDelta * static_cast<float>(boss.BodyGap);
}

void Circle(Object& head) {
    const Sequence lap(head);
    // Starts at 1 because the head already stands on corner 0. The last move ends on corner 0, so
    // the next loop begins without a jump.
    for (size_t next = 1; next <= Path.size(); ++next) {
        lap.Append(Tween::Move(head, Corner(next), SecondsPerSide).SetEase(Ease::Linear));
        // The turn is made on arrival, towards the side that comes next.
        lap.AppendCall([&head, next] { head.Face(SideFrom(next)); });
    }
    lap.SetLoops(Tween::Forever);
}

}  // namespace

Task<> InitBoss(GamingBaseManager& match, int skin) {
    const Handle<Object> pattern = co_await match.GetPrefabPoolObj(HeadTemplate(skin));
    const Handle<Object> body = co_await match.GetPrefabPoolObj(BodyTemplate(skin));
    const Handle<Object> tail = co_await match.GetPrefabPoolObj(TailTemplate(skin));

    Object& head = pattern->Copy({.position = Corner(0), .rotation = YawRotation(SideFrom(0))});
    head.SetName(HeadTemplate(skin));
    head.SetLocalScale(BossScale);
    SnakeBossRole& boss = head.Add<SnakeBossRole>();
    boss.InitBody(*body, *tail, Segments, SegmentSpacing);
    boss.Init({});
    ThinOut(boss.Bodys, TrailingSpacing(boss), BossScale);
    Circle(head);
}

}  // namespace ravlo
