// Follows every reference from the code to the assets, and from one asset to another.
#include <gmock/gmock.h>

#include <map>

#include "app/boot.h"
#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/assets/mesh.h"
#include "engine/assets/picture.h"
#include "engine/assets/templates.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/utf8.h"
#include "framework/util/built_in_head.h"
#include "support/game_sources.h"
#include "support/source_folder.h"

namespace ravlo {
namespace {

using namespace engine;
using test::CapturesInSources;
using Names = std::vector<std::string>;

// Each test runs against the assets folder of the source tree, not the small one under
// tests/assets. gtest builds a new fixture for each test, so both steps are repeated; the folder
// is set first so that whatever Assemble() reads comes from there.
class Content : public testing::Test {
protected:
    Content() {
        Assets::SetFolders({test::SourceFolder() + "/assets"});
        Assemble();
    }
};

// Both ends are included: Numbers(1, 3) gives "1", "2" and "3". If first is above last, the list
// is empty.
Names Numbers(int first, int last) {
    Names numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

// Suits numeric fields, since Dump() turns an Id of 304 into "304", ready to be put on the end of
// an address.
Names Column(const std::string& table, std::string_view field) {
    Names values;
    for (const Json& row : Assets::ReadJson("Data/" + table).Items()) values.push_back(row[field].Dump());
    return values;
}

// Without their extensions. A template with variants stands for those.
Names AddressesIn(const Names& folders) {
    Names addresses;
    for (const std::string& folder : folders) {
        for (const std::string& file : Assets::List(folder)) {
            // Cuts at the last dot. A name without a dot stays whole, because rfind then gives
            // npos and substr takes everything.
            const std::string address = file.substr(0, file.rfind('.'));
            // Files other than JSON get a null value here and so take the plain path below.
            const Json variants = file.ends_with(".json") ? Assets::ReadJson(file)["variants"] : Json();
            if (variants.IsNull()) {
                addresses.push_back(address);
                continue;
            }
            // The variants are either an object in the template itself or the address of another
            // JSON file with such an object. Only the keys matter, and they are put on the end
            // without a separator: "FoodGroup/SnakeFood" with the key "304" gives
            // "FoodGroup/SnakeFood304". The bare address is left out, so code that asks for it
            // without an ending fails the test.
            for (const auto& row : (variants.IsText() ? Assets::ReadJson(variants.Text()) : variants).Fields()) {
                addresses.push_back(address + row.key);
            }
        }
    }
    return addresses;
}

// All that the code can ask for: by full address, and templates and pictures by their short names too.
std::set<std::string> NamesOnOffer() {
    std::set<std::string> names;
    for (const std::string& address : AddressesIn({""})) {
        names.insert(address);
        for (const std::string folder : {"ArtResources/Prefabs/", "UI/UIAssets/"}) {
            // "ArtResources/Prefabs/Fx/Shield" is thus on offer in full and as "Fx/Shield".
            if (address.starts_with(folder)) names.insert(address.substr(folder.size()));
        }
    }
    return names;
}

// The addresses that the code completes as it runs, each with all that it may put on the end.
std::map<std::string, Names> Stems() {
    // Taken from the table, so a new skin row at once requires a head, body, tail, food and splash
    // of its own.
    const Names skins = Column("SnackSkinData", "Id");
    // A key has to equal the name captured from the source, up to the point where the code
    // completes it, and the endings follow without a separator. "Result2UI/" and "Result2UI/title"
    // are therefore separate entries. Numbers() includes its last value, hence the - 1 for the
    // heads.
    return {
        {"DragonHead/DragonHead", skins},
        {"DragonBody/DragonBody", skins},
        {"DragonTail/DragonTail", skins},
        {"FoodGroup/SnakeFood", skins},
        {"Fx/Splash", skins},
        {"DragonBodyChange", Numbers(1, 3)},
        {"DragonTailChange", Numbers(1, 3)},
        {"Icon/Head/head", Numbers(0, BuiltInHeadCount - 1)},
        {"Icon/Title/",
         {"Global/0", "Global/1", "Global/2", "Day/0", "Day/1", "Day/2", "Kill/0", "Kill/1", "Kill/2", "Endless/0",
          "Bounty/0"}},
        {"RankUI/ICN_Rank_", Numbers(1, 3)},
        {"Result2UI/", Numbers(0, 2)},
        {"Result2UI/title", Numbers(1, 4)},
        {"SkinUI/puton", Numbers(0, 1)},
        {"SkinUI/xiyou", Numbers(0, 1)},
        {"SkinUI/shishi", Numbers(0, 1)},
    };
}

// Collects the address literals from the sources, completes those that are stems with every
// possible ending, and looks each result up among the names on offer. Code that builds an address
// from a new stem needs an entry in Stems(), or the bare stem is reported as absent.
TEST_F(Content, EveryAddressInTheCodeLeadsToAnAsset) {
    const auto onOffer = NamesOnOffer();
    const auto stems = Stems();
    // Whole folders, whose entries the tables name; a path of elements; and a file that a deployment may add.
    const std::set<std::string> others{"Data/",
                                       "Plane/",
                                       "ShopSnake/",
                                       "ArtResources/Models/",
                                       "GameStatus/bossTxt",
                                       "GameStatus/bossLevelTex",
                                       "Plurn/VextoChannels"};

    // Takes quoted text that starts with a capital and has a slash. Braces at the end are dropped,
    // so "Fx/Splash{}" is captured as "Fx/Splash", while a final slash is kept, as in "Data/".
    // Text under "Assets/" is left to the third pattern, which removes that prefix and the
    // extension.
    auto named = CapturesInSources(R"re("(?!Assets/)([A-Z]\w+/[\w/]*)[{}/]*")re");
    // Short names such as "Crown" have no slash, so they are recognised by the call around them.
    named.merge(CapturesInSources(R"re((?:GetPrefabPoolObj|LoadPrefab)\("(\w+)")re"));
    named.merge(CapturesInSources(R"re("Assets/([\w/]+)\.\w+")re"));
    // If the patterns stopped matching, the loop would have nothing to check and would pass. One
    // name with a slash and one without show that they still work.
    ASSERT_THAT(named, testing::IsSupersetOf({"Fx/Shield", "Crown"}));
    for (const std::string& name : named) {
        if (others.contains(name)) continue;
        // A name that is not a stem gets one empty ending and so is checked as it is.
        for (const std::string& ending : stems.contains(name) ? stems.at(name) : Names{""}) {
            EXPECT_TRUE(onOffer.contains(name + ending)) << name + ending;
        }
    }
}

// The two sets must be equal, so a clip that no code plays fails the test just as a played name
// without a file does.
TEST_F(Content, TheSoundsThatTheCodePlaysAreThoseThatShip) {
    std::set<std::string> shipped;
    for (const std::string& file : Assets::List("ArtResources/AudioClip")) {
        // Loading also proves that the file decodes. Music, known by the ending Bgm.mp3, must last
        // over 30 seconds; other clips just must not be practically empty.
        EXPECT_GT(SoundClip::Load(file)->Seconds(), file.ends_with("Bgm.mp3") ? 30 : 0.02) << file;
        shipped.merge(test::Captures(file, R"((\w+)\.mp3)"));
    }
    // A name is found as the first argument of Play, PlaySound or PlayMusic, in an assignment to
    // something that ends in Sound or Music, or as the result of a const Sound() method. A name
    // handed over in another way goes unseen, and its file then counts as unused.
    EXPECT_EQ(CapturesInSources(
                  R"re((?:\bPlay(?:Sound|Music)?\(|(?:Sound|Music) = |Sound\(\) const[a-z ]+\{ return )"(\w+)")re"),
              shipped);
}

// A head with its jaw, and a segment with its ridge, are weighed together in skin_content_test.cpp.
int TriangleBudget(std::string_view model) {
    // Decided by the start of the model's name. Whatever is outside City/, Dragon/ and Food/ may
    // have 300 triangles.
    if (model.starts_with("City/")) return 2000;
    if (model.starts_with("Dragon/")) return model.find("Head") != std::string_view::npos ? 1500 : 150;
    return model.starts_with("Food/") ? 50 : 300;
}

// A missing picture, model or font is logged, which fails the test.
TEST_F(Content, EveryTemplateBuildsWithItsModelsWithinBudget) {
    // The loop builds from an address alone, so templates that need arguments have to be listed
    // here by their full address.
    const std::set<std::string> needArguments{"ArtResources/Prefabs/BaconLink", "ArtResources/Prefabs/Prop",
                                              "ArtResources/Prefabs/DragonParts/Piece",
                                              "ArtResources/Prefabs/FoodGroup/Heap"};
    for (const std::string& address : AddressesIn({"ArtResources/Prefabs", "Scenes", "UI/UIPrefab", "UI/UIPrefabs"})) {
        if (needArguments.contains(address)) continue;
        Object& root = Templates::BuildDormant(address);
        for (const auto* renderer : root.GetAllInTree<MeshRenderer>()) {
            const Mesh& mesh = *renderer->GetMesh();
            EXPECT_LE(mesh.TriangleCount(), TriangleBudget(mesh.name)) << mesh.name;
        }
        // Removed at once, so that the templates do not pile up in the scene.
        root.DestroyNow();
    }
}

TEST_F(Content, EveryPictureShowsSomething) {
    for (const std::string& file : Assets::List("UI/UIAssets")) {
        const Bitmap bitmap = Picture::Load(file)->Rasterize(32, 32);
        // A picture is clear if all bytes of all its pixels are 0. The comparison works both ways:
        // Kit/clear.svg has to be blank, and every other picture must not be.
        const bool isClear = std::ranges::count(bitmap.pixels, 0) == std::ssize(bitmap.pixels);
        EXPECT_EQ(isClear, file.ends_with("Kit/clear.svg")) << file;
    }
}

// Gathers the text of all sources and JSON assets without asking what is shown on screen, so one
// new character anywhere in them must exist in every face.
TEST_F(Content, EveryCharacterOfEveryTextIsInEveryFace) {
    std::string texts;
    for (const std::string& source : test::ReadSources("src")) texts += source;
    for (const std::string& file : Assets::List("")) {
        if (file.ends_with(".json")) texts += Assets::ReadJson(file).Dump();
    }
    const std::u32string all = DecodeUtf8(texts);
    const std::set<char32_t> characters(all.begin(), all.end());
    // Guards against a failed read or decoding, which would leave few characters to check and let
    // the loop pass.
    ASSERT_TRUE(characters.contains(U'龙'));

    for (const Json& face : Assets::ReadJson("ArtResources/Font/fzlt")["faces"].Items()) {
        const Typeface& typeface = Font::Named("fzlt")->Face(face["name"].Text());
        for (const char32_t character : characters) {
            // Control characters such as line breaks need no glyph. Index 0 is the glyph that
            // fonts reserve for missing characters.
            EXPECT_TRUE(character < U' ' || typeface.Find(character).index != 0)
                << typeface.Name() << " lacks " << EncodeUtf8({&character, 1});
        }
    }
}

}  // namespace
}  // namespace ravlo
