/*
 * Ties a segment to the SnakeRole on its head, which makes the food that the segment drops. Init
 * has to run before CreateFood, which uses that role.
 */
#include "snake/body/snake_body.h"

#include "snake/body/snake_role.h"

namespace ravlo {

using namespace engine;

void SnakeBody::Init(int index, BodyType type, Object& head, Object& parent) {
    ChainLink::Init(index, type, head, parent);
    snakeRole = head.Require<SnakeRole>();
}

void SnakeBody::CreateFood() const {
    if (bodyType == BodyType::Body) snakeRole->DropFood(ClampToMap(Self().Position()));
}

}  // namespace ravlo
