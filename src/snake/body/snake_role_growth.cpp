// How a snake grows longer, larger and grander.
#include <cstdlib>
#include <utility>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "snake/body/head.h"
#include "snake/body/snake_body.h"
#include "snake/body/snake_role.h"

namespace ravlo {
namespace {

using namespace engine;

// The time grows with the chain, so a swallow keeps its pace: ten segments take 0.6 seconds.
constexpr float SwallowSecondsPerSegment = 0.06f;
// What a swallow adds to a segment's scale, by its distance from the crest.
constexpr std::array SwallowSwell{0.9f, 0.6f, 0.2f};
// With three swell values the reach is 2, so a crest in mid-chain swells five segments.
constexpr int SwallowReach = static_cast<int>(SwallowSwell.size()) - 1;

}  // namespace

void SnakeRole::AddLength(int count) { Lengthen(count, true); }

void SnakeRole::OutAddLength(int count) { Lengthen(count, false); }

void SnakeRole::Lengthen(int count, bool isScale) {
    // Before Load has stored the templates there is nothing to copy, so the request is dropped,
    // not kept for later.
    if (Length() >= MaxBodyCount || !SnakeBodyPrefab) return;
    for (int i = 0; i < count; ++i) {
        if (Bodys.empty()) {
            AppendNew(BodyType::Tail, isScale);
            continue;
        }
        Object& tail = *Bodys.back();
        // The tail is lifted out first, so that Last() is the segment in front of it while the new
        // body takes its place. The same tail object then rejoins behind.
        Bodys.pop_back();
        AppendNew(BodyType::Body, isScale);
        Append(tail, BodyType::Tail, isScale);
    }
}

void SnakeRole::AppendNew(BodyType type, bool isScale) {
    Object& segment = (type == BodyType::Tail ? SnakeTailPrefab : SnakeBodyPrefab)->Copy();
    // Dressed at once, so that a new segment matches the tier the rest of the chain shows.
    CreateChangeSkinBody(segment, type);
    segment.SetName(Self().Name());
    if (isScale) segment.SetLocalScale(Scale());
    Append(segment, type, isScale);
}

void SnakeRole::Append(Object& segment, BodyType type, bool isScale) {
    PlaceBehind(segment, Last(), isScale ? BodyDistance() : bodyDistance);
    // Length() and Last() must be read before the segment joins the list: they are then its index
    // and the one in front. A returning tail already has a SnakeBody, which is given its new
    // place.
    segment.GetOrAdd<SnakeBody>().Init(Length(), type, Self(), Last());
    Bodys.emplace_back(segment);
}

void SnakeRole::AddScale(float num) {
    AddScaleValue(num);
    Self().SetLocalScale(Scale());
    chainNeedsScaling = true;
}

void SnakeRole::ApplyScale() {
    Self().SetLocalScale(Scale());
    ScaleChain(Bodys, Scale());
}

void SnakeRole::OnUpdate() {
    // Reading the flag also clears it, so several AddScale calls in between cost one pass over the
    // chain.
    if (std::exchange(chainNeedsScaling, false)) ScaleChain(Bodys, Scale());
}

Task<> SnakeRole::ChangeSkinBody(int tier) {
    // A head without models gives a cap of -1, which the next line turns away together with tier
    // 0.
    tier = std::min(tier, static_cast<int>(Skins.size()) - 1);
    if (tier <= 0 || !ShowHeadSkin(Skins, tier)) co_return;
    // Noted before the wait, because the check after it compares against this value to notice a
    // later change.
    ChangeSkinIndex = tier;
    TierMeshes meshes = co_await TierMeshes::Load(*GamingManager, tier);
    // A higher tier whose templates were already pooled may have overtaken this one.
    if (tier != ChangeSkinIndex) co_return;
    // Kept as well as applied, since segments added later are dressed from it.
    tierMeshes = std::move(meshes);
    tierMeshes.Dress(Bodys);
}

const Object* SnakeRole::ShownSkin() const {
    const auto shown = std::ranges::find_if(Skins, [](const Handle<Object>& skin) { return skin->IsActiveSelf(); });
    return shown == Skins.end() ? nullptr : shown->Get();
}

void SnakeRole::EatFood() {
    // Swallows that start together would look like one, and a magnet sweep starts dozens.
    if (Bodys.empty() || !swallowGate.Passes()) return;
    // The end is fixed when the swallow starts, though the chain may be cut or grow before it gets
    // there.
    const int last = Length() - 1;
    const float seconds = static_cast<float>(Length()) * SwallowSecondsPerSegment;
    Tween::Number(this, 0, static_cast<float>(last), seconds, [this, last](float value) {
        const int crest = static_cast<int>(std::lround(value));
        // On arrival every segment returns to plain scale, which clears the last of the swell. A
        // chain of one segment has its crest at the end from the start and never swells.
        if (crest == last) return ScaleChain(Bodys, Scale());
        ShowSwallow(crest);
    });
}

// Leaves the segments beyond it alone, where an earlier swallow may still be on its way.
void SnakeRole::ShowSwallow(int crest) {
    // With the crest at 5, segments 0 to 2 return to plain scale, 3 and 7 gain 0.2, 4 and 6 gain
    // 0.6, and 5 gains 0.9.
    for (int i = 0; i < std::min(Length(), crest + SwallowReach + 1); ++i) {
        const int distance = std::abs(i - crest);
        if (distance > SwallowReach) {
            Bodys[i]->SetLocalScale(Scale());
        } else if (crest < Length() && (i > 0 || crest == 0)) {
            // A crest beyond the end of a chain that was cut meanwhile swells nothing, and the
            // first segment swells only while the crest is on it.
            Bodys[i]->SetLocalScale(Scale() + SwallowSwell[distance]);
        }
    }
}

void SnakeRole::EatFoodEvent() {
    if (animator) Bite(*animator);
}

}  // namespace ravlo
