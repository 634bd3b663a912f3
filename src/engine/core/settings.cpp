/*
 * Turns JSON into vectors and colours, and keeps one flag for each member of an object being read.
 * Take sets the flag and RejectUnknown throws at the first one still unset, so it belongs after
 * the last read.
 */
#include "engine/core/settings.h"

namespace engine {
namespace {

template <class Vector>
Vector ReadVector(const Json& json) {
    if (json.IsNumber()) return Vector(json.As<float>());
    if (!json.IsList() || std::ssize(json.Items()) != Vector::length()) {
        throw json.Mismatch(fmt::format("{} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = json.Items()[i].As<float>();
    return vector;
}

}  // namespace

void FromJson(const Json& json, Vec2& out) { out = ReadVector<Vec2>(json); }
void FromJson(const Json& json, Vec3& out) { out = ReadVector<Vec3>(json); }
void FromJson(const Json& json, Vec4& out) { out = ReadVector<Vec4>(json); }
void FromJson(const Json& json, Color& out) { out = Color::Parse(json.Text()); }

const Json& Settings::Take(std::string_view key) {
    // Flags match members by position and are counted at construction, so the object must keep its
    // members meanwhile. An absent key sets none.
    for (size_t i = 0; i < asked.size(); ++i) {
        if (object.Fields()[i].key == key) asked[i] = true;
    }
    return object[key];
}

void Settings::RejectUnknown() const {
    for (size_t i = 0; i < asked.size(); ++i) {
        if (!asked[i]) throw Error("unknown setting \"{}\"", object.Fields()[i].key);
    }
}

}  // namespace engine
