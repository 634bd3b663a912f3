/*
 * Checks how a snake's body follows its head: the head's past positions are kept in a
 * PositionHistory, and each segment takes its place from a sample a fixed number of entries behind
 * the one in front. Most tests build a bare SnakeRole, start its Move state and steer it with
 * MoveRotaDown, so no controller interferes. Others cover the history itself, the arena's edge,
 * which needs a controller, and the boss, whose head is moved from outside.
 */
#include <deque>

#include "engine/physics/trigger_box.h"
#include "snake/body/snake_boss_role.h"
#include "snake/test_arena.h"

namespace test {
namespace {

class Movement : public ArenaTest {
protected:
    // A body with no controller to steer it or change its speed.
    SnakeRole& AddBody(const ParamList& param) {
        // The head is copied to the origin, which lets the tests below state positions without an
        // offset.
        auto& role = Pooled(HeadTemplate(304)).Copy({Vec3(0)}).Add<SnakeRole>();
        role.Init(param);
        return role;
    }

    // Init leaves the role standing, so a test can inspect the built chain before it moves.
    static void Start(SnakeRole& role) { role.StateController->ChangeState(SnakeStateEnum::Move); }
};

// A deque serves as the model: index 0 is the newest position, and a history longer than the limit
// is cut to 15 below it. The limit rises by one for every four pushes, so the history keeps
// overtaking it and is trimmed repeatedly while it also grows.
TEST(PositionHistory, ReadsLikeAListThroughGrowthAndTrimming) {
    PositionHistory history;
    std::deque<Vec3> list;
    for (int i = 0; i < 2000; ++i) {
        history.PushFront(Vec3(i));
        list.emplace_front(i);
        const int limit = 40 + i / 4;
        history.Trim(limit, limit - 15);
        if (std::ssize(list) > limit) list.resize(limit - 15);
        ASSERT_EQ(history.Count(), std::ssize(list));
        for (int age = 0; age < history.Count(); ++age) ASSERT_EQ(history[age], list[age]);
        // Reading past the end yields the oldest position, so a segment whose sample does not
        // exist yet still gets a place.
        ASSERT_EQ(history[history.Count() + 5], list.back());
    }
}

// Level 12 turns 4 segments into 4 + 12 / 5 = 6 and gives the scale 1 + 12 * 0.008 = 1.096, which
// the false flag keeps from being shown or from widening the spacing. A fifth parameter sets the
// length outright, so level 100 keeps 4. In the third row length and scale stop at 50 and 6.
TEST_F(Movement, InitBuildsTheChainForTheStartingLevel) {
    const struct {
        ParamList param;
        int length;
        float scale, shownScale, spacing;
    } cases[]{
        {{4, 304, 12, false}, 6, 1.096f, 1, 1.3f},
        {{4, 304, 100, true, 4}, 4, 1.8f, 1.8f, 1.3f * 1.8f},
        {{60, 304, 700, true}, 50, 6, 6, 1.3f * 6},
        {{1, 304, 0, true}, 1, 1, 1, 1.3f},
    };
    for (const auto& each : cases) {
        const SnakeRole& role = AddBody(each.param);
        ASSERT_EQ(role.Length(), each.length);
        EXPECT_TRUE(IsWhole(role));
        EXPECT_FLOAT_EQ(role.Scale(), each.scale);
        EXPECT_FLOAT_EQ(role.Self().LocalScale().x, each.shownScale);
        EXPECT_FLOAT_EQ(role.Last().LocalScale().x, each.shownScale);
        EXPECT_THAT(role.Last().Position(), IsAt(Vec3(0, 0, -each.spacing * each.length)));
    }
}

TEST_F(Movement, ARespawnedGiantRunsAsSpreadOutAsItsSize) {
    SnakeRole& role = AddBody({4, 304, 500, true, 4});
    Start(role);
    RunSeconds(2);
    const float spacing = glm::distance(role.Bodys[0]->Position(), role.Bodys[1]->Position());
    // The running distance must grow with the body: at level 500 the scale is 5, so neighbours
    // should be about 5.8 apart.
    EXPECT_NEAR(spacing / role.Scale(), 1.16f, 0.1f);
}

TEST_F(Movement, TheHeadStepsThenTurnsAndTheChainFollowsItsPathWithoutJumping) {
    SnakeRole& role = AddBody({6, 304, 0, true});
    EXPECT_EQ(role.BodyGap, 7);
    // With a gap of 7, segment i starts on sample 3 + 7 * i, so the history laid down by Init
    // already matches the chain and the first step causes no jump.
    for (int i = 0; i < 6; ++i) EXPECT_THAT(role.PositionList[3 + 7 * i], IsAt(role.Bodys[i]->Position()));
    Start(role);
    // The height is ignored; 3 and 4 form a triangle with hypotenuse 5, which gives the heading
    // (0.6, 0, 0.8).
    role.MoveRotaDown({3, 5, 4});
    RunFrames();
    // The step of 0.16 still goes along the old heading and the turn comes after it, so (0, 0,
    // 0.16) is the corner the chain must pass through.
    EXPECT_THAT(role.Self().Position(), IsAt(Vec3(0, 0, 0.16f)));
    EXPECT_THAT(role.Self().Forward(), IsAt(Vec3(0.6f, 0, 0.8f)));

    for (int frame = 0; frame < 200; ++frame) {
        const Vec3 before = role.Bodys[4]->Position();
        RunFrames();
        ASSERT_LT(glm::distance(before, role.Bodys[4]->Position()), 2 * role.Speed());
        // Six segments need six gaps of samples and one more is allowed, 49 in total; without
        // trimming, the list would grow each frame.
        ASSERT_LE(role.PositionList.Count(), 7 * 7);
    }
    for (const Handle<Object> segment : role.Bodys) {
        // The whole chain is past the corner by now, so each segment lies on the straight line
        // leading out of it.
        EXPECT_THAT(Normalized(segment->Position() - Vec3(0, 0, 0.16f)), IsAt(Vec3(0.6f, 0, 0.8f)));
        EXPECT_THAT(segment->Forward(), IsAt(Vec3(0.6f, 0, 0.8f)));
    }
}

TEST_F(Movement, AtTopSpeedSegmentsStillFaceTheWayTheyGo) {
    SnakeRole& role = AddBody({8, 304, 700, true, 8});
    // Far more than the limit lets through: the speed is held at 1 for each step.
    role.SpeedUp = 9;
    EXPECT_EQ(role.Speed(), 1);
    Start(role);
    role.MoveRotaDown({-3, 0, 4});
    RunFrames(200);
    for (const Handle<Object> segment : role.Bodys) EXPECT_THAT(segment->Forward(), IsAt(Vec3(-0.6f, 0, 0.8f)));
}

// A reversal is the hardest case, since the chain folds back along itself and neighbours come
// close together. The levels vary size and length, and with them the gap.
TEST_F(Movement, ThroughAUTurnEverySegmentFacesTheOneInFront) {
    for (const int level : {1, 50, 200, 450}) {
        SnakeRole& role = AddBody({4, 304, level, true});
        Start(role);
        role.MoveRotaDown(Axis::Right);
        RunSeconds(1.5);
        role.MoveRotaDown(-Axis::Right);
        // Until the fold has run out through the tail.
        for (int frame = 0; frame < (role.Length() + 2) * role.BodyGap; ++frame) {
            RunFrames();
            const Object* front = &role.Self();
            for (const Handle<Object> segment : role.Bodys) {
                const Vec3 ahead = Normalized(front->Position() - segment->Position());
                // A dot product of 0.999 allows about 2.6 degrees between a segment's heading and
                // the direction to the one in front.
                ASSERT_GT(glm::dot(segment->Forward(), ahead), 0.999f)
                    << "level " << level << ", frame " << frame << ", segment " << segment->Require<SnakeBody>().Index;
                front = segment.Get();
            }
        }
    }
}

// With no or one segment, trimming by length could empty the history, so at least one sample has
// to remain.
TEST_F(Movement, ShortChainsKeepAHistoryAndNoSpeedBreaksTheGap) {
    for (const int length : {0, 1}) {
        SnakeRole& role = AddBody({length, 304, 0, true});
        Start(role);
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            ASSERT_GE(role.PositionList.Count(), 1);
        }
        // The gap depends on the speed, and these values would make a plain division infinite,
        // negative or enormous; it must stay between 1 and 1000.
        for (const float speed : {0.0f, -1.0f, 1e-12f}) {
            role.speed = speed;
            role.ResetBodyGap();
            EXPECT_THAT(role.BodyGap, testing::AllOf(testing::Ge(1), testing::Le(1000)));
            RunFrames();
        }
    }
}

// The number of samples is compared as well as the positions: recording while standing still would
// pile up equal samples and pull the chain together at the next start.
TEST_F(Movement, ASnakeStandsStillWhenIdleAndWhileTimeIsHeld) {
    SnakeRole& role = AddBody({4, 304, 0, true});
    Start(role);
    RunFrames(10);
    const auto state = [&] {
        return std::tuple(role.Self().Position(), role.Last().Position(), role.PositionList.Count());
    };
    const auto before = state();
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(state(), before);
    Time::SetScale(1);
    role.StateController->ChangeState(SnakeStateEnum::Idle);
    RunFrames(10);
    EXPECT_EQ(state(), before);
}

TEST_F(Movement, TheEdgeTurnsAMovingSnakeRoundAndOnlyHoldsAStillOne) {
    Pooled("Fx/Collision");
    auto& snake = AddSnake<PlayerSnakeRoleCtr>({.at = {250, 0, 0}, .yaw = 90, .moves = false});
    RunFrames(5);
    snake.snakeRole->StateController->ChangeState(SnakeStateEnum::Move);
    // With time held, the snake is put back on the edge at 200 but neither turns nor shows the
    // collision effect, although it is in the Move state.
    Time::SetScale(0);
    RunFrames(4);
    EXPECT_THAT(snake.Self().Position(), IsAt(Vec3(200, 0, 0)));
    EXPECT_THAT(snake.Self().Forward(), IsAt(Axis::Right));
    EXPECT_EQ(CountShown("Collision"), 0);

    Time::SetScale(1);
    RunFrames(3);
    EXPECT_NEAR(YawOf(snake.Self().Forward()), -90, 10);
    EXPECT_EQ(CountShown("Collision"), 1);
    // Steering straight back into the wall must not replace the heading away from it until the
    // lock, Rigidity, ends about a second later.
    snake.MoveRotaDown(Axis::Right);
    EXPECT_LT(snake.snakeRole->MovePos.x, 0) << "steering is locked after a bounce";
    RunSeconds(1.1);
    EXPECT_FALSE(snake.Rigidity);
    EXPECT_EQ(CountShown("Collision"), 0);
}

TEST_F(Movement, TheBossChainTrailsItsHeadAndCannotBeTouched) {
    Object& head = Pooled(HeadTemplate(304)).Copy({Vec3(0)});
    head.SetLocalScale(12);
    auto& boss = head.Add<SnakeBossRole>();
    boss.InitBody(Pooled(BodyTemplate(304)), Pooled(TailTemplate(304)), 20, 15);
    boss.Init({});
    // The boss uses a gap of 5 without an offset, so segment 3 sits on sample 3 * 5 = 15.
    EXPECT_THAT(boss.PositionList[15], IsAt(boss.Bodys[3]->Position()));
    for (int frame = 0; frame < 400; ++frame) {
        head.SetPosition(head.Position() + Axis::Right);
        RunFrames();
        // Twenty segments and one spare, at five samples each, make 105.
        ASSERT_LE(boss.PositionList.Count(), 105);
    }
    // Five fixed steps are six frames.
    EXPECT_NEAR(boss.Bodys[3]->Position().x - boss.Bodys[4]->Position().x, 6, 0.1f);
    EXPECT_THAT(boss.Bodys[4]->Forward(), IsAt(Axis::Right));
    EXPECT_EQ(boss.Bodys[4]->LocalScale(), Vec3(12));
    EXPECT_FALSE(boss.Bodys[4]->Get<TriggerBox>());
}

}  // namespace
}  // namespace test
