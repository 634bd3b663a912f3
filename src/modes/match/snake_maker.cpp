/*
 * Makes the snakes of a match and enters them in the standings. First, restyled and revived snakes
 * alike go through Make, which loads the head template, adds the body and controller that the plan
 * asks for, and joins the head to the list; the callers differ in the plan and in what they do
 * around it. A name has to be enrolled before its first snake is made, because the standings look
 * snakes up by name. When a body is complete, Release puts it in the state that fits the match.
 */
#include "modes/match/snake_maker.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "framework/saves/shop_info_mode.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int RestyledLength = 3;

}  // namespace

void Protect(SnakeRoleCtr& snake) {
    snake.Invincible = true;
    // The timer is tied to the same snake that the callback holds by reference.
    Tween::After(snake, ConfigCtr::Invincible, [&snake] { snake.Invincible = false; });
}

void Hasten(SnakeRole& snake) {
    snake.SpeedUp = ConfigCtr::ReviveSpeedUp;
    // Goes back to the plain factor 1, not to whatever SpeedUp was before.
    Tween::After(snake, ConfigCtr::Invincible, [&snake] { snake.SpeedUp = 1; });
}

Task<> SnakeMaker::InitPlayer(Vec3 position, Action ready) {
    const GameRoleInfo who{.IsPlayer = true,
                           .Level = PlayerInfoMode{}.GetItem(PlayerInfoMode::InitLevel),
                           .NickName = match.gamingData.PlayerName,
                           .SkinIndex = match.gamingData.PlayerIndex};
    // The player is enrolled ahead of the rivals, so a rival with the same name gets the added
    // number and the player keeps the name as it is.
    standings.Enrol(who);
    match.Player = co_await Make({.breed = rules.player, .who = who, .position = position, .ready = std::move(ready)});
    PlayerBody().OutPropSpeedUp = rules.playerSpeedUp;
}

Task<> SnakeMaker::RestylePlayer() {
    const GameRoleInfo who{.IsPlayer = true,
                           .Level = PlayerCtr().Level,
                           .NickName = PlayerCtr().NickName,
                           .SkinIndex = ShopInfoMode{}.CurrentSkin()};
    // Enrol is not called again: it would find the name taken and add a number to it. Level and
    // name come from the old controller, so the new head has to be made while that one still
    // exists.
    const Handle<Object> head = co_await Make({.breed = rules.restyledPlayer, .who = who, .length = RestyledLength});
    standings.Leave(*match.Player);
    // The new head takes its place first and the old one is destroyed after, so Player does not
    // point to a destroyed snake in between.
    std::exchange(match.Player, head)->Destroy();
}

void SnakeMaker::InitAllAI(const std::vector<Vec3>& places) {
    const std::vector<std::string>& names = match.gamingData.AIName;
    // Checked before the first snake is made: 20 names with 18 places throw here instead of
    // leaving a half-filled arena.
    if (places.size() < names.size()) throw Error("{} snakes, but only {} places", names.size(), places.size());
    for (size_t i = 0; i < names.size(); ++i) InitAI(names[i], places[i]);
}

Task<> SnakeMaker::InitAI(std::string name, Vec3 position) {
    GameRoleInfo who{.Level = 1, .NickName = std::move(name), .SkinIndex = DrawSkin()};
    // Enrol may have added a number to a name already in use. The controller has to carry the
    // enrolled name, as UpdateRoleInfoData finds the line by it.
    who.NickName = standings.Enrol(who);
    co_await Make({.breed = rules.rivals, .who = who, .position = position, .length = ConfigCtr::InitAIBodyLength});
}

Task<> SnakeMaker::ReviveAI(std::string name, Vec3 position) {
    // The saved line brings back the skin and the level held at death, while exactLength keeps
    // that level from lengthening the body. A name that was never enrolled makes at() throw.
    const Handle<Object> head = co_await Make({.breed = rules.rivals,
                                               .who = standings.RoleInfoMap.at(name),
                                               .position = position,
                                               .exactLength = ConfigCtr::InitAIBodyLength});
    Protect(head->Require<SnakeRoleCtr>());
    Hasten(head->Require<SnakeRole>());
}

Task<Handle<Object>> SnakeMaker::Make(Plan plan) {
    const std::string address = HeadTemplate(plan.who.SkinIndex);
    const Handle<Object> pattern = co_await match.GetPrefabPoolObj(address);
    Object& head = pattern->Copy({.position = plan.position});
    head.SetName(address);

    SnakeRole& body = plan.breed.addBody(head);
    SnakeRoleCtr& controller = plan.breed.addController(head);
    // Subscribed before Init, so that a body completed during that call is not missed.
    body.LoadComplete.Subscribe(body, [this, &body, ready = std::move(plan.ready)] {
        Release(body);
        if (ready) ready();
    });
    // The body reads these by position: length, skin, level, whether the computer steers, and the
    // exact length in fifth place if there is one.
    ParamList build{plan.length, plan.who.SkinIndex, plan.who.Level, !plan.who.IsPlayer};
    if (plan.exactLength) build.Add(*plan.exactLength);
    body.Init(build);
    controller.Init({plan.who.NickName, plan.who.Level});
    standings.Join(head);
    co_return head;
}

// A snake that is completed in the middle of a match sets off by itself.
void SnakeMaker::Release(SnakeRole& body) const {
    body.StateController->ChangeState(IsRunning() ? SnakeStateEnum::Move : SnakeStateEnum::Idle);
    auto* computer = body.Self().Get<AISnakeRoleCtr>();
    // The player has no such component and is left to its own controls. A rival completed before
    // the start gets its direction in StartStep.
    if (computer && IsRunning()) computer->RamdomDir();
}

// Each call draws anew, so rivals may share a skin. If the mode lists none and the table has no
// skin with IsBoss 0, at() throws.
int SnakeMaker::DrawSkin() const {
    if (!rules.rivalSkins.empty()) return rules.rivalSkins[Random::IndexIn(rules.rivalSkins)];
    std::vector<int> skins;
    for (const SnackSkinData& skin : SnackSkinData::GetAllData()) {
        if (skin.IsBoss == 0) skins.push_back(skin.Id);
    }
    return skins.at(Random::IndexIn(skins));
}

}  // namespace ravlo
