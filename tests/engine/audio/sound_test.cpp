/*
 * Plays generated clips through a test loudspeaker and reads the resulting mix from its output.
 * Level() writes a WAV file with one constant level for each side, and Play() starts it on a new
 * object; a test then either steps frames or listens and compares levels. The device has to be
 * opened before anything can be heard. Device, folder and clip counter belong to the fixture, so
 * each test has its own.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "support/loudspeaker.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr uint32_t Rate = test::Loudspeaker::Rate;
constexpr float Tolerance = 0.01f;

// Sounds are constant levels, so the mix can be read off the output.
class Sound : public testing::Test {
protected:
    Sound() { Assets::SetFolders({folder.Path()}); }

    SoundClipRef Level(Vec2 level, double seconds = 0.25) {
        std::string wav;
        // Appends the fields as they lie in memory, so the type of each argument decides its width
        // in the file: 16u takes four bytes and uint16_t{1} two. WAV is little-endian, and so must
        // the machine be.
        const auto put = [&](auto... fields) { (wav.append(reinterpret_cast<char*>(&fields), sizeof fields), ...); };
        const auto count = static_cast<uint32_t>(seconds * Rate);
        wav += "RIFF";
        // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8
        // for the data header, and 4 for each pair of 16-bit samples.
        put(36 + 4 * count);
        wav += "WAVEfmt ";
        // Uncompressed samples, two channels, the rate, bytes per second, bytes per pair of
        // samples and bits per sample.
        put(16u, uint16_t{1}, uint16_t{2}, Rate, 4 * Rate, uint16_t{4}, uint16_t{16});
        wav += "data";
        put(4 * count);
        for (uint32_t i = 0; i < count; ++i) put(int16_t(level.x * 32767), int16_t(level.y * 32767));

        // A new name for each clip, so that none replaces the file of another.
        const std::string name = std::to_string(++clips) + ".wav";
        folder.Write(name, wav);
        return SoundClip::Load(name);
    }

    static SoundSource& Play(const SoundClipRef& clip, SoundOptions options = {}, Vec3 position = Vec3(0)) {
        auto& source = Object::Create("sound").Add<SoundSource>();
        source.Self().SetPosition(position);
        source.Play(clip, options);
        return source;
    }

    test::Loudspeaker device;
    test::TempFolder folder;
    int clips = 0;
};

TEST_F(Sound, PlayingFollowsTheFramesWithADeviceOrWithout) {
    test::LogWatch log;
    for (const char* driver : {"absent", "disk"}) {
        device.Open(driver);
        // 30 frames end just before 0.51 seconds and the 31st goes past, as at sixty frames a
        // second.
        const SoundClipRef clip = Level({0.1f, 0.1f}, 0.51);
        const SoundSource& once = Play(clip);
        SoundSource& loop = Play(clip, {.loop = true});
        // Game time stands still from here on, and the sounds must run on regardless.
        Time::SetScale(0);
        test::RunFrames(30);
        EXPECT_TRUE(once.IsPlaying()) << driver;
        test::RunFrames(1);
        EXPECT_FALSE(once.IsPlaying()) << driver;
        EXPECT_TRUE(loop.IsPlaying()) << driver;
        loop.Self().SetActive(false);
        EXPECT_FALSE(loop.IsPlaying()) << driver;
    }
    // Just the absent driver leaves a message, and just one, although two sounds were played on
    // it.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("no sound device")));
}

TEST_F(Sound, AMissingOrMalformedClipIsNamedOnceAndPlaysNothing) {
    test::LogWatch log;
    folder.Write("noise.mp3", "not a sound at all");
    for (const char* address : {"noise.mp3", "absent.mp3"}) {
        EXPECT_FALSE(Play(SoundClip::Load(address)).IsPlaying());
        // The second attempt gives null again but adds no second line to the log.
        EXPECT_EQ(SoundClip::Load(address), nullptr);
        EXPECT_EQ(log.Count(address), 1);
    }
}

TEST_F(Sound, SixtyOfOneSoundLeaveRoomForAnother) {
    device.Open();
    const SoundClipRef left = Level({0.2f, 0});
    const SoundClipRef right = Level({0, 0.1f});
    for (int i = 0; i < 60; ++i) Play(left);
    Play(right);
    const Vec2 peak = device.ListenForPeak();
    // Sixty copies would add up to 12. They must stay below the ceiling by themselves, because a
    // limiter at work would turn down the right side too, and that keeps its full 0.1.
    EXPECT_GT(peak.x, 0.2f - Tolerance);
    EXPECT_LT(peak.x, Limiter::Ceiling - Tolerance);
    EXPECT_NEAR(peak.y, 0.1f, Tolerance);
}

TEST_F(Sound, LoudSoundsTogetherAreTurnedDownInsteadOfClipped) {
    device.Open();
    // Each turn makes a new clip, so these do not count as copies of one sound. They add up to 3.2
    // on the left and 0.8 on the right. The left is brought down to the ceiling and the right by
    // the same factor, which keeps the ratio of 4.
    for (int i = 0; i < 4; ++i) Play(Level({0.8f, 0.2f}), {.loop = true});
    const Vec2 peak = device.ListenForPeak();
    EXPECT_NEAR(peak.x, Limiter::Ceiling, Tolerance);
    EXPECT_NEAR(peak.y, peak.x / 4, Tolerance);
}

TEST_F(Sound, ALoopHasNoGapAndEndsWithItsObject) {
    device.Open();
    // The clip lasts 0.03 seconds, so the quarter of a second required below takes in at least
    // eight joins, and a gap at any of them would drop below the level.
    SoundSource& music = Play(Level({0.5f, 0.5f}, 0.03), {.loop = true});
    const std::vector<Vec2> heard = device.Listen();
    // Silence before the first sound is allowed and skipped.
    const auto start = std::ranges::find_if(heard, [](Vec2 sample) { return sample.x > 0; });
    EXPECT_GT(heard.end() - start, Rate / 4);
    EXPECT_TRUE(std::all_of(start, heard.end(), [](Vec2 sample) { return sample.x > 0.5f - Tolerance; }));

    music.Self().DestroyNow();
    // Looks at the last sample, since the sound may still be heard at the start of the recording.
    EXPECT_EQ(device.Listen().back(), Vec2(0));
}

TEST_F(Sound, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    device.Open();
    Object::Create("MainCamera");
    // The source is 40 units along x from the origin. It is heard on the right alone, and the
    // distance halves its level from 0.8 to 0.4.
    Play(Level({0.8f, 0.8f}), {.positional = true}, {40, 0, 0});
    const Vec2 peak = device.ListenForPeak();
    EXPECT_NEAR(peak.x, 0, Tolerance);
    EXPECT_NEAR(peak.y, 0.4f, Tolerance);
}

}  // namespace
}  // namespace engine
