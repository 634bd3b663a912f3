// The burst of coins and gems that fly from a button to their counters. Positions are in the world.
#pragma once

#include <functional>

#include "engine/core/task.h"
#include "engine/scene/object.h"

namespace ravlo {

class ItemBoomEffect final : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    // Makes the pieces and starts them. `callback` runs once, when the last has arrived; at once if there are none.
    engine::Task<> Setup(Vec3 originPos, float radius, int coinsCount, Vec3 coinsEndPos, int gemsCount, Vec3 gemsEndPos,
                         std::function<void()> callback = {});
    // Starts the pieces that the last Setup made.
    void StartEffect(Vec3 originPos, float radius, std::function<void()> callback = {});

    void Configure(engine::Settings& settings) override;

    float duration1 = 0.4f;  // out to the circle
    float duration2 = 0.4f;  // a random step further
    float duration3 = 0.4f;  // home
    int CoinsCount = 10;
    int GemsCount = 1;
    Vec3 CoinsEndPos{0};
    Vec3 GemsEndPos{0};

private:
    using Pieces = std::vector<engine::Handle<engine::Object>>;

    engine::Task<Pieces> MakePieces(std::string_view name, int count);
    void Fly(engine::Object& piece, Vec3 direction, float radius, Vec3 home, std::function<void()> arrived) const;

    // Coins first.
    Pieces objList;
};

}  // namespace ravlo
