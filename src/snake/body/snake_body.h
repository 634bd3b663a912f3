// One segment of an arena snake.
#pragma once

#include "snake/body/chain.h"

namespace ravlo {

class SnakeRole;

class SnakeBody final : public ChainLink {
public:
    void Init(int index, BodyType type, engine::Object& head, engine::Object& parent) override;

    // Leaves food where it lies, within the arena. A tail leaves none.
    void CreateFood() const;

    engine::Handle<SnakeRole> snakeRole;
};

}  // namespace ravlo
