/*
 * Exercises the services that scenes share: loading pictures and prefabs, playing sound and music,
 * following with cameras, and creating singletons on demand. A test makes its requests, runs
 * frames so that pending loads and destructions can take place, and then reads the state of the
 * objects. Callbacks write to the shared journal, and Happened() hands its entries over in order,
 * so a callback that should stay silent shows up as an extra entry.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/saves/settings_model.h"
#include "framework/scenes/cameras.h"
#include "framework/scenes/resources_tool.h"
#include "framework/scenes/scene_singleton.h"
#include "framework/scenes/sound_manager.h"
#include "framework/util/host.h"
#include "on_bench.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

class Resources : public OnBench {
protected:
    // At 10 units the rect is far from the coin's own width of 100, so the width alone tells
    // whether an image took on its picture's size.
    static Image& NewImage() { return Add(R"({"Rect": {"size": 10}, "Image": {}})").Require<Image>(); }

    ResourcesTool& resources = ResourcesTool::Instance();
};

// All four requests are made before the sprite has loaded. The image asked twice for the same
// picture keeps the terms of its first request, so it grows to 100 although the second call passes
// false, and "repeated" is never journalled. The destroyed image drops out without its callback.
TEST_F(Resources, ServesEachWaitingImageOnItsOwnTerms) {
    Image& native = NewImage();
    Image& small = NewImage();
    Image& gone = NewImage();
    resources.LoadSprite("Icon/coin", native, true, [](auto) { journal.emplace_back("first"); });
    resources.LoadSprite("Icon/coin", native, false, [](auto) { journal.emplace_back("repeated"); });
    resources.LoadSprite("Icon/coin", small);
    resources.LoadSprite("Icon/coin", gone, false, [](auto) { journal.emplace_back("gone"); });
    gone.Self().DestroyNow();
    EXPECT_FALSE(small.GetPicture());

    RunFrames();
    EXPECT_THAT(Happened(), ElementsAre("first"));
    EXPECT_EQ(small.GetPicture(), Picture::Named("Icon/coin"));
    EXPECT_EQ(native.GetRect().Width(), 100);
    EXPECT_EQ(small.GetRect().Width(), 10);
}

TEST_F(Resources, AnImageEndsWithThePictureAskedForLast) {
    // A local class cannot use automatic variables of the function around it, so the stored
    // callback has to be static.
    static Host::PictureCallback download;
    struct SlowHost : Host {
        void GetTexture(std::string_view, PictureCallback done) override { download = done; }
    };
    Host::Install(std::make_unique<SlowHost>());
    // Loads the coin beforehand, so that the later request for it is answered within the call,
    // while gem and avatar are still pending.
    resources.LoadSprite("Icon/coin", NewImage());
    RunFrames();

    Image& cell = NewImage();
    Image& patient = NewImage();
    resources.LoadAvatar("http://heads/7", patient);
    resources.LoadAvatar("http://heads/7", cell);
    resources.LoadSprite("Icon/gem", cell);
    resources.LoadSprite("Icon/coin", cell);
    EXPECT_EQ(cell.GetPicture(), Picture::Named("Icon/coin"));
    // Only the callback stored last is kept, yet the image that asked first gets the star too:
    // both requests for one address share one download. The cell has moved on to the coin, so
    // neither the star nor the late gem may replace it.
    download(Picture::Named("Icon/star"));
    RunFrames(2);
    EXPECT_EQ(cell.GetPicture(), Picture::Named("Icon/coin"));
    EXPECT_EQ(patient.GetPicture(), Picture::Named("Icon/star"));
}

TEST_F(Resources, ReleasesWhatItMadeAndMakesNothingForASceneThatHasGone) {
    const auto made = resources.LoadPrefab("Magnet", {1, 2, 3});
    RunFrames();
    EXPECT_EQ(made.Result()->Position(), Vec3(1, 2, 3));
    // Releasing destroys the instance, so the finished operation then gives an empty result.
    resources.UnloadUnusedAssets();
    EXPECT_FALSE(made.Result());

    Scene::Load("Scenes/Bench");
    const auto late = resources.LoadPrefab("Magnet");
    // The request was made while a scene change was pending. It stays unfinished instead of
    // completing with a prefab for the scene that was left.
    RunFrames(3);
    EXPECT_FALSE(late.IsDone());
}

TEST_F(Resources, ReleasesOneInstanceOrOneAddressAndLeavesTheRest) {
    const auto first = resources.LoadPrefab("Magnet");
    const auto second = resources.LoadPrefab("Magnet");
    const auto other = resources.LoadPrefab("Shield");
    RunFrames();

    resources.ReleasePrefab(*first.Result());
    EXPECT_FALSE(first.Result());
    EXPECT_TRUE(second.Result());
    // Releasing works on the full asset path, while loading takes the short name. Every remaining
    // Magnet instance goes with it.
    resources.ReleaseAssets("Assets/ArtResources/Prefabs/Magnet.prefab");
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(other.Result());
}

using Sounds = OnBench;

TEST_F(Sounds, GoWhenTheyEndWhileMusicStaysUntilCleared) {
    auto& sounds = SoundManager::Instance();
    const size_t objects = Object::Count();
    for (int twice = 0; twice < 2; ++twice) {
        sounds.PlaySound("touch");
        sounds.PlayMusic("bimbalBgm");
    }
    sounds.PlaySound("eatfood", SoundCount::Loop);
    // Four objects: one for each of the two touches, one for the music, which the second call does
    // not double, and one for the loop.
    EXPECT_EQ(Object::Count(), objects + 4);

    RunSeconds(3);
    EXPECT_FALSE(sounds.HasSound("touch"));
    EXPECT_TRUE(sounds.HasSound("eatfood"));
    EXPECT_TRUE(Scene::Require("bimbalBgm").Require<SoundSource>().IsPlaying());

    // Gives Clear() a sound that is still playing, next to the loop and the music.
    sounds.PlaySound("touch");
    sounds.Clear();
    SettingsModel().SaveAll("Ann", false, true);
    sounds.PlaySound("touch");
    sounds.PlayMusic("bimbalBgm");
    // With these settings saved, the two calls above leave no object behind, so the count is back
    // where it began.
    RunFrames(2);
    EXPECT_FALSE(sounds.HasMusic("bimbalBgm"));
    EXPECT_EQ(Object::Count(), objects);
}

using Cameras = OnBench;

TEST_F(Cameras, FollowWithoutTurningAndZoomTogether) {
    Object& main =
        Templates::InstantiateDocument(Json::Parse(R"({"name": "MainCamera", "Camera": {}, "CameraCtr": {}})"));
    Object& second = Templates::InstantiateDocument(Json::Parse(R"({"Camera": {}, "RoleInfoCamera": {}})"));
    Object& snake = Object::Create("snake");
    auto& camera = main.Require<CameraCtr>();
    camera.SetTarget(snake, ConfigCtr::CameraPos, CameraProjextionType::Orthographic);
    EXPECT_NEAR(main.Angles().x, 42.47f, 0.01f);

    snake.SetPosition({50, 0, 0});
    camera.DoUpDistance(1.2f);
    // The zoom is spread over time, so its end value can only be read after a wait, here 1.1
    // seconds.
    RunSeconds(1.1);
    EXPECT_EQ(main.Position(), ConfigCtr::CameraPos + Vec3(50, 0, 0));
    // The target moved 50 units sideways. A camera that kept turning towards it would have gained
    // yaw on the way, while this one only shifts by the fixed offset.
    EXPECT_NEAR(main.Angles().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(second.Require<Camera>().orthographicSize, 23.4f);
}

struct Lonely : SceneSingleton<Lonely> {};

TEST(SceneSingleton, IsMadeOnDemandAndToleratesNoSecond) {
    // Created before the first Instance() call so that it catches what that call logs.
    const LogWatch log;
    Lonely& first = Lonely::Instance();
    EXPECT_EQ(first.Self().Name(), "Lonely");

    Object& other = Object::Create("other");
    other.Add<Lonely>();
    RunFrames();
    // Only the surplus component is removed. The object it was added to lives on, and Instance()
    // still gives the first one.
    EXPECT_EQ(other.Get<Lonely>(), nullptr);
    EXPECT_EQ(&Lonely::Instance(), &first);
    EXPECT_THAT(log.Lines(), ElementsAre("Lonelyis nothing"));
}

}  // namespace
}  // namespace ravlo
