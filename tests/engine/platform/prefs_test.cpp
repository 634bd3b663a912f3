/*
 * Tests saved preferences against real files in a temporary folder. A value set during a frame is
 * written to save.json when the frame ends, and opening the folder again stands for a restart of
 * the game. The tests look at the values read back, the files left in the folder and the lines in
 * the log. A file that is damaged or holds unreadable values is kept under a numbered name, and an
 * earlier good copy stands in for a damaged one.
 */
#include "engine/platform/prefs.h"

#include <fmt/format.h>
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
    // Runs before the members are destroyed, so the preferences are closed while the folder and
    // the log still exist.
    ~SavedPrefs() override { Prefs::Close(); }

    void Restart() { Prefs::Open(folder.Path()); }

    // Each call is a save of its own, because values are written at the end of a frame.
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
        // Passing the limit raises this signal, which by default ends the process; ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &original);
        // Only the soft limit is lowered, since a process without privileges could not raise the
        // hard one again.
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

    // No frame runs between erasing and restarting, and the values must still be gone.
    Prefs::EraseAll();
    Restart();
    EXPECT_FALSE(Prefs::Has("int"));
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_EQ(folder.Read("save.json.damaged-1"), "");
}

TEST_F(SavedPrefs, ValuesOfTheWrongKindOrSizeReadAsTheFallback) {
    // 2147483648 is one more than an int holds, and 1e300 is beyond a float as well.
    folder.Write("save.json", R"({"good": 5, "text": "5x", "real": 5.5, "long": 2147483648, "vast": 1e300, "yes": true,
                                  "null": null})");
    Restart();
    EXPECT_EQ(Prefs::GetInt("good"), 5);
    EXPECT_EQ(Prefs::GetText("good", "fallback"), "fallback");
    EXPECT_EQ(Prefs::GetReal("vast", -1), -1);
    for (const char* key : {"text", "real", "long", "vast", "yes", "null"})
        EXPECT_EQ(Prefs::GetInt(key, -1), -1) << key;
}

TEST_F(SavedPrefs, NumbersSavedAsDecimalTextOrWholeRealsReadAsThoseNumbers) {
    const std::string saved = R"({"text": "12346", "negative": "-7", "whole": 12346.0, "wide": 987654321.0,
        "zero": -0.0, "decimal": "2.5", "list": "304;305;308", "name": "007", "tiny": 1e-400})";
    folder.Write("save.json", saved);
    Restart();
    EXPECT_EQ(Prefs::GetInt("text"), 12346);
    EXPECT_EQ(Prefs::GetInt("negative"), -7);
    EXPECT_EQ(Prefs::GetReal("text"), 12346);
    EXPECT_EQ(Prefs::GetInt("whole"), 12346);
    EXPECT_EQ(Prefs::GetInt("wide"), 987'654'321);
    EXPECT_EQ(Prefs::GetReal("wide"), 987'654'321.0f);
    EXPECT_EQ(Prefs::GetInt("zero", -1), 0);
    EXPECT_EQ(Prefs::GetReal("decimal"), 2.5f);
    EXPECT_EQ(Prefs::GetInt("tiny", -1), 0);
    // A text stays a text.
    EXPECT_EQ(Prefs::GetText("text"), "12346");
    EXPECT_EQ(Prefs::GetText("list"), "304;305;308");
    EXPECT_EQ(Prefs::GetText("name"), "007");
    EXPECT_EQ(Prefs::GetInt("name"), 7);

    // Saving coins rewrites the other values too: texts stay texts, and 987654321 is not rounded
    // to 987654336, the nearest float.
    SaveCoins(1);
    Restart();
    EXPECT_EQ(Prefs::GetText("text"), "12346");
    EXPECT_EQ(Prefs::GetInt("wide"), 987'654'321);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_EQ(folder.Read("save.json.damaged-1"), "");
}

TEST_F(SavedPrefs, WhatCannotBeReadIsWarnedOnceByFileAndTheFileKeptBeforeItIsReplaced) {
    const std::string saved = R"({"coins": 12.5, "gems": "many", "name": 5, "flag": true, "kept": 1})";
    folder.Write("save.json", saved);
    Restart();
    const std::string file = folder.Path() + "/save.json";
    // A flag is neither a number nor a text, so it is reported on opening; the other values are
    // reported when they are read as the wrong kind.
    EXPECT_EQ(log.Count("\"flag\" in " + file), 1);
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
        EXPECT_EQ(Prefs::GetReal("gems", -1), -1);
        EXPECT_EQ(Prefs::GetText("name", "x"), "x");
    }
    EXPECT_FALSE(Prefs::Has("flag"));
    for (const char* key : {"coins", "gems", "name"}) EXPECT_EQ(log.Count(fmt::format("\"{}\" in {}", key, file)), 1);
    EXPECT_EQ(log.Count("cannot read"), 3);

    // Three saves, but only the first replaces the file with the unreadable values, so one copy is
    // made.
    for (int coins = 2; coins < 5; ++coins) SaveCoins(coins);
    EXPECT_EQ(folder.Read("save.json.damaged-1"), saved);
    EXPECT_EQ(folder.Read("save.json.damaged-2"), "");
    EXPECT_EQ(log.Count("kept as it was in " + file + ".damaged-1"), 1);

    // A value that is written is no longer the file's, and the game's own values are read silently.
    Prefs::SetText("coins", "lots");
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    EXPECT_EQ(log.Count("\"coins\""), 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    // It could not be read as a number, but its text has survived the saves.
    EXPECT_EQ(Prefs::GetText("gems"), "many");
}

