/*
 * Makes sure that the caller gets a game club button of its own, and picks a single number out of
 * the club's data.
 */
#include "services/sdk/front/social.h"

#include <algorithm>

namespace plurn {

std::unique_ptr<GameClubButton> SocialFront::CreateGameClubButton(int left, int top, int width, int height,
                                                                  const std::string& imageUrl) {
    auto button = Forward(&BaseSdk::CreateGameClubButton, left, top, width, height, imageUrl);
    return button ? std::move(button) : std::make_unique<GameClubButton>();
}

void SocialFront::GetClubValue(int64_t dataType, Success<int64_t> success, Failure fail) {
    // Copies what it needs, as the data may arrive after the return. Missing data and a missing
    // type both end in `fail`.
    const auto pick = [=](const GameClubData& entries) {
        if (!entries) return Call(fail, "返回数据为null");
        const auto entry = std::ranges::find(*entries, dataType, &GameClubDataByType::dataType);
        entry == entries->end() ? Call(fail, "找不到匹配数据") : Call(success, entry->value);
    };
    GetGameClubData({{dataType, ""}}, pick, fail);
}

}  // namespace plurn
