// Free-standing objects that go with a snake, such as its label: they are shown, hidden and destroyed together.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ravlo {

class Companions {
public:
    // Puts it at the head with that scale, shown if the head is.
    engine::Object& Add(engine::Object& companion, const engine::Object& head, float scale);

    void SetActive(bool active) const;
    void Destroy() const;

private:
    std::vector<engine::Handle<engine::Object>> members;
};

// Gives `follower`, if there is one, the place and rotation of `leader`.
void KeepWith(engine::Handle<engine::Object> follower, const engine::Object& leader);

}  // namespace ravlo
