// The skins that the player wears, owns and is working towards.
#pragma once

#include <map>

#include "framework/saves/mode_base.h"

namespace ravlo {

class ShopInfoMode final : public ModeBase {
public:
    static constexpr std::string_view SkinIndex = "SkinIndex";  // read it with CurrentSkin
    static constexpr ListKey Skin{"Skin"};                      // read it with GetSkin
    static constexpr TextKey SkinVideo{"SkinVideo"};            // id:count pairs
    static constexpr ListKey UnLockSkin{"UnLockSkin"};
    static constexpr IntKey UnLockSkinCount{"UnLockSkinCount"};

    static constexpr int NoSkin = -1;
    // The UnLockSkinCount at which the next skin is offered.
    static constexpr int MatchesToUnlock = 3;

    std::string_view GetModeName() const override { return "ShopInfoMode"; }

    // The skin that every player owns: the table's first.
    static int StartingSkin();
    // The skin in use; the starting one when the saved id is not in the table.
    int CurrentSkin() const;

    std::vector<int> GetSkin() const;
    bool HasSkin(int id) const;
    void AddSkin(int id);

    // The skins already offered for unlock.
    std::vector<int> GetUnLockSkin() const { return GetItem(UnLockSkin); }
    void SetUnLockSkin(int id);
    // The next one to offer, or NoSkin.
    int GetUnLockSkinId() const;

    // Videos watched towards each skin.
    std::map<int, int> GetSkinVideo() const;
    void SetSkinVideo(const std::map<int, int>& counts);
    int GetIdSkinVideo(int id) const { return GetSkinVideo()[id]; }
    void SetIdSkinVideo(int id, int count);

private:
    void AppendIfAbsent(const ListKey& key, std::vector<int> ids, int id);
};

}  // namespace ravlo
