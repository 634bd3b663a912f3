/*
 * Feeds arbitrary bytes to the game's readers as a save, a table, a leaderboard answer or a
 * server's reply. Saves and tables go through a real file in a scratch folder, to which the
 * process-wide Prefs or Assets are pointed; the other two answer requests from memory. Where
 * MayRefuse wraps the work an engine Error is accepted, elsewhere it ends the run. Require then
 * checks what came through: values read back, rows found again, boards in order, one outcome for
 * each request.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "engine/platform/prefs.h"
#include "framework/saves/gift_modes.h"
#include "framework/saves/period_record.h"
#include "framework/saves/reward_modes.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/tables/data_manager.h"
#include "framework/tables/rows.h"
#include "fuzz/targets.h"
#include "services/rank_data_manager.h"
#include "services/sdk/archive/local_archive.h"
#include "services/sdk/config/sdk_bindings.h"
#include "services/sdk/plurn_sdk.h"
#include "services/sdk/records/responses.h"

namespace ravlo::fuzz {

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A folder that holds one file.
struct Scratch {
    // The stream is a temporary, closed at the end of its statement, so the file is complete
    // before anyone opens it.
    Scratch(const std::string& name, std::string_view contents) {
        create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << contents;
    }
    // A copy would remove the folder while the other still uses it.
    Scratch(const Scratch&) = delete;
    ~Scratch() { remove_all(path); }

    // The process id keeps parallel fuzzers apart. Within one process only one Scratch may live at
    // a time, as they would share this path.
    fs::path path = fs::temp_directory_path() / fmt::format("ravlo-fuzz-{}", getpid());
};

// Works on whatever Prefs has open, so FuzzSave opens the folder first. Nothing here may refuse: a
// damaged save has to be played with.
void UseSavedData() {
    using namespace records;
    for (const PeriodRecord& record : {DayLevel, MonthKills, Endless, BountyPlays}) record.KeepBest(record.Add(1) + 1);

    ShopInfoMode shop;
    shop.SetIdSkinVideo(shop.CurrentSkin(), shop.GetIdSkinVideo(shop.GetUnLockSkinId()) + 1);
    shop.AddSkin(shop.CurrentSkin());

    GiftMode gifts;
    gifts.GetGiftOutTime();
    gifts.CheckGiftTime();
    gifts.AddGiftGetMaxCount();
    gifts.UseGiftCount();

    MileageInfoMode().GetIndex(MileageInfoMode::Free);
    using Archive = plurn::LocalHostCloudArchiveServer;
    Archive::Instance().StartServer(1);
    Archive::Instance().UploadSync();
}

// Reads the file as one row type and looks every row up again. It compares keys, not rows, so of
// two rows with id 7 either may be found.
template <class Row>
void LoadTable() {
    constexpr std::string_view Name = "Table";
    Row::Init(nullptr, Name);
    RunFrame();
    MayRefuse([&] {
        for (const Row& row : Row::GetAllData(Name)) {
            Require(Row::GetDataById(row.Id, Name).Id == row.Id, "a row is found by its id");
            Require(Row::GetDataByName(row.Name, Name).Name == row.Name, "a row is found by its name");
            // Refused separately, so a bad type number skips neither the name number nor the rows
            // that follow.
            MayRefuse([&] { row.TypeNumber(); });
            MayRefuse([&] { row.NameNumber(); });
        }
        Row::Clear(Name);
    });
}

// Runs the types one after another. A type that refuses the rows does not stop the next, as
// LoadTable swallows the Error itself.
template <class... Rows>
void LoadAsEach() {
    (LoadTable<Rows>(), ...);
}

// Takes the string by value, so the coroutine owns it for as long as the task lives.
Task<std::string> Answered(std::string answer) { co_return answer; }

// Gives one answer, as the body and as the date, to requests for one address; all others fail.
class CannedChannel final : public plurn::BaseSdk {
public:
    // The registered factory holds the shared pointer, which keeps the returned reference valid,
    // and hands out this same channel each time. The deployment names the four servers that
    // FuzzServer goes through.
    static CannedChannel& Install() {
        using namespace plurn;
        AppConfigAsset::Instance().Deployment = {"mini", "app", "old", "area"};
        const auto channel = std::make_shared<CannedChannel>();
        ClassRegistry::Register(FindBinding(AppConfig::CHANNEL())->ClassFullName, [channel] { return channel; });
        return *channel;
    }

    void OnCreate() override {}
    void InitSdk(plurn::Success<>, plurn::Action<>) override {}
    void Login(plurn::Success<>, plurn::Action<>) override {}

    void HttpGet(const std::string& url, plurn::Success<plurn::HttpGetSuccessResult> success, plurn::Failure fail,
                 const plurn::Headers&, int) override {
        // Calls one of the two callbacks before returning.
        url.starts_with(server) ? success({answer, {{"Date", answer}}}) : fail("unreachable");
    }

    std::string server;
    std::string answer;
};

// Success and failure share one counter, so silence, a double answer, or both kinds at once fail
// alike. It is read right after asking, which works because CannedChannel answers at once.
template <class Ask>
void RequireOneOutcome(Ask ask) {
    int outcomes = 0;
    const auto count = [&](const auto&) { ++outcomes; };
    ask(count, count);
    Require(outcomes == 1, "a request ends exactly once");
}

// Writes each record back as well, so whatever was read from a poor answer must also be writable.
template <class... Records>
void ReadAsEach(std::string_view answer) {
    (plurn::XJson::ToJson(plurn::XJson::TryFromJson<Records>(answer)), ...);
}

}  // namespace

void FuzzSave(std::string_view contents) {
    // The game's own tables are loaded once and serve all later inputs.
    if (!DataManager::IsComplete()) DataManager::Init();
    RunFrame();

    const Scratch folder("save.json", contents);
    Prefs::Open(folder.path);
    UseSavedData();
    const int coins = PlayerInfoMode().AddItem(PlayerInfoMode::Coin, 1);
    // Opening the folder again makes the next read come from the file.
    Prefs::Open(folder.path);
    // Above zero also rules out a count that wraps: 2147483647 coins plus one must not turn
    // negative.
    Require(coins > 0 && PlayerInfoMode().GetItem(PlayerInfoMode::Coin) == coins, "what was saved is read back");
    // Closed before folder goes out of scope and removes the files.
    Prefs::Close();
}

void FuzzTable(std::string_view contents) {
    // The file name has to match the name that LoadTable asks for.
    const Scratch folder("Data/Table.json", contents);
    Assets::SetFolders({folder.path});
    LoadAsEach<BossStageData, CdkData, CityData, MileageData, RankData, RemoteConfig, SkinStageRewardData,
               SnackSkinData, TitleData, WorldRankingRewardData>();
}

void FuzzLeaderboard(std::string_view answer) {
    RankDataManager boards;
    boards.Service = [answer](const RankRequest&) { return Answered(std::string(answer)); };
    MayRefuse([&] {
        boards.LoadGlobalData().Result();
        const auto& rows = boards.GetData(RankPageEnum::Global)->list;
        // Equal scores may stand side by side: 90, 70, 70 passes and 70, 90 fails.
        Require(std::ranges::is_sorted(rows, std::greater(), &RankeItemData::score), "a board is in order");
        // The signed size lets an index of -1 pass, even on an empty board, where 0 would fail.
        Require(boards.GetSelfRankIndex(RankPageEnum::Global) < std::ssize(rows), "the player's place is on the board");
    });
}

void FuzzServer(std::string_view answer) {
    using namespace plurn;
    // Installed once; later inputs only change the answer and the server.
    static CannedChannel& channel = CannedChannel::Install();
    channel.answer = answer;
    // Each round lets one address answer while the others fail, so falling back from one server to
    // another is tried too.
    for (const char* server : {"mini", "app", "old", "area"}) {
        channel.server = server;
        RequireOneOutcome(HttpApi::GetServerInfo);
        RequireOneOutcome(
            [&](auto success, auto fail) { HttpApi::TryGetServerInfo(true, success, fail, {server}, ""); });
        RequireOneOutcome([](auto success, auto fail) { channel.GetArea(success, fail); });
    }
    ReadAsEach<KVItems, HttpGetRsp, HttpPostRsp, InitSdkRsp, PayRsp>(answer);
}

}  // namespace ravlo::fuzz
