// Laying a row of segments behind a head, as arena snakes, the boss, the showcase and the showdown all do.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ravlo {

enum class BodyType { Body, Tail };

// First segment first, tail last.
using Chain = std::vector<engine::Handle<engine::Object>>;

inline BodyType TypeAt(int index, int length) { return index == length - 1 ? BodyType::Tail : BodyType::Body; }

// The names of a skin's templates.
std::string HeadTemplate(int skin);
std::string BodyTemplate(int skin);
std::string TailTemplate(int skin);
std::string SplashTemplate(int skin);

// Puts `segment` so far behind `front`, facing it.
void PlaceBehind(engine::Object& segment, const engine::Object& front, float distance);

// Copies of `body`, and last of `tail`, in a straight line behind the head. They keep their templates' scale.
Chain BuildChain(const engine::Object& head, const engine::Object& body, const engine::Object& tail, int length,
                 float spacing);

void ScaleChain(const Chain& chain, float scale);
// A boss's segments stand so close for their scale that they would merge into a smooth tube with a black shadow. This
// hides the meshes of all but every few; the segments themselves stay.
void ThinOut(const Chain& chain, float spacing, float scale);
// Dooms the segments and empties the list.
void DestroyChain(Chain& chain);

// A segment's place in its chain. It takes no steps of its own: the head moves the whole chain in one loop.
class ChainLink : public engine::Component {
public:
    virtual void Init(int index, BodyType type, engine::Object& head, engine::Object& parent);

    int Index = 0;
    BodyType bodyType = BodyType::Body;
    engine::Handle<engine::Object> Head;
    // The segment in front, or the head.
    engine::Handle<engine::Object> Parent;
};

// Gives every segment a Link that knows its place.
template <std::derived_from<ChainLink> Link>
void LinkChain(const Chain& chain, engine::Object& head) {
    const int length = static_cast<int>(chain.size());
    for (int i = 0; i < length; ++i) chain[i]->Add<Link>().Init(i, TypeAt(i, length), head, i ? *chain[i - 1] : head);
}

}  // namespace ravlo
