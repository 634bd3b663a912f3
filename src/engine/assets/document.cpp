/*
 * Expands a template into a plain tree by recursion. For each node, Body builds what it extends,
 * if anything, and lays the node's own members, patches and children over that. Names are looked
 * up through a chain of scopes that grows with each child, while a file that is extended starts a
 * new chain from its arguments. One Expander serves one expansion, and its budget and depth are
 * shared by all the files that it draws in.
 */
#include "engine/assets/document.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/assets/expression.h"

namespace engine {
namespace {

// Exactly 1000 rounds are still allowed.
constexpr int MostRounds = 1000;
// Counts nested calls of Body, so steps of "extends" and levels of "children" add up.
constexpr int DeepestNode = 64;
// In a Budget's values.
constexpr size_t NodeCost = 10;

// The members that steer the expansion and do not appear in its result.
constexpr std::array<std::string_view, 9> Directives{"about",   "params", "variants", "repeat",  "when",
                                                     "extends", "with",   "patch",    "children"};

// Objects merge member by member, null takes a member away, and anything else replaces what was there.
void Merge(Json& base, const Json& change) {
    // {a: 1, b: {c: 2, d: 3}} changed by {a: null, b: {c: 5}} becomes {b: {c: 5, d: 3}}. A null
    // inside an object that is new to the base stays, since that object is set whole.
    for (const auto& [key, value] : change.Fields()) {
        Json* existing = base.Find(key);
        if (value.IsNull()) {
            base.Remove(key);
        } else if (existing && existing->IsObject() && value.IsObject()) {
            Merge(*existing, value);
        } else {
            base.Set(key, value);
        }
    }
}

// Searches depth first: a child, then all below it, then the next sibling. The first match wins
// when names repeat.
Json* FindDescendant(Json& node, std::string_view name) {
    Json* children = node.Find("children");
    if (!children) return nullptr;
    for (Json& child : children->Items()) {
        if (child["name"] == Json(name)) return &child;
        if (Json* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// Each part of the path may skip levels: "Body/Eye" finds a Body anywhere below the node, then an
// Eye anywhere below that Body.
Json& FindByPath(Json& node, std::string_view path) {
    const size_t slash = path.find('/');
    Json* found = FindDescendant(node, path.substr(0, slash));
    if (!found) throw Error("there is no such node to patch");
    return slash == std::string_view::npos ? *found : FindByPath(*found, path.substr(slash + 1));
}

// One set of names for each round of a "repeat": a count, a grid of [columns, rows], or a list of argument rows.
Json::List Rounds(const Json& repeat) {
    // A list of two items that starts with a number is taken as a grid, so [3, 2] means 6 rounds
    // and not two rows.
    const bool isGrid = repeat.IsList() && repeat.Items().size() == 2 && repeat.Items()[0].IsNumber();
    const bool isRows = repeat.IsList() && !isGrid;
    const int64_t columns = isRows ? std::ssize(repeat.Items()) : (isGrid ? repeat.Items()[0] : repeat).As<int>();
    const int64_t rows = isGrid ? repeat.Items()[1].As<int>() : 1;
    // Both factors come from an int or a list's length, so the 64-bit product does not overflow
    // for a grid.
    const int64_t count = columns * rows;
    // The signs are checked one by one, because -2 times -3 would pass as 6.
    if (columns < 0 || rows < 0 || count > MostRounds) throw repeat.Mismatch("a sensible count");

    Json::List rounds;
    for (int64_t i = 0; i < count; ++i) {
        // In a grid of [3, 2], round 4 has column 1 and row 1. The division by columns is never by
        // zero, as the loop does not run when the count is 0.
        Json names = Json::Members{{"i", i}, {"n", count}, {"column", i % columns}, {"row", i / columns}};
        if (isRows) {
            const Json& item = repeat.Items()[i];
            if (!item.IsObject()) names.Set("item", item);
            if (item.IsObject()) {
                // Set after the counters, so a row's own "i" or "n" replaces them.
                for (const auto& [key, value] : item.Fields()) names.Set(key, value);
            }
        }
        rounds.push_back(std::move(names));
    }
    return rounds;
}

void CollectNames(const Scope& scope, Json& into) {
    // Outer scopes go first, so that an inner name overrides an outer one of the same name.
    if (scope.outer) CollectNames(*scope.outer, into);
    for (const auto& [key, value] : scope.names.Fields()) into.Set(key, value);
}

// What an address stands for: a file, and for a variant such as "Head304" the row "304" of the table of "Head".
struct Source {
    const Json* root;
    Json arguments = Json::Members();
};

// "Head304.prefab" has the stem "Head304", the family "Head" and the id "304". A file of that full
// name takes precedence over the table.
Source Resolve(std::string_view address) {
    const std::string_view stem = address.substr(0, address.rfind(".prefab"));
    const std::string_view family = stem.substr(0, stem.find_last_not_of("0123456789") + 1);
    const bool isVariant = family != stem && !Assets::Locate(address) && Assets::Locate(family) &&
                           Assets::ReadJson(family).Has("variants");
    if (!isVariant) return {&Assets::ReadJson(address)};

    const Json& root = Assets::ReadJson(family);
    const std::string_view id = stem.substr(family.size());
    const Json& variants = root["variants"];
    // The table may be written in place or be the address of a file that holds it.
    const Json& row = (variants.IsText() ? Assets::ReadJson(variants.Text()) : variants)[id];
    if (!row.IsObject()) throw Error("the asset \"{}\" is missing: \"{}\" has no variant {}", address, family, id);
    // The row is copied before the id is added, which leaves the cached document unchanged. The id
    // stays text, so leading zeros survive.
    return {&root, Json(row).Set("id", id)};
}

class Expander {
public:
    // Later sources override earlier ones: inherited names, then the variant's row, then the given
    // arguments. Only the given ones must be declared in "params"; inherited names may be unknown
    // to the file.
    Json File(std::string_view address, const Json& given = Json::Members(), const Json& inherited = Json::Members()) {
        const Source source = Resolve(address);
        return Within(address, [&] {
            Scope arguments{.names = budget.SpendOn(inherited)};
            for (const auto& [key, value] : budget.SpendOn(source.arguments).Fields()) arguments.names.Set(key, value);
            for (const auto& [key, value] : given.Fields()) {
                if (!(*source.root)["params"].Has(key)) throw Error("it has no parameter \"{}\"", key);
                arguments.names.Set(key, value);
            }
            return Root(*source.root, std::move(arguments));
        });
    }

    // At a file's root, "params" are defaults that the arguments override.
    Json Root(const Json& node, Scope arguments) {
        if (node.Has("params")) {
            for (const auto& [key, value] : node["params"].Fields()) {
                // Each default is worked out with the arguments and the defaults before it, so it
                // may refer to those but not to later ones.
                if (!arguments.names.Has(key)) arguments.names.Set(key, Substitute(value, arguments));
            }
        }
        return Body(node, arguments);
    }

private:
    Json Substitute(const Json& value, const Scope& scope) { return engine::Substitute(value, scope, budget); }

    Json Body(const Json& node, const Scope& scope) {
        // A file that extends itself comes back here until the limit stops it. An error leaves the
        // depth raised, which does not matter, as it ends the whole expansion.
        if (++depth > DeepestNode) throw Error("it extends or holds itself, or is nested too deeply");
        Json result = node.Has("extends") ? Base(node, scope) : Json::Members();
        Overlay(result, node, scope);
        --depth;
        return result;
    }

    // "with": "*", or a member "*" among the arguments, hands on every name in scope.
    Json Base(const Json& node, const Scope& scope) {
        const Json& with = node["with"];
        // Without "with", the extended file sees none of the names in scope here.
        Json given = with.IsNull() || with == Json("*") ? Json::Members() : Substitute(with, scope);
        Json inherited = Json::Members();
        if (with == Json("*") || given.Has("*")) CollectNames(scope, inherited);
        given.Remove("*");
        return File(Substitute(node["extends"], scope).Text(), given, inherited);
    }

    // The order matters: patches come before the new children, so they reach nodes from the
    // extended file but not those that this node adds. A patch is laid over its target by the same
    // method, so it can hold patches and children of its own, while "extends", "when" and "repeat"
    // in it have no effect.
    void Overlay(Json& result, const Json& node, const Scope& scope) {
        Json::Members own;
        for (const auto& member : node.Fields()) {
            if (std::ranges::find(Directives, member.key) != Directives.end()) continue;
            own.push_back({member.key, Within(member.key, [&] { return Substitute(member.value, scope); })});
        }
        // Formulas are worked out before merging, so one that gives null removes the member.
        Merge(result, std::move(own));
        if (node.Has("patch")) {
            for (const auto& patch : node["patch"].Fields()) {
                Within(patch.key, [&] { Overlay(FindByPath(result, patch.key), patch.value, scope); });
            }
        }
        if (node.Has("children")) AddChildren(result, node["children"], scope);
    }

    void AddChildren(Json& parent, const Json& children, const Scope& scope) {
        // Children from the extended file stay, and the new ones are appended after them.
        if (!parent.Has("children")) parent.Set("children", Json::List());
        Json::List& siblings = parent.Find("children")->Items();
        // A parameter may hold the children; they then see the names of the place where they land.
        const Json handedIn = children.IsText() ? Substitute(children, scope) : Json();
        int index = 0;
        for (const Json& child : (children.IsText() ? handedIn : children).Items()) {
            const std::string place = child["name"].IsText() ? child["name"].Text() : fmt::format("child {}", index);
            Within(place, [&] { AddRounds(siblings, child, scope); });
            ++index;
        }
    }

    void AddRounds(Json::List& siblings, const Json& node, const Scope& scope) {
        // No counters are set here, so "i" still means that of the nearest repeat around the node.
        if (!node.Has("repeat")) return Add(siblings, node, {.outer = &scope});
        for (Json& names : Within("repeat", [&] { return Rounds(Substitute(node["repeat"], scope)); })) {
            Add(siblings, node, {.outer = &scope, .names = std::move(names)});
        }
    }

    // Below the root, "params" simply names values for the node and all below it.
    void Add(Json::List& siblings, const Json& node, Scope scope) {
        // Paid before "when" is looked at, so that rounds which yield nothing count as well.
        budget.Spend(NodeCost);
        if (node.Has("params")) {
            // These are set in the node's own scope, where they replace a round's names, and each
            // can use the ones before it.
            for (const auto& [key, value] : node["params"].Fields()) scope.names.Set(key, Substitute(value, scope));
        }
        if (!node.Has("when") || IsTrue(Substitute(node["when"], scope))) siblings.push_back(Body(node, scope));
    }

    Budget budget;
    int depth = 0;
};

}  // namespace

Json ExpandFile(std::string_view address) { return Expander().File(address); }

Json Expand(const Json& document) { return Expander().Root(document, {}); }

}  // namespace engine
