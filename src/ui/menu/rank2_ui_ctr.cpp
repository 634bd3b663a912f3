/*
 * Shows one online leaderboard at a time, chosen by tab. On opening, the page copies what
 * RankDataManager holds for each board with rows into DataMap and registers a callback to copy it
 * again when it changes. Drawing reads only DataMap and `chosen`, so a board that arrives while
 * another is on show is merely stored. The friends' board takes its own path, through a privacy
 * check, and has no entry in DataMap.
 */
#include "ui/menu/rank2_ui_ctr.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/tables/config_ctr.h"
#include "framework/util/built_in_head.h"
#include "framework/util/captions.h"
#include "framework/widgets/super_scale_view.h"
#include "services/rank_data_manager.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

// Rows with no picture at all take turns among the built-in heads.
constexpr int FirstSpareHead = 2;
// Row 0 gets head 2, row 9 gets head 11, and row 10 starts again at head 0.
constexpr int SpareHeads = 12;

// The picture if there is one, else the built-in head that the cache chose for that user, else the spare one.
std::string HeadOf(const std::string& uid, const std::string& picture, int spareHead) {
    if (!picture.empty()) return picture;
    const auto& heads = RankDataManager::Instance().HeadUrlMap;
    const auto known = heads.find(uid);
    return known != heads.end() ? known->second : BuiltInHead(spareHead);
}

}  // namespace

void Rank2UICtr::Configure(engine::Settings& settings) {
    // The number of colours also decides how many of the first places get a medal in ShowLine.
    settings.Read("medalColors", medalColors);
    settings.Read("rowColor", rowColor);
    settings.Read("ownColor", ownColor);
    settings.Read("idleTabColor", idleTabColor);
}

void Rank2UICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    FadeInBox("rank_box");
    Element<SuperScaleView>("rank_list").RenderWith(this, &Rank2UICtr::RankListRander);
    auto& tabs = Element<SuperScaleView>("rank_toplist");
    tabs.RenderWith(this, &Rank2UICtr::TopListRanker);
    tabs.SetDatas(std::vector(OnlineBoard::All().begin(), OnlineBoard::All().end()));

    for (const OnlineBoard& board : OnlineBoard::All()) {
        if (!board.HasRows()) continue;
        Fetch(board.page);
        RankDataManager::Instance().SetCallBack(board.page, RefreshOf(board));
    }
    // Without a page in the parameters, the tab already held in `chosen` is shown.
    UpdatePage(param.GetOr(0, chosen));
    SDKManager::Instance().Event("Ranking_list_watch",
                                 {{"level", PlayerInfoMode().GetItem(PlayerInfoMode::LevelScore)}});
}

void Rank2UICtr::OnClose(const ParamList& param) {
    GamePage::OnClose(param);
    for (const OnlineBoard& board : OnlineBoard::All()) {
        // The action is built anew with the same owner, to name the one that OnOpend registered.
        // The page must not stay registered after closing, since the callback uses `this`.
        RankDataManager::Instance().RemoveCallBack(board.page, RefreshOf(board));
    }
}

void Rank2UICtr::rank_shareBtnClickEvent() const {
    SDKManager::Instance().ShareAppMessage(ConfigCtr::ShareTitle, ConfigCtr::ShareImageUrl, ConfigCtr::ShareImageUrlId);
}

void Rank2UICtr::Fetch(RankPageEnum page) {
    // When the manager has nothing for the board, an earlier copy stays as it is, and a board
    // never fetched stays absent, which UpdateScoreBox takes to mean still loading.
    if (const RemoteRankData* data = RankDataManager::Instance().GetData(page)) DataMap[page] = *data;
}

OwnedAction Rank2UICtr::RefreshOf(const OnlineBoard& board) {
    // Holding the board by reference is sound because it lives in the constant table behind
    // OnlineBoard::All().
    const auto refresh = [this, &board] {
        engine::Log::Info("Loaded{}Update", board.name);
        Fetch(board.page);
        if (board.page == chosen) UpdateScoreBox();
    };
    return {this, refresh};
}

void Rank2UICtr::ChooseTab(RankPageEnum page) {
    if (page != chosen) UpdatePage(page);
}

void Rank2UICtr::UpdatePage(RankPageEnum page) {
    // Set before anything is drawn, because the tabs, the list and the player's own line all read
    // it.
    chosen = page;
    for (const OnlineBoard& board : OnlineBoard::All()) ShowTab(*this, board.button, board.page);
    Element<SuperScaleView>("rank_toplist").Refresh();

    // Everything that belongs to the last board is emptied or hidden first, so none of it remains
    // while the new one loads. The paths below then show only what they need.
    Element<SuperScaleView>("rank_list").SetDatas<RankeItemData>({});
    for (const char* part : {"my_Item", "rank_loading", "rank_sharedCanvas", "rank_NoPrivacySetting"}) Hide(part);
    const OnlineBoard* board = OnlineBoard::Find(page);
    if (!board || board->HasRows()) return UpdateScoreBox();
    UpdateFriendBox();
}

