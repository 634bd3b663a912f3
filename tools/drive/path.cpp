/*
 * Resolves a written path against the scene, step by step: the first name is searched for from the
 * roots, each later one below the object found before it. Nothing is remembered between calls, so
 * Find answers for the scene as it is now. A step keeps to its one match: if the next name is not
 * below it, no other object of that name is tried.
 */
#include "drive/path.h"

#include <sstream>

#include "framework/util/parse.h"

namespace ravlo::drive {

using namespace engine;

namespace {

Object* Search(const std::vector<Object*>& objects, const std::string& name, int& skip) {
    for (Object* object : objects) {
        // skip is shared by the whole recursion and drops by one at each match. For "name[2]" it
        // goes 2, 1, 0, and the third match is returned.
        if (object->Name() == name && skip-- == 0) return object;
        if (Object* found = Search(object->Children(), name, skip)) return found;
    }
    return nullptr;
}

}  // namespace

Path::Path(const std::string& text) {
    std::istringstream names(text);
    for (std::string name; std::getline(names, name, '/');) steps.push_back(ParseStep(name));
}

Path::Step Path::ParseStep(std::string_view written) {
    const std::size_t bracket = written.find('[');
    if (bracket == std::string_view::npos) return {std::string(written)};
    // In "coin[2]" the bracket is at 4 and the size is 7, so one character is taken from 5. In
    // "coin[" the count wraps round to a huge one, which substr cuts to what is there, and the
    // test for the closing bracket then refuses the step.
    const std::string_view digits = written.substr(bracket + 1, written.size() - bracket - 2);
    const int index = ParseNumber(digits).value_or(-1);
    if (!written.ends_with(']') || index < 0) throw Error("\"{}\" has no index in its brackets", written);
    return {std::string(written.substr(0, bracket)), index};
}

Object* Path::FindFirstSteps(std::size_t count) const {
    Object* found = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since Search counts it down and the path may be looked up again.
        int skip = steps[i].skip;
        found = Search(found ? found->Children() : RootObjects(), steps[i].name, skip);
        if (!found) break;
    }
    return found;
}

Object* Path::Find() const { return FindFirstSteps(steps.size()); }

std::string Path::WhyAbsent() const {
    // Counts the leading steps that find something, up to the last but one, as this is for use
    // after Find has failed. If A exists but holds no B, "A/B/C" gives 1, and B is reported as
    // missing in A.
    std::size_t found = 0;
    while (found + 1 < steps.size() && FindFirstSteps(found + 1)) ++found;
    const Step& step = steps[found];
    return fmt::format("there is no \"{}\"{} in {}", step.name, step.skip > 0 ? fmt::format("[{}]", step.skip) : "",
                       found > 0 ? FindFirstSteps(found)->Describe() : "the scene");
}

std::vector<Object*> RootObjects() {
    std::vector<Object*> roots;
    Object::Roots().ForEach([&](Object& root) { roots.push_back(&root); });
    return roots;
}

std::vector<Object*> AllObjects() {
    std::vector<Object*> objects;
    for (Object* root : RootObjects()) root->ForTree([&](Object& each) { objects.push_back(&each); });
    return objects;
}

}  // namespace ravlo::drive
