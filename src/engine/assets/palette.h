// The colours that an object gives to a model's colour roles. One mesh serves every skin that has its shape.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace engine {

class Json;

struct Palette {
    static constexpr int Size = 12;
    static constexpr std::array<std::string_view, Size> Roles = {"body", "alt",     "trim", "muzzle", "mane", "maneTip",
                                                                 "horn", "hornTip", "iris", "nose",   "brow", "accent"};

    static constexpr std::optional<std::uint8_t> FindRole(std::string_view name) {
        for (std::uint8_t role = 0; role < Size; ++role) {
            if (Roles[role] == name) return role;
        }
        return std::nullopt;
    }

    // This palette with the roles that an object such as {"body": "#F0382F"} names replaced. Throws on anything else.
    Palette With(const Json& roles) const;

    bool operator==(const Palette&) const = default;

    std::array<glm::vec3, Size> colors{};
};

}  // namespace engine