void Rank2UICtr::UpdateScoreBox() const {
    const auto data = DataMap.find(chosen);
    const bool isLoaded = data != DataMap.end();
    // The loading mark and the player's line exclude each other, and a refresh of the chosen board
    // swaps them when its data arrives.
    Show("rank_loading", !isLoaded);
    Show("my_Item", isLoaded);
    if (!isLoaded) return;
    Element<SuperScaleView>("rank_list").SetDatas(data->second.list);
    UpdateMyItem(data->second);
}

engine::Task<> Rank2UICtr::UpdateFriendBox() {
    const bool isAllowed = co_await SDKManager::Instance().CheckPrivacySetting();
    // The player may have changed tabs while the check was awaited; without this test the friends'
    // elements would appear over another board.
    if (chosen != RankPageEnum::Friend) co_return;
    Show("rank_sharedCanvas", isAllowed);
    Show("rank_NoPrivacySetting", !isAllowed);
    Show("rank_loading", isAllowed && !SDKManager::Instance().HasGameed);
}

void Rank2UICtr::UpdateMyItem(const RemoteRankData& data) const {
    const MyRankeItemData& own = data.self;
    // Find() gives a board here, since DataMap is filled only for boards in the table and this
    // runs only when the chosen one is loaded. The score comes from the player's own save, not
    // from the service. In a list of 50 rows, index 48 counts as ranked and index 49, the last,
    // does not.
    const int score = PlayerInfoMode().GetItem(OnlineBoard::Find(chosen)->ownScore);
    // The service appends the player's row to a board on which it has no place, so the last row never counts.
    const bool isRanked = score > 0 && own.index < std::ssize(data.list) - 1;
    // Either an id or a name is enough for BoardName to work with; with neither, the line falls
    // back on OwnName.
    const bool isKnown = !own.uid.empty() || !own.userName.empty();
    ShowLine(ElementsOf(Element("my_Item")), {.index = isRanked ? own.index : RankDataManager::NotRanked,
                                              .name = isKnown ? BoardName(own) : OwnName,
                                              .score = score,
                                              .head = HeadOf(own.uid, own.userIcon, 0),
                                              .color = ownColor});
}

void Rank2UICtr::RankListRander(const ElementsOf& item, int index, const RankeItemData& row) {
    // The player's own row may come without a picture, in which case the one from the board's
    // `self` record is used. The rows come from the chosen board's entry, so at() finds it.
    const std::string& picture = row.isSelf && row.userIcon.empty() ? DataMap.at(chosen).self.userIcon : row.userIcon;
    item.Self().SetName(std::to_string(index + 1));
    ShowLine(item, {.index = index,
                    .name = BoardName(row),
                    .score = row.score,
                    .head = HeadOf(row.uid, picture, (index + FirstSpareHead) % SpareHeads),
                    .color = rowColor});
}

void Rank2UICtr::ShowLine(const ElementsOf& item, const Line& line) const {
    const OnlineBoard& board = *OnlineBoard::Find(chosen);
    // A negative index stands for no rank, which also rules out a medal and a title below.
    const bool isRanked = line.index >= 0;
    item.SetText("rank", isRanked ? std::to_string(line.index + 1) : "未上榜");
    item.SetText("nameTxt", line.name);
    item.SetText("scoreLab", board.scoreLabel);
    item.SetText("scoreTxt", line.score);
    // An image keeps the picture asked for last, so a late download never lands on a row that has been recycled.
    item.SetAvatar("hand", line.head);

    // With three medal colours, indexes 0 to 2 get a medal in place of the number, with pictures
    // numbered from 1 to 3.
    const bool hasMedal = isRanked && line.index < std::ssize(medalColors);
    item.Show("rank", !hasMedal);
    item.Show("rankbg", hasMedal);
    if (hasMedal) item.SetPicture("rankbg", fmt::format("RankUI/ICN_Rank_{}", line.index + 1));
    // Colour and visibility are set in both cases, because a recycled row still bears the look of
    // its last use.
    item.Element<engine::Image>("backgroundImg").SetColor(hasMedal ? medalColors[line.index] : line.color);

    // A board with one title gives it to index 0 alone, and nobody gets one for a score of 0.
    // Title pictures are numbered from 0, unlike the medals.
    const bool hasTitle = isRanked && line.index < board.titles && line.score > 0;
    item.Show("title", hasTitle);
    if (hasTitle) item.SetPicture("title", fmt::format("Icon/Title/{}/{}", board.name, line.index));
}

void Rank2UICtr::TopListRanker(const ElementsOf& item, int /*index*/, const OnlineBoard& board) {
    item.Self().SetName(std::string(board.name));
    item.SetText("lab", board.caption);
    item.SetPicture("icon", board.icon);
    // The page is copied into the action, which so does not depend on the list's own copy of the
    // board.
    item.SetClick("btn", [this, page = board.page] { ChooseTab(page); });
    ShowTab(item, "btn", board.page);
}

// Draws a tab either on the page itself, under the board's own button name, or inside a cell of
// the tab list, where the button is "btn". UpdatePage must refresh both when the choice changes.
void Rank2UICtr::ShowTab(const Elements& within, std::string_view button, RankPageEnum page) const {
    within.SetPicture(button, page == chosen ? "Rank2UI/selectbtn" : "Rank2UI/noselectbtn");
    ElementsOf(within.Element(button))
        .Element<engine::Text>("lab")
        .SetColor(page == chosen ? engine::White : idleTabColor);
}

}  // namespace ravlo
