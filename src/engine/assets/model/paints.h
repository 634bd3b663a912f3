// Colours as models write them: a role ("body"), a fixed colour ("#FFC533"), or a mixture ("body + 30% #FFFFFF").
#pragma once

#include "engine/assets/mesh.h"

namespace engine {

void FromJson(const Json& json, Paint& out);

// A paint holds two roles. Should a mixture need more, the strongest two stand in for the rest.
Paint Mix(const Paint& from, const Paint& to, float fraction);

// One colour, or a list of colours spread evenly from 0 to 1.
struct Gradient {
    Paint At(float along) const;

    std::vector<Paint> stops{Paint{.fixed = glm::vec3(1)}};
};

void FromJson(const Json& json, Gradient& out);

}  // namespace engine
