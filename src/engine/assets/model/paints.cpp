/*
 * Parses colours and blends them into paints of one fixed colour and at most two roles. ParsePaint
 * reads a mixture from left to right and calls Mix for each added part; Gradient holds a list of
 * such paints. Roles stay symbolic throughout, so a palette can be applied after baking.
 */
#include "engine/assets/model/paints.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/json.h"

namespace engine {
namespace {

Vec3 ParseRgb(std::string_view text) { return Color::Parse(text).ToVec4(); }

std::uint8_t RoleNamed(std::string_view name) {
    const auto role = Palette::FindRole(name);
    return role ? *role : throw Error("\"{}\" is not a colour role", name);
}

Paint ParsePaint(std::string_view text) {
    constexpr std::string_view Plus = " + ", Percent = "% ";
    const auto plain = [](std::string_view word) {
        return word.starts_with('#') ? Paint{.fixed = ParseRgb(word)}
                                     : Paint{.shares = {1, 0}, .roles = {RoleNamed(word), 0}};
    };
    Paint paint = plain(text.substr(0, text.find(Plus)));
    // Each percentage applies to the mixture so far: in "a + 50% b + 50% c" the shares end as 25%,
    // 25% and 50%.
    for (size_t plus = text.find(Plus); plus != std::string_view::npos; plus = text.find(Plus)) {
        text.remove_prefix(plus + Plus.size());
        unsigned percent = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), percent);
        const std::string_view rest = text.substr(end - text.data());
        if (failure != std::errc() || percent > 100 || !rest.starts_with(Percent)) {
            throw Error("\"{}\" is not a share such as \"30% trim\"", text);
        }
        text = rest.substr(Percent.size());
        paint = Mix(paint, plain(text.substr(0, text.find(Plus))), static_cast<float>(percent) / 100);
    }
    return paint;
}

}  // namespace

// Works on a copy, and roles that are not named keep their colours.
Palette Palette::With(const Json& roles) const {
    Palette result = *this;
    for (const auto& role : roles.Fields()) {
        result.colors[RoleNamed(role.key)] = Within(role.key, [&] { return ParseRgb(role.value.Text()); });
    }
    return result;
}

void FromJson(const Json& json, Paint& out) { out = ParsePaint(json.Text()); }

Paint Mix(const Paint& from, const Paint& to, float fraction) {
    // One slot per role, so that a role found in both paints is added up rather than listed twice.
    std::array<float, Palette::Size> shares{};
    for (int i = 0; i < 2; ++i) {
        shares[from.roles[i]] += from.shares[i] * (1 - fraction);
        shares[to.roles[i]] += to.shares[i] * fraction;
    }
    const float total = std::accumulate(shares.begin(), shares.end(), 0.f);
    Paint mixed{.fixed = glm::mix(from.fixed, to.fixed, fraction)};
    for (int i = 0; i < 2; ++i) {
        const auto strongest = std::ranges::max_element(shares);
        mixed.roles[i] = static_cast<std::uint8_t>(strongest - shares.begin());
        // Zeroing the strongest share lets the second pass find the runner-up.
        mixed.shares[i] = std::exchange(*strongest, 0);
    }
    // Scales the two kept shares up to the old total. Shares of 0.5, 0.25 and 0.25 become 2/3 and
    // 1/3, so the brightness does not drop. Purely fixed colours have a total of 0 and skip the
    // division.
    if (total > 0) mixed.shares *= total / (mixed.shares.x + mixed.shares.y);
    return mixed;
}

Paint Gradient::At(float along) const { return Along(stops, along); }

// A single colour becomes a list of one. An empty list is refused because At needs a stop.
void FromJson(const Json& json, Gradient& out) {
    out.stops = json.IsList() ? json.As<std::vector<Paint>>() : std::vector{json.As<Paint>()};
    if (out.stops.empty()) throw json.Mismatch("at least one colour");
}

}  // namespace engine
