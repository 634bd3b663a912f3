/*
 * Keeps the ranking in two forms: RoleList holds the heads in play, and RoleInfoMap a line for
 * each name, which is still there for a snake that is to return. UpdateRoleInfoData copies kills
 * and levels from the heads to the lines, so it has to run before a snake leaves. SortByLevel sets
 * the order that CrownLeader and RivalsAmongFirst rely on, so sort before calling them.
 */
#include "modes/match/standings.h"

#include "engine/core/random.h"
#include "framework/util/tool.h"
#include "snake/rules/ai_snake_role_ctr.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int NameNumbers = 1000;

SnakeRoleCtr& ControllerOf(Handle<Object> head) { return head->Require<SnakeRoleCtr>(); }

// Equals keep their order, so that the crown does not flit between them.
Standings::Heads HighestFirst(const Standings::Heads& heads, auto measure) {
    // A multimap puts an equal key behind those already there, which keeps ties in their old
    // order: A at level 5, B at 7 and C at 5 come out as B, A, C.
    std::multimap<double, Handle<Object>, std::greater<>> sorted;
    for (const Handle<Object> head : heads) sorted.emplace(measure(head), head);
    Standings::Heads result;
    for (const auto& entry : sorted) result.push_back(entry.second);
    return result;
}

std::vector<AISnakeRoleCtr*> RivalsAmong(const Standings::Heads& heads, int count) {
    std::vector<AISnakeRoleCtr*> rivals;
    // The count is of places, not of rivals: if the player is second, the first 3 places give 2
    // rivals.
    for (int i = 0; i < count && i < std::ssize(heads); ++i) {
        if (auto* rival = heads[i]->Get<AISnakeRoleCtr>()) rivals.push_back(rival);
    }
    return rivals;
}

}  // namespace

// Returns the name as entered, which callers should use from then on. A second "Ann" may become
// "Ann42", and if that is taken too, further digits are added to it until the name is free.
const std::string& Standings::Enrol(GameRoleInfo line) {
    while (RoleInfoMap.contains(line.NickName)) line.NickName += std::to_string(Random::Range(0, NameNumbers));
    return RoleInfoMap.emplace(line.NickName, line).first->first;
}

void Standings::UpdateRoleInfoData() {
    for (const Handle<Object> head : RoleList) {
        const SnakeRoleCtr& snake = ControllerOf(head);
        // Throws if the snake's name was never enrolled.
        GameRoleInfo& line = RoleInfoMap.at(snake.NickName);
        line.Kill = snake.Kill;
        line.Level = snake.Level;
    }
}

void Standings::ChangeAllRoleState(std::string_view state) {
    for (const Handle<Object> head : RoleList) head->Require<SnakeRole>().StateController->ChangeState(state);
}

void Standings::SortByLevel() {
    RoleList = HighestFirst(RoleList, [](Handle<Object> head) { return ControllerOf(head).Level; });
}

void Standings::CrownLeader() {
    for (const Handle<Object> head : RoleList) {
        if (head == RoleList.front()) {
            ControllerOf(head).ShowCrow();
        } else {
            // The rest are told each time, as the former leader may now stand anywhere in the
            // list.
            ControllerOf(head).HideCrow();
        }
    }
}

std::vector<AISnakeRoleCtr*> Standings::RivalsAmongFirst(int count) const { return RivalsAmong(RoleList, count); }

std::vector<AISnakeRoleCtr*> Standings::RivalsAmongFarthest(Vec3 from, int count) const {
    const auto distance = [from](Handle<Object> head) { return Tool::Distance(head->Position(), from); };
    // Sorts a copy by distance, so the ranking in RoleList stays as it is.
    return RivalsAmong(HighestFirst(RoleList, distance), count);
}

}  // namespace ravlo
