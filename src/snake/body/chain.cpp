/*
 * Builds, spaces, scales, thins and removes rows of segments for whoever holds the chain. Each
 * segment gets its position and heading from the one in front, so a chain has to be laid from the
 * head backwards. The list holds handles, so dropping it does not remove the objects; DestroyChain
 * does both.
 */
#include "snake/body/chain.h"

#include <algorithm>

namespace ravlo {

using namespace engine;

std::string HeadTemplate(int skin) { return "DragonHead/DragonHead" + std::to_string(skin); }
std::string BodyTemplate(int skin) { return "DragonBody/DragonBody" + std::to_string(skin); }
std::string TailTemplate(int skin) { return "DragonTail/DragonTail" + std::to_string(skin); }
std::string SplashTemplate(int skin) { return "Fx/Splash" + std::to_string(skin); }

void PlaceBehind(Object& segment, const Object& front, float distance) {
    const Vec3 offset = front.Forward() * distance;
    segment.SetPosition(front.Position() - offset);
    segment.Face(offset);
}

Chain BuildChain(const Object& head, const Object& body, const Object& tail, int length, float spacing) {
    Chain chain;
    const Object* front = &head;
    for (int i = 0; i < length; ++i) {
        // With a length of 3, indices 0 and 1 copy the body and index 2 the tail. A length of 1
        // gives a tail alone, and 0 an empty chain.
        Object& segment = (TypeAt(i, length) == BodyType::Tail ? tail : body).Copy();
        PlaceBehind(segment, *front, spacing);
        chain.emplace_back(segment);
        front = &segment;
    }
    return chain;
}

void ScaleChain(const Chain& chain, float scale) {
    for (const Handle<Object> handle : chain) {
        if (Object* segment = handle.Get()) segment->SetLocalScale(scale);
    }
}

void ThinOut(const Chain& chain, float spacing, float scale) {
    constexpr float SegmentLength = 1.3f;
    // At scale 6 and spacing 2 this is 7.8 / 2 = 3.9, cut to 3, so every third segment shows. The
    // minimum of 1 keeps the modulo below from dividing by zero when segments stand far apart.
    const size_t stride = std::max<size_t>(1, static_cast<size_t>(SegmentLength * scale / spacing));
    for (size_t i = 0; i < chain.size(); ++i) {
        // Counting from the tail keeps the tail's own meshes visible whatever the stride.
        const size_t fromTail = chain.size() - 1 - i;
        for (Object* mesh : chain[i]->Children()) mesh->SetActive(fromTail % stride == 0);
    }
}

void DestroyChain(Chain& chain) {
    for (const Handle<Object> segment : chain) {
        if (segment) segment->Destroy();
    }
    chain.clear();
}

void ChainLink::Init(int index, BodyType type, Object& head, Object& parent) {
    Index = index;
    bodyType = type;
    Head = head;
    Parent = parent;
}

}  // namespace ravlo