TEST_F(SavedPrefs, AValueFirstFoundUnreadableAfterAWriteKeepsTheFileThatHoldsItThen) {
    folder.Write("save.json", R"({"gems": "many"})");
    Restart();
    SaveCoins(1);
    SaveCoins(2);
    EXPECT_EQ(folder.Read("save.json.damaged-1"), "");
    // Two saves have gone by, so the file to keep is this one, with coins in it, and not the one
    // that was opened.
    const std::string before = folder.Read("save.json");
    EXPECT_EQ(Prefs::GetInt("gems", -1), -1);
    Prefs::SetInt("gems", 0);
    test::RunFrames();
    EXPECT_EQ(folder.Read("save.json.damaged-1"), before);
    EXPECT_THAT(before, testing::HasSubstr("many"));
}

TEST_F(SavedPrefs, ANumberTooLargeForAnyTypeDropsOnlyItsKey) {
    // The text value holds a similar number behind an escaped quote and must be left alone. "edge"
    // is the largest double and "whole" is 1e308; both are dropped along with the numbers outside
    // a double's range.
    const std::string saved = R"({"coins": 7, "vast": 1e400, "below": -1.5E+400, "long": 1)" + std::string(400, '0') +
                              R"(, "edge": 1.7976931348623157e308, "over": 1.8e308, "text": "1e400 \" 1e400",
                              "whole": 0.000001e314, "after": 8})";
    folder.Write("save.json", saved);
    Restart();
    EXPECT_EQ(log.Count("is damaged"), 0);
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetInt("after"), 8);
    EXPECT_EQ(Prefs::GetText("text"), "1e400 \" 1e400");
    const std::string file = folder.Path() + "/save.json";
    for (const char* key : {"vast", "below", "long", "over", "edge", "whole"}) {
        EXPECT_FALSE(Prefs::Has(key)) << key;
        EXPECT_EQ(log.Count(fmt::format("ignoring the saved value of \"{}\" in {}", key, file)), 1) << key;
    }
    SaveCoins(9);
    EXPECT_EQ(folder.Read("save.json.damaged-1"), saved);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 9);
    EXPECT_EQ(Prefs::GetInt("after"), 8);
}

TEST_F(SavedPrefs, AFileOfAnotherShapeIsSetAsideAndTheLastGoodCopyUsed) {
    Restart();
    SaveCoins(10);
    SaveCoins(20);
    const std::string wrong = R"({"data": {"PlayerInfoModeCoin": 12346, "PlayerInfoModeGem": 5}})";
    Prefs::Close();
    folder.Write("save.json", wrong);
    Restart();
    // The good copy is the file from before the last save, so it holds 10 and not 20.
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_FALSE(Prefs::Has("data"));
    EXPECT_EQ(log.Count(folder.Path() + "/save.json is damaged and has been set aside as " + folder.Path() +
                        "/save.json.damaged-1"),
              1);
    SaveCoins(30);
    SaveCoins(40);
    EXPECT_EQ(folder.Read("save.json.damaged-1"), wrong);
}

TEST_F(SavedPrefs, EveryDamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Restart();
    SaveCoins(10);
    SaveCoins(20);
    int number = 0;
    const std::string deep = R"({"coins": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Besides broken syntax, a file is refused for being too deep, too long (17 MB of blanks
    // before a valid object) or of another shape. The leading zero in 01e400 is an error of
    // syntax, so the whole file is refused and not just the key.
    const std::vector<std::string> allDamaged = {R"({"coins": 2)", "", "[1]", deep, std::string(17 << 20, ' ') + "{}",
                                                 // Of another shape, or with a number that a JSON reader cannot take
                                                 R"({"data": {"coins": 2}})", R"({"coins": 2, "list": [2]})",
                                                 R"([{"coins": 2}])", R"("coins")", "2", "null",
                                                 R"({"coins": 01e400})"};
    for (const std::string& damaged : allDamaged) {
        Prefs::Close();
        folder.Write("save.json", damaged);
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 10);
        // With the damaged file moved away, this save leaves the good copy alone, so the next
        // round finds 10 again.
        SaveCoins(30);
        // Compared as a bool, so that a failure does not print 17 MB.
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
    // No value is set any more: the last one, 1000, must reach the disk by a later attempt of its
    // own.
    EXPECT_TRUE(test::RunUntil([&] { return folder.Read("save.json").find("1000") != std::string::npos; }));
}

TEST_F(SavedPrefs, AFolderThatCannotBeMadeLeavesTheGamePlayable) {
    folder.Write("file", "");
    // A plain file stands where a folder is needed, so nothing can be saved and the values live in
    // memory only.
    Prefs::Open(folder.Path() + "/file/data");
    SaveCoins(1);
    SaveCoins(2);
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
    EXPECT_EQ(log.Count("cannot save"), 1);
}

TEST_F(SavedPrefs, ASecondGameIsRefusedUntilTheFirstHasGone) {
    {
        // Holds the folder as another running game would; the refusal must name that folder.
        const SaveFile firstGame(folder.Path());
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(folder.Path())));
    }
    EXPECT_NO_THROW(Restart());
}

}  // namespace
}  // namespace engine
