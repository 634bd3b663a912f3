// The main menu's scene. It boots the game, scrolls the floor under the showcase dragon, and shows on that dragon what
// the menu's pages sell. It never starts a match.
#pragma once

#include "modes/gaming_base_manager.h"
#include "modes/menu_boosts.h"
#include "modes/skin_preview.h"

namespace ravlo {

class MainSceneSnake;

class MainManager final : public WithSkinPreview<GamingBaseManager>, public MenuBoosts {
public:
    void Init() override;
    void OnOpend(const ParamList& param) override;
    void FirstOpenMainManger() { Opend(); }

    engine::Task<> UpdateMainSnakeUIEvent();
    void ChangePlayerSkinUIEvent() { UpdateMainSnakeUIEvent(); }

    void UpInitLevelUIEvent();
    void UpSpeedLevelUIEvent() { PlayUpgrade("Fx/SpeedUpGrade"); }
    void UpMagnetLevelUIEvent() { PlayUpgrade("Fx/UpgradeItem"); }

    void AddInitLevelUIEvent(int levels);
    void AddSpeedUIEvent();
    void AddMagnetUIEvent();
    // Shows a gift pack's boosts without promising them to the next match, which takes them from the pack itself.
    void InitBigGiftUIEvent();

    RAVLO_HANDLERS(WithSkinPreview, UpdateMainSnakeUIEvent, ChangePlayerSkinUIEvent, UpInitLevelUIEvent,
                   UpSpeedLevelUIEvent, UpMagnetLevelUIEvent, AddInitLevelUIEvent, AddSpeedUIEvent, AddMagnetUIEvent,
                   InitBigGiftUIEvent);

    // The skin last asked for, whose dragon may still be loading.
    int SnakeIndex = 0;
    engine::Handle<MainSceneSnake> MainSnake;
    engine::Handle<engine::Object> Map;

private:
    engine::Task<> FirstGame();
    static void GameConfing();
    static void InitGameSetting();

    engine::Task<> Opend();
    engine::Task<> InitMap();
    static void MoveTween(engine::Object& front, engine::Object& behind, float seconds);
    void InitBigGift();
    void PlayUpgrade(std::string effect);
};

}  // namespace ravlo
