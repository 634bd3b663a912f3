// A script's way to name an object: "Box_MainUI/main_coin/amountTxt". Each name is looked for depth first below the one
// before it, and "name[2]" is the third of that name.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace ravlo::drive {

class Path {
public:
    explicit Path(const std::string& text);

    engine::Object* Find() const;
    // Says which name is the first that finds nothing.
    std::string WhyAbsent() const;

private:
    struct Step {
        std::string name;
        int skip = 0;
    };

    static Step ParseStep(std::string_view written);
    engine::Object* FindFirstSteps(std::size_t count) const;

    std::vector<Step> steps;
};

std::vector<engine::Object*> RootObjects();
// Every object of the scene, active or not, depth first.
std::vector<engine::Object*> AllObjects();

}  // namespace ravlo::drive
