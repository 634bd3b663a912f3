#include "engine/platform/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/platform/save_file.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class SavedPrefs : public testing::Test {
protected:
    ~SavedPrefs() override { Prefs::Close(); }

    void Restart() { Prefs::Open(folder.Path()); }

    void SaveCoins(int coins) {
        Prefs::SetInt("coins", coins);
        test::RunFrames();
    }

    test::TempFolder folder;
    test::LogWatch log;
};

// While it lives, writing to a file fails as on a full disk, even for root.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &original);
        const rlimit fewBytes{4, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &original); }

private:
    rlimit original{};
};

TEST_F(SavedPrefs, AllWritesOfAFrameReachTheDiskAtItsEndAndSurviveARestart) {
    Restart();
    Prefs::SetInt("int", -2'147'483'648);
    Prefs::SetReal("real", 0.1f);
    Prefs::SetReal("whole real", 3);
    Prefs::SetText("text", "龙 \"7\"\n");
    Prefs::SetText("not UTF-8", "\xff");
    EXPECT_EQ(folder.Read("save.json"), "");
    test::RunFrames();
    EXPECT_THAT(folder.Read("save.json"), testing::HasSubstr("龙"));

    Restart();
    EXPECT_EQ(Prefs::GetInt("int"), -2'147'483'648);
    EXPECT_EQ(Prefs::GetReal("real"), 0.1f);
    EXPECT_EQ(Prefs::GetReal("whole real"), 3);
    EXPECT_EQ(Prefs::GetText("text"), "龙 \"7\"\n");

    Prefs::EraseAll();
    Restart();
    EXPECT_FALSE(Prefs::Has("int"));
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(SavedPrefs, ValuesOfTheWrongKindOrSizeReadAsTheFallback) {
    folder.Write("save.json", R"({"good": 5, "text": "5", "real": 5.5, "long": 2147483648, "vast": 1e300, "yes": true,
                                  "null": null, "list": [5]})");
    Restart();
    EXPECT_EQ(Prefs::GetInt("good"), 5);
    EXPECT_EQ(Prefs::GetText("good", "fallback"), "fallback");
    EXPECT_EQ(Prefs::GetReal("vast", -1), -1);
    for (const char* key : {"text", "real", "long", "vast", "yes", "null", "list"})
        EXPECT_EQ(Prefs::GetInt(key, -1), -1) << key;
}

TEST_F(SavedPrefs, EveryDamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Restart();
    SaveCoins(10);
    SaveCoins(20);
    int number = 0;
    const std::string deep = R"({"coins": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& damaged : {{R"({"coins": 2)"}, {}, {"[1]"}, deep, std::string(17 << 20, ' ') + "{}"}) {
        Prefs::Close();
        folder.Write("save.json", damaged);
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 10);
        SaveCoins(30);
        EXPECT_TRUE(folder.Read("save.json.damaged-" + std::to_string(++number)) == damaged);
        EXPECT_EQ(log.Count("save.json is damaged"), number);
    }
}

TEST_F(SavedPrefs, AFullDiskIsLoggedOnceLosesNothingAndIsTriedAgain) {
    Restart();
    SaveCoins(1);
    const std::string before = folder.Read("save.json");
    {
        const FullDisk full;
        for (int coins = 2; coins <= 1000; ++coins) SaveCoins(coins);
    }
    EXPECT_EQ(log.Count("cannot save"), 1);
    EXPECT_EQ(folder.Read("save.json"), before);
    EXPECT_TRUE(test::RunUntil([&] { return folder.Read("save.json").find("1000") != std::string::npos; }));
}

TEST_F(SavedPrefs, AFolderThatCannotBeMadeLeavesTheGamePlayable) {
    folder.Write("file", "");
    Prefs::Open(folder.Path() + "/file/data");
    SaveCoins(1);
    SaveCoins(2);
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
    EXPECT_EQ(log.Count("cannot save"), 1);
}

TEST_F(SavedPrefs, ASecondGameIsRefusedUntilTheFirstHasGone) {
    {
        const SaveFile firstGame(folder.Path());
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(folder.Path())));
    }
    EXPECT_NO_THROW(Restart());
}

}  // namespace
}  // namespace engine
