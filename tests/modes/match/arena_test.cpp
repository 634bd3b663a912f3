// What a match builds and keeps up: floor, boss, camera, food, props, names and the player's boosts.
#include "engine/core/clock.h"
#include "engine/physics/trigger_box.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/saves/gift_modes.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/scenes/cameras.h"
#include "match_fixture.h"
#include "modes/expert_switches.h"
#include "modes/menu_boosts.h"
#include "snake/body/snake_boss_role.h"
#include "support/canned_boards.h"

namespace ravlo {
namespace {

using namespace engine;

class MatchArena : public MatchTest {
protected:
    // The zoom as a multiple of the basic size, so 1 means not zoomed out.
    float Zoom() const { return match->camera->orthographicSize / ConfigCtr::OrthographicSize; }

    // Of the floors that the stage tables name.
    std::string FloorsOnShow() const {
        // Joins the names of all floors that are loaded, active and at ground height. Comparing
        // with a single name therefore also proves that no second floor is showing.
        std::string shown;
        for (int number = 1; number <= 7; ++number) {
            const std::string name = "Arena" + std::to_string(number);
            const auto floor = match->GetPrefabPoolObj("Plane/" + name);
            if (floor.IsDone() && floor.Result()->IsActive() && floor.Result()->Position().y == 0) shown += name;
        }
        return shown;
    }
};

TEST_F(MatchArena, TheNextZoomStepBeginsAtTheStartingZoom) {
    // One level below the next step, so a single portion of experience is enough to cross it.
    saved.SetItem(PlayerInfoMode::InitLevel, 199);
    StartStill();
    EXPECT_FLOAT_EQ(Zoom(), 1.59f);
    EXPECT_EQ(match->Foods[0]->LocalScale(), Vec3(1.5f));

    Player().AddExp();
    test::RunFrames(2);
    // The camera glides to the new zoom: after two frames it has left 1.59, and within another
    // second it reaches 2.8.
    EXPECT_GT(Zoom(), 1.59f);
    test::RunSeconds(1);
    EXPECT_FLOAT_EQ(Zoom(), 2.8f);
    EXPECT_EQ(match->Foods[0]->LocalScale(), Vec3(2));
}

TEST_F(MatchArena, CityZoomAndLightFollowLevelsThatAreJumpedOver) {
    StartStill(SceneName::City);
    // The levels skip the exact thresholds, so the zoom has to follow from the level reached and
    // not from hitting a certain number.
    for (const auto& [level, zoom] : {std::pair(49, 1.0f), {53, 1.59f}, {207, 2.8f}, {431, 3.2f}}) {
        SetLevel(Player(), level);
        test::RunSeconds(1.1);
        EXPECT_FLOAT_EQ(Zoom(), zoom);
        // The sun is there at levels 49 and 53 and gone at 207 and 431.
        EXPECT_EQ(Light::Sun() != nullptr, level < 200);
    }
}

TEST_F(MatchArena, AfterASkinChangeEverythingFollowsTheNewSnake) {
    for (const std::string_view scene : {SceneName::Bounty, SceneName::City}) {
        StartStill(scene);
        SetLevel(Player(), 150);
        test::RunSeconds(1);
        const Handle<Object> old = match->Player;
        const int skin = Player().snakeRole->SkinIndex + 1;
        ShopInfoMode{}.SetItem(ShopInfoMode::SkinIndex, skin);
        Send(UIEventEnum::ChangePlayerSkin);
        test::RunSeconds(1);
        Freeze();

        // The change builds a new player object and destroys the old one, so everything that held
        // on to the old one has to be pointed at the new.
        EXPECT_FALSE(old);
        EXPECT_EQ(Player().snakeRole->SkinIndex, skin);
        // The standings must list the new snake once, neither missing nor added twice.
        EXPECT_EQ(std::ranges::count(match->standings.RoleList, match->Player), 1);
        const auto followers = match->MainCamera->GetAllInTree<CameraCtr>();
        // A second follower left on the camera would pull it towards another target.
        ASSERT_EQ(followers.size(), 1);
        EXPECT_EQ(followers.front()->Target, match->Player);
        EXPECT_GT(std::ranges::count(Rivals(), AISnakeBehavior::LookPlayer, &AISnakeRoleCtr::Behavior), 0);
        // Shows that level changes of the new snake still reach the camera.
        SetLevel(Player(), 200);
        test::RunSeconds(1.1);
        EXPECT_FLOAT_EQ(Zoom(), 2.8f);
    }
}

TEST_F(MatchArena, TheExpertsBackgroundReplacesTheFloorIfTheTableHasThatRow) {
    Open(SceneName::Bimbal);
    const auto& stages = BossStageBimbalData::GetAllData();
    ExpertSwitches::ChangeBgIndex = 1;
    Send(UIEventEnum::ChangePlane);
    // Asked for before the first floor has had a frame to load. Only the floor requested last may
    // be showing in the end.
    ExpertSwitches::ChangeBgIndex = 3;
    Send(UIEventEnum::ChangePlane);
    test::RunFrames(3);
    EXPECT_EQ(FloorsOnShow(), stages[3].MapName);

    // One past the last index, so the table has no such row and the floor of the current stage,
    // row 0, comes back at once.
    ExpertSwitches::ChangeBgIndex = static_cast<int>(stages.size());
    Send(UIEventEnum::ChangePlane);
    EXPECT_EQ(FloorsOnShow(), stages[0].MapName);
}

TEST_F(MatchArena, ASavedStageOutsideTheTableIsItsNearestEnd) {
    const auto& stages = BossStageData::GetAllData();
    // A single entry covers only the first stage. For the last one the boss level comes from the
    // table itself.
    sdk.BossLevels = {77};
    saved.SetItem("Level", -3);
    Open();
    EXPECT_EQ(match->gamingData.BossLevel, 77);
    EXPECT_EQ(FloorsOnShow(), stages.front().MapName);

    saved.SetItem("Level", 5000);
    Open();
    EXPECT_EQ(match->gamingData.BossLevel, stages.back().BossLevel());
    EXPECT_EQ(FloorsOnShow(), stages.back().MapName);
}

TEST_F(MatchArena, TheBossLapsTheArenaInAMinute) {
    Open();
    const Object& boss = Scene::FindComponent<SnakeBossRole>()->Self();
    test::RunSeconds(7);
    // A quarter turn takes 15 seconds, so a lap takes 60. The boss faces along the circle of
    // radius 220, which puts it 90 degrees behind its heading as seen from the centre.
    for (const float yaw : {90.0f, 180.0f, 270.0f, 0.0f, 90.0f}) {
        EXPECT_LT(glm::distance(boss.Forward(), DirectionOfYaw(yaw)), 0.01f);
        EXPECT_LT(glm::distance(boss.Position(), DirectionOfYaw(yaw - 90) * 220.0f), 10);
        test::RunSeconds(15);
    }
}

TEST_F(MatchArena, FoodIsToppedUpInBurstsAndPropsStopAtFive) {
    StartStill();
    // Removes food down to the given count, waits a second for any refill and returns the new
    // count.
    const auto afterEatingDownTo = [&](int count) {
        while (match->Foods.Count() > count) match->Foods.Remove(*match->Foods[0]);
        test::RunSeconds(1);
        return match->Foods.Count();
    };
    // At 800 nothing is added. One fewer starts a refill that runs up to 850, so food comes in
    // bursts and not piece by piece.
    EXPECT_EQ(afterEatingDownTo(800), 800);
    EXPECT_EQ(afterEatingDownTo(799), 850);
    test::RunSeconds(20);
    EXPECT_EQ(match->Props.Count(), 2);
    test::RunSeconds(50);
    EXPECT_EQ(match->Props.Count(), 5);

    // Once the game has stopped, even an empty floor is not refilled.
    Send(UIEventEnum::GameStop);
    EXPECT_EQ(afterEatingDownTo(0), 0);
}

TEST_F(MatchArena, SnakesThatWouldShareANameGetDistinctOnes) {
    test::LoadBoards(std::vector<RankeItemData>(19, {.uid = "u", .score = 1, .userName = "您"}));
    Open();
    // The map is keyed by name, so two snakes with the same name would make it smaller than 49.
    EXPECT_EQ(match->standings.RoleInfoMap.size(), 49);
    for (const AISnakeRoleCtr* rival : Rivals())
        EXPECT_FALSE(match->standings.RoleInfoMap.at(rival->NickName).IsPlayer);
}

TEST_F(MatchArena, GiftAndMenuBoostsAddUpAndTheMagnetWaitsForTheStart) {
    GiftMode{}.AddGiftCount(1);
    MenuBoosts::IsAddLevel = MenuBoosts::IsAddSpeed = true;
    Open();
    Send(UIEventEnum::InitBigGift);
    // Starting level 1 plus the 20 that gift and menu add together.
    EXPECT_EQ(Player().Level, 21);
    EXPECT_FALSE(Player().Magnet);
    Start();
    EXPECT_TRUE(Player().Magnet);
    EXPECT_EQ(Player().snakeRole->OutPropSpeedUp, 1.2f);
    // Levels given before the start must change the size as well.
    EXPECT_EQ(match->Player->LocalScale(), Vec3(Player().snakeRole->Scale()));
}

TEST_F(MatchArena, APlayerWhoStartsBigRunsAsSpreadOutAsItsSize) {
    // A level-up would set the spacing by itself.
    const auto stopEating = [&] { match->Player->Require<TriggerBox>().SetEnabled(false); };
    const auto expectEvenChain = [&] {
        const SnakeRole& body = *Player().snakeRole;
        // Leaves out the last segment. The gap is measured along z and divided by the body's size,
        // so a snake of scale 2 may have gaps between 1.7 and 3.5. A gap at or below zero would
        // mean that segments have swapped places.
        for (int i = 1; i < body.Length() - 1; ++i) {
            const float spacing = body.Bodys[i - 1]->Position().z - body.Bodys[i]->Position().z;
            const float inSizes = spacing / body.Self().LocalScale().z;
            ASSERT_TRUE(inSizes > 0.85f && inSizes < 1.75f) << "segment " << i << ": " << inSizes;
        }
    };
    saved.SetItem(PlayerInfoMode::InitLevel, 300);
    MenuBoosts::IsAddLevel = true;
    Open();
    Start();
    stopEating();
    // A failed ASSERT leaves only the lambda, so the loop checks for failure itself and stops
    // instead of repeating it every frame.
    for (int frame = 0; frame < 30 && !HasFailure(); ++frame) {
        expectEvenChain();
        test::RunFrames();
    }

    Send(UIEventEnum::ChangePlayerSkin);
    // The player is a new object now, so its trigger has to be switched off again.
    stopEating();
    test::RunFrames(20);
    expectEvenChain();
}

TEST_F(MatchArena, ALeaderboardThatArrivesLateStillPutsItsTitleOnThePlayer) {
    Open();
    const Object& title = Player().RoleInfo->Child("box/rankbox").Child(0);
    EXPECT_FALSE(title.IsActive());
    // The title must react to the arrival of the board itself, without the match being opened
    // again.
    test::LoadBoards({{.uid = "me", .score = 1, .isSelf = true}});
    EXPECT_TRUE(title.IsActive());
}

TEST_F(MatchArena, UpgradeEffectsFlyToThePlayerAndVanish) {
    Open();
    const auto upgradeAll = [] {
        for (const auto request : {"UpInitLevel", "UpSpeedLevel", "UpMagnetLevel"}) Send(request);
    };
    upgradeAll();
    test::RunSeconds(1.2);
    // Counted after a first round, so objects that stay once they have been used are not mistaken
    // for leftovers of the second.
    const size_t objects = Object::Count();
    upgradeAll();
    EXPECT_GE(Object::Count(), objects + 3);
    test::RunSeconds(1.2);
    EXPECT_EQ(Object::Count(), objects);
    // Starting at level 1, each of the two rounds adds one.
    EXPECT_EQ(Player().Level, 3);
}

TEST_F(MatchArena, OnlyTheClassicOpeningRollsOldRecordsOver) {
    saved.SetItem(PlayerInfoMode::DayLevelScore, 300);
    saved.SetItem(PlayerInfoMode::DayLevelScoreTime, Clock::Now() - MillisecondsPerDay);
    // The record is a day old, yet opening this mode leaves it alone. Only the opening below
    // resets it.
    Open(SceneName::Bimbal);
    EXPECT_EQ(saved.GetItem(PlayerInfoMode::DayLevelScore), 300);
    Open();
    EXPECT_EQ(saved.GetItem(PlayerInfoMode::DayLevelScore), 0);
}

TEST(ExpertMode, IsOnWhenAVideoSucceedsSoonAfterItOpens) {
    SDKManager& sdk = SDKManager::Instance();
    sdk.LastVideoSuccessTime = 0;
    EXPECT_FALSE(ExpertSwitches::DaRen());
    sdk.LastVideoTime = 10'000;
    // The gap is the success time minus the opening time, and both limits are included: with the
    // opening at 10'000, successes from 9'527 to 17'912 count. A success may even come slightly
    // before the opening.
    for (const auto& [gap, isOn] : {std::pair(-474, false), {-473, true}, {7912, true}, {7913, false}}) {
        sdk.LastVideoSuccessTime = sdk.LastVideoTime + gap;
        EXPECT_EQ(ExpertSwitches::DaRen(), isOn) << gap;
    }
}

}  // namespace
}  // namespace ravlo
