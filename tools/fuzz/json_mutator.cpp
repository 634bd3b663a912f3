/*
 * Changes one randomly picked value inside a parsed JSON document. Gather lists every value, and
 * Mutate picks one and overwrites it or edits it in a way that suits its kind. Members of objects
 * go through a store that outlives the call, so a result depends on earlier documents as well as
 * on the random stream.
 */
#include "fuzz/json_mutator.h"

#include "engine/core/lasting.h"

namespace ravlo::fuzz {

using namespace engine;

namespace {

constexpr size_t RoomToGrow = 32;
// Once the store is full, a new member replaces a random old one.
constexpr size_t MembersRemembered = 1000;

const Json::List& Extremes() {
    static const Json values = Json::Parse(R"([
        0, 1, -1, 2, 0.5, 128, 1000, 100000, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808,
        1e-45, 1e-20, 1e9, 1e20, 3e38, -3e38, 1e300, null, true, false, "", "9223372036854775807", [], {}
    ])");
    return values.Items();
}

// The upper bound of Range is exclusive, and the list must not be empty.
auto& Any(auto& list, RandomStream& random) { return list[random.Range(0, static_cast<int>(list.size()))]; }

// Includes the root, so the result is never empty. The pointers hold only until the document
// changes shape.
void Gather(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (value.IsList()) {
        for (Json& item : value.Items()) Gather(item, all);
    } else if (value.IsObject()) {
        for (const Json::Member& member : value.Fields()) Gather(*value.Find(member.key), all);
    }
}

// LLVMFuzzerMutate works in place, so the text is lengthened first and then cut to the size it
// answers: 5 bytes offer 37, and an answer of 9 leaves 9.
std::string Garbled(std::string text) {
    const size_t size = text.size();
    text.resize(size + RoomToGrow);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    return text;
}

// Members travel between documents, so a setting seen in one is tried in all.
void TradeMembers(Json& object, RandomStream& random) {
    auto& seen = Lasting<Json::Members>();
    if (!object.Fields().empty()) {
        // A copy, since it is still needed after the store changes and for the removal.
        const Json::Member own = Any(object.Fields(), random);
        (seen.size() < MembersRemembered ? seen.emplace_back() : Any(seen, random)) = own;
        if (random.Range(0, 2) == 0) return object.Remove(own.key);
    }
    if (seen.empty()) return;
    const Json::Member& other = Any(seen, random);
    object.Set(other.key, other.value);
}

void ChangeLength(Json::List& items, RandomStream& random) {
    // The item is copied before push_back can move the list. Needs a list that is not empty, which
    // Mutate checks.
    random.Range(0, 2) == 0 ? items.pop_back() : items.push_back(Json(Any(items, random)));
}

}  // namespace

void Mutate(Json& document, RandomStream& random) {
    std::vector<Json*> all;
    Gather(document, all);
    Json& value = *Any(all, random);
    // Of eight rolls, 0 copies a value from elsewhere in the document, 1 sets an extreme and 2 to
    // 7 edit by kind. Numbers, null, booleans and empty lists have no such edit, so they get an
    // extreme on 1 to 7.
    const int roll = random.Range(0, 8);
    if (roll == 0) {
        value = *Any(all, random);
    } else if (roll > 1 && value.IsText()) {
        value = Garbled(value.Text());
    } else if (roll > 1 && value.IsObject()) {
        TradeMembers(value, random);
    } else if (roll > 1 && value.IsList() && !value.Items().empty()) {
        ChangeLength(value.Items(), random);
    } else {
        value = Any(Extremes(), random);
    }
}

}  // namespace ravlo::fuzz
