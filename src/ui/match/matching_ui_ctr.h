// The page that opens a match: the crowd joins one by one, and then the page makes way.
// Parameters: the GameMode, and what to do once it has closed, if anything.
#pragma once

#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "ui/common/game_page.h"

namespace ravlo {

class MatchingPage : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

protected:
    MatchingPage(int seconds, int builtInHeads) : MatcingSecond(seconds), builtInHeads(builtInHeads) {}

private:
    struct Entrant {
        std::string name;
        // Empty for one who is to get any of the built-in heads.
        std::string head;
        bool isPlayer = false;
    };

    static Entrant PlayerEntrant();
    static std::vector<Entrant> CrowdOf(const GamingData& data);

    void Begin(const Action& finish);
    void ShowCrowleInfo(const GamingData& data);
    void Reveal(int count);

    // How long the list takes to fill.
    const int MatcingSecond;
    const int builtInHeads;
    GameMode gameMode = GameMode::Classic;
    std::vector<Entrant> crowd;
    int revealed = 0;
};

class MatchingUICtr final : public MatchingPage {
public:
    MatchingUICtr() : MatchingPage(/*seconds=*/5, /*builtInHeads=*/12) {}
};

// For the city's smaller crowd.
class Matching2UICtr final : public MatchingPage {
public:
    Matching2UICtr() : MatchingPage(/*seconds=*/3, /*builtInHeads=*/10) {}
};

}  // namespace ravlo
