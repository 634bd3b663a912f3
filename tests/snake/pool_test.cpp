/*
 * Checks that pooled objects are loaded once and shared, that a failed load stops cleanly, and
 * that ItemList survives removal in any order. Requests are coroutines which wait until frames
 * have run and then carry on with the same object.
 */
#include "snake/test_arena.h"
#include "support/log_watch.h"

namespace test {
namespace {

using Pool = ArenaTest;

// Runs on after the call returns, so the arena and the list of answers must outlive it.
Task<> Ask(Arena& arena, int who, Vec3 position, std::vector<std::pair<int, Handle<Object>>>* answers) {
    const Handle<Object> answer = co_await arena.GetPrefabPoolObj("Crown", position);
    answers->emplace_back(who, answer);
}

TEST_F(Pool, LoadsOnceAndAnswersInOrderWithTheFirstPose) {
    std::vector<std::pair<int, Handle<Object>>> answers;
    Ask(arena, 1, {1, 2, 3}, &answers);
    Ask(arena, 2, {4, 5, 6}, &answers);
    EXPECT_TRUE(answers.empty());
    RunFrames(2);
    // The object is loaded by now, so this request is answered without another frame.
    Ask(arena, 3, {7, 8, 9}, &answers);

    const Handle<Object> crown = answers.at(0).second;
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(1, crown), std::pair(2, crown), std::pair(3, crown)));
    // The later requests get the same crown but do not move it.
    EXPECT_EQ(crown->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(CountShown("Crown"), 1);
}

// Skin 999 has no templates. Asking again gives an empty handle and no second message.
TEST_F(Pool, AFailedLoadIsLoggedOnceAndYieldsNothingFromThenOn) {
    LogWatch log;
    auto& snake = AddSnake({.moves = false});
    Object& head = Object::Create("head");
    auto& role = head.Add<SnakeRole>();
    role.LoadComplete.Subscribe(snake, [] { ADD_FAILURE() << "a snake without templates was built"; });
    role.Init({4, 999, 1, true});
    RunFrames(10);
    EXPECT_FALSE(arena.GetPrefabPoolObj(BodyTemplate(999)).Result());
    EXPECT_EQ(log.Count("DragonBody999"), 1);
    EXPECT_EQ(log.Count("DragonTail999") + log.Count("SnakeFood999"), 0) << "the building stops at the first failure";
    role.AddLength(1);
    EXPECT_EQ(role.Length(), 0);
}

TEST(ItemList, KeepsTheOthersWhicheverIsTakenOut) {
    Object &a = Object::Create("a"), &b = Object::Create("b"), &c = Object::Create("c"), &d = Object::Create("d");
    ItemList list;
    // Whether a repeated Add is kept or ignored, two removals must leave no a behind.
    for (Object* item : {&a, &b, &c, &d, &a}) list.Add(*item);
    for (Object* item : {&a, &a, &c}) list.Remove(*item);
    EXPECT_THAT(std::vector(list.begin(), list.end()), testing::UnorderedElementsAre(Handle(b), Handle(d)));
    list.Remove(d);
    list.Remove(b);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace test
