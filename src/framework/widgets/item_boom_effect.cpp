#include "framework/widgets/item_boom_effect.h"

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/motion/tween.h"
#include "framework/scenes/resources_tool.h"

namespace ravlo {
namespace {

using engine::Object;
using engine::Random;
using engine::Tween;

constexpr float LongestPause = 0.3f;
constexpr float FullTurn = 360;

}  // namespace

engine::Task<> ItemBoomEffect::Setup(Vec3 originPos, float radius, int coinsCount, Vec3 coinsEndPos, int gemsCount,
                                     Vec3 gemsEndPos, std::function<void()> callback) {
    const Pieces coins = co_await MakePieces("Coin", coinsCount);
    const Pieces gems = co_await MakePieces("Gem", gemsCount);
    // Stored only now, so that a burst begun during the wait does not mix with this one.
    CoinsCount = coinsCount;
    CoinsEndPos = coinsEndPos;
    GemsCount = gemsCount;
    GemsEndPos = gemsEndPos;
    objList = coins;
    objList.insert(objList.end(), gems.begin(), gems.end());
    StartEffect(originPos, radius, std::move(callback));
}

void ItemBoomEffect::StartEffect(Vec3 originPos, float radius, std::function<void()> callback) {
    const auto count = static_cast<int>(objList.size());
    if (count == 0 && callback) return callback();
    const auto arrived = [underWay = std::make_shared<int>(count), callback] {
        if (--*underWay == 0 && callback) callback();
    };
    for (int i = 1; i <= count; ++i) {
        Object& piece = *objList[i - 1];
        piece.SetPosition(originPos);
        piece.SetActive(true);
        const float angle = glm::radians(FullTurn * static_cast<float>(i) / static_cast<float>(count));
        Fly(piece, {-std::sin(angle), std::cos(angle), 0}, radius, i <= CoinsCount ? CoinsEndPos : GemsEndPos, arrived);
    }
}

void ItemBoomEffect::Configure(engine::Settings& settings) {
    settings.Read("duration1", duration1);
    settings.Read("duration2", duration2);
    settings.Read("duration3", duration3);
}

engine::Task<ItemBoomEffect::Pieces> ItemBoomEffect::MakePieces(std::string_view name, int count) {
    Pieces pieces;
    if (count <= 0) co_return pieces;
    const auto first = co_await ResourcesTool::Instance().InstanceUIPrefab(name, Self());
    first->SetActive(false);
    pieces.push_back(first);
    while (std::ssize(pieces) < count) pieces.emplace_back(first->Copy({.parent = Self()}));
    co_return pieces;
}

void ItemBoomEffect::Fly(Object& piece, Vec3 direction, float radius, Vec3 home, std::function<void()> arrived) const {
    const Vec3 onCircle = piece.Position() + direction * radius;
    const Vec3 scatter{Random::Range(0.0f, radius), Random::Range(0.0f, radius), 0};
    engine::Sequence(piece)
        .Append(Tween::Move(piece, onCircle, duration1))
        .Append(Tween::Move(piece, onCircle + direction * scatter, duration2))
        .AppendWait(Random::Range(0.0f, LongestPause))
        .Append(Tween::Move(piece, home, duration3))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([&piece, arrived = std::move(arrived)] {
            piece.SetActive(false);
            arrived();
        });
}

}  // namespace ravlo
