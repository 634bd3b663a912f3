// The page that opens a match: the crowd joins one by one, and then the page makes way.
// Parameters: the GameMode, and what to do once it has closed, if anything.
#pragma once

#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "ui/common/game_page.h"
#include "ui/match/profiles.h"

namespace ravlo {

class MatchingPage : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

protected:
    MatchingPage(int seconds, int builtInHeads) : MatcingSecond(seconds), builtInHeads(builtInHeads) {}

private:
    void Begin(const Action& finish);
    void ShowCrowleInfo(const GamingData& data);
    void Reveal(int count);

    // How long the list takes to fill.
    const int MatcingSecond;
    const int builtInHeads;
    GameMode gameMode = GameMode::Classic;
    std::vector<Profile> crowd;
    int playerIndex = 0;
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
