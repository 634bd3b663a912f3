/*
 * Replaces formulas and "${…}" parts in JSON values by their results. Substitute charges the
 * budget for a value, then walks through it and hands each text that holds a formula to an
 * Evaluator. That is a recursive descent parser which computes while it reads, so it has no syntax
 * tree: its methods consume the front of one shared view of the formula, from the loosest binding
 * in Choice to the tightest in Primary. Names come from the scope, and failures are thrown as
 * errors that carry the formula.
 */
#include "engine/assets/expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;
// Choice and Unary each add a level, so a pair of parentheses costs two: a name inside 31 pairs
// fits, inside 32 it throws.
constexpr int DeepestFormula = 64;
constexpr size_t LongestText = 10'000;
// At a NodeCost of 10, this caps an expansion at 200,000 nodes, fewer once their values are
// charged.
constexpr size_t MostValues = 2'000'000;
constexpr size_t LettersPerValue = 16;

// Whole results are kept as whole numbers, so that they read well inside names.
Json FromNumber(double number) {
    // Below this a double holds each whole number exactly, so the cast loses nothing.
    constexpr double LargestWhole = 1e15;
    // Division by zero and the root of a negative number end up here, as floating point yields
    // infinity or NaN for them.
    if (!std::isfinite(number)) throw Error("the result is not a number");
    const bool isWhole = std::trunc(number) == number && std::abs(number) < LargestWhole;
    return isWhole ? Json(static_cast<int64_t>(number)) : Json(number);
}

// Text goes in without quotes and any other value as its JSON. The limit stops texts that are
// joined to themselves again and again.
std::string Spell(const Json& value) {
    std::string text = value.IsText() ? value.Text() : value.Dump();
    return text.size() <= LongestText ? text : throw Error("a text has grown too long");
}

// The result takes the sign of the divisor, unlike std::fmod: -1 modulo 4 is -1 - 4 * -1 = 3.
// Indices that wrap around thus stay in range.
double Modulo(double number, double divisor) { return number - divisor * std::floor(number / divisor); }

// A number in [0, 1) that looks random and depends only on the arguments.
double Hash(const Json::List& arguments) {
    constexpr uint64_t Steps = 1 << 24;
    uint64_t bits = 0;
    // Each byte of the arguments' JSON is mixed into the state left by those before it, so their
    // order matters too.
    for (const char letter : Json(arguments).Dump()) bits = RandomStream(bits + static_cast<uint8_t>(letter)).Next();
    // A multiple of 1/2^24, which a double holds exactly, so the largest result stays below 1.
    return static_cast<double>(bits % Steps) / Steps;
}

Json Call(std::string_view function, const Json::List& arguments) {
    if (function == "hash") return Hash(arguments);
    // Handled before the other functions of one argument, since those need a number and this needs
    // a list.
    if (function == "count" && arguments.size() == 1) return std::ssize(arguments[0].Items());
    if (arguments.size() == 1) {
        const double x = arguments[0].Number();
        if (function == "sin") return FromNumber(std::sin(x * RadiansPerDegree));
        if (function == "cos") return FromNumber(std::cos(x * RadiansPerDegree));
        if (function == "sqrt") return FromNumber(std::sqrt(x));
        if (function == "floor") return FromNumber(std::floor(x));
        if (function == "abs") return FromNumber(std::abs(x));
    }
    if (arguments.size() == 2) {
        const double x = arguments[0].Number();
        const double y = arguments[1].Number();
        if (function == "min") return FromNumber(std::min(x, y));
        if (function == "max") return FromNumber(std::max(x, y));
        if (function == "mod") return FromNumber(Modulo(x, y));
    }
    throw Error("there is no function {} of {} arguments", function, arguments.size());
}

Json Apply(std::string_view sign, const Json& left, const Json& right) {
    if (sign == "==") return left == right;
    if (sign == "!=") return left != right;
    // One text is enough to join: 'Leg' + 3 gives "Leg3", while 1 + 2 gives 3. This has to come
    // before the operands are read as numbers.
    if (sign == "+" && (left.IsText() || right.IsText())) return Spell(left) + Spell(right);
    const double x = left.Number();
    const double y = right.Number();
    if (sign == "<") return x < y;
    if (sign == "<=") return x <= y;
    if (sign == ">") return x > y;
    if (sign == ">=") return x >= y;
    if (sign == "+") return FromNumber(x + y);
    if (sign == "-") return FromNumber(x - y);
    if (sign == "*") return FromNumber(x * y);
    // Only "/" and "%" are left, as Binary deals with "||" and "&&" itself.
    return FromNumber(sign == "/" ? x / y : Modulo(x, y));
}

// Text picks a member and a number picks an item, counted from 0. A negative index throws and does
// not count from the end.
Json Element(const Json& collection, const Json& key) {
    if (key.IsText()) return collection[key.Text()];
    const int64_t index = key.Integer();
    if (index < 0 || index >= std::ssize(collection.Items())) throw Error("the list has no item {}", index);
    return collection.Items()[index];
}

// A higher precedence binds tighter.
struct Operator {
    std::string_view sign;
    int precedence;
};

// Longer signs come before their prefixes.
constexpr std::array<Operator, 13> Operators{{{"||", 1},
                                              {"&&", 2},
                                              {"==", 3},
                                              {"!=", 3},
                                              {"<=", 4},
                                              {">=", 4},
                                              {"<", 4},
                                              {">", 4},
                                              {"+", 5},
                                              {"-", 5},
                                              {"*", 6},
                                              {"/", 6},
                                              {"%", 6}}};

// Works a formula out as it reads it. A branch that is not taken is read with `live` off, and so cannot fail.
class Evaluator {
public:
    Evaluator(std::string_view formula, const Scope& scope, Budget& budget)
        : rest(formula), scope(scope), budget(budget) {}

    Json Whole() {
        Json value = Choice(true);
        SkipSpaces();
        // Text left over after a complete formula, as in "1 2", is an error.
        return rest.empty() ? value : throw Unexpected();
    }

private:
    // Both branches are always read, since reading is what moves on through the formula, but at
    // most one is live. The second branch may be another choice, so a ? b : c ? d : e groups to
    // the right.
    Json Choice(bool live) {
        const Nesting nesting(depth);
        Json condition = Binary(0, live);
        if (!Accept("?")) return condition;
        Json first = Choice(live && IsTrue(condition));
        Expect(":");
        Json second = Choice(live && !IsTrue(condition));
        return IsTrue(condition) ? first : second;
    }

    // Reads operators that bind tighter than `above`. In 2 + 3 * 4, the right side of "+" also
    // takes the "*", giving 2 + 12. In 10 - 4 - 3, the right side of the first "-" leaves the
    // second alone, as equal precedence is not enough, and the loop goes on with 6 - 3.
    Json Binary(int above, bool live) {
        Json left = Unary(live);
        while (const Operator* next = AcceptOperator(above)) {
            const bool isLogical = next->sign == "||" || next->sign == "&&";
            // True before "||" or false before "&&" settles the result, and the right side is then
            // read without being computed.
            const bool isDecided = isLogical && IsTrue(left) == (next->sign == "||");
            Json right = Binary(next->precedence, live && !isDecided);
            // A logical operator yields one of its operands and not a plain true or false: 0 || 5
            // gives 5.
            if (live && !isDecided) left = isLogical ? right : Apply(next->sign, left, right);
        }
        return left;
    }

    // Signs bind tighter than the binary operators but looser than access, so -a.b negates the
    // member b.
    Json Unary(bool live) {
        const Nesting nesting(depth);
        if (Accept("!")) return !IsTrue(Unary(live));
        if (!Accept("-")) return Access(live);
        const Json operand = Unary(live);
        // A branch that is not live yields null, which has no number to negate.
        return live ? FromNumber(-operand.Number()) : Json();
    }

    Json Access(bool live) {
        Json value = Primary(live);
        while (true) {
            Json key;
            if (Accept(".")) {
                key = Word();
            } else if (Accept("[")) {
                key = Choice(live);
                Expect("]");
            } else {
                return value;
            }
            // Each step works on the result of the one before, so a.b[2].c goes from left to
            // right.
            if (live) value = Element(value, key);
        }
    }

    Json Primary(bool live) {
        if (Accept("[")) return Items("]", live);
        if (Accept("'")) return Quoted();
        if (Accept("(")) {
            Json value = Choice(live);
            Expect(")");
            return value;
        }
        // Digits have to be tested first, because Word would accept them as a name. The failed
        // Accept calls above have already skipped the spaces.
        return !rest.empty() && std::isdigit(static_cast<uint8_t>(rest.front())) ? Numeral() : Named(live);
    }

    Json Named(bool live) {
        const std::string_view name = Word();
        // Only the parenthesis makes a name a function, so a parameter may be called "min" as
        // well.
        if (Accept("(")) {
            const Json::List arguments = Items(")", live);
            return live ? Call(name, arguments) : Json();
        }
        if (name == "true" || name == "false") return name == "true";
        if (name == "null" || !live) return {};
        const Json* value = scope.Find(name);
        // A use copies the value, so its size is charged each time. Otherwise a chain of
        // parameters that each hold the last one twice would double at every step.
        return value ? budget.SpendOn(*value) : throw Error("there is no parameter \"{}\"", name);
    }

    Json::List Items(std::string_view closing, bool live) {
        Json::List items;
        while (!Accept(closing)) {
            // A comma must be followed by an item, so "[1, 2,]" throws, while "[]" is an empty
            // list.
            if (!items.empty()) Expect(",");
            items.push_back(Choice(live));
        }
        return items;
    }

    Json Numeral() {
        double number = 0;
        // Reads as much as forms a number, exponents included: "2e3" gives 2000, whatever the
        // locale.
        const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (failure != std::errc()) throw Unexpected();
        Take(end - rest.data());
        return FromNumber(number);
    }

    Json Quoted() {
        // There are no escapes, so a quoted text cannot hold a single quote. Without a closing
        // quote this takes all the rest, and Expect then reports that the formula ends too early.
        const std::string_view text = Take(std::min(rest.find('\''), rest.size()));
        Expect("'");
        return text;
    }

    std::string_view Word() {
        // The letter is taken as unsigned, since isalnum is undefined for negative values.
        const auto end = std::ranges::find_if(rest, [](uint8_t each) { return !std::isalnum(each) && each != '_'; });
        return end != rest.begin() ? Take(end - rest.begin()) : throw Unexpected();
    }

    const Operator* AcceptOperator(int above) {
        const auto found = std::ranges::find_if(
            Operators, [&](const Operator& each) { return each.precedence > above && Accept(each.sign); });
        return found == Operators.end() ? nullptr : &*found;
    }

    bool Accept(std::string_view sign) {
        SkipSpaces();
        if (!rest.starts_with(sign)) return false;
        Take(sign.size());
        return true;
    }

    void Expect(std::string_view sign) {
        if (!Accept(sign)) throw Unexpected();
    }

    // Moves `rest` past the first `length` letters and returns them as a view into the formula,
    // without a copy. The length must not exceed what is left, hence the std::min in callers whose
    // search may find nothing.
    std::string_view Take(size_t length) { return std::exchange(rest, rest.substr(length)).substr(0, length); }
    void SkipSpaces() { Take(std::min(rest.find_first_not_of(' '), rest.size())); }
    Error Unexpected() const { return rest.empty() ? Error("it ends too early") : Error("unexpected \"{}\"", rest); }

    struct Nesting {
        explicit Nesting(int& depth) : depth(++depth) {
            if (depth > DeepestFormula) throw Error("it is nested too deeply");
        }
        // Runs on each way out of the method, so depth measures current nesting and not the number
        // of calls.
        ~Nesting() { --depth; }
        int& depth;
    };

    std::string_view rest;
    const Scope& scope;
    Budget& budget;
    int depth = 0;
};

Json Evaluate(std::string_view formula, const Scope& scope, Budget& budget) {
    return Within(formula, [&] { return Evaluator(formula, scope, budget).Whole(); });
}

Json SubstituteText(std::string_view text, const Scope& scope, Budget& budget) {
    // "=i+1" and "$i+1" are formulas as a whole and keep the type of their result, while "Leg${i}"
    // always gives text. A lone "=" or "$" is plain text.
    const bool isFormula = text.starts_with('=') || (text.starts_with('$') && !text.starts_with("${"));
    if (isFormula && text.size() > 1) return Evaluate(text.substr(1), scope, budget);
    std::string result;
    for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Error("\"{}\" lacks its closing brace", text);
        result += text.substr(0, open);
        result += Spell(Evaluate(text.substr(open + 2, close - open - 2), scope, budget));
        // Goes on behind the brace, so a "${" inside an inserted value is not worked out again.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Only values are worked out; the names of members stay as they are. A result is put in as it is,
// without another pass.
Json SubstituteAll(const Json& value, const Scope& scope, Budget& budget) {
    if (value.IsText()) return SubstituteText(value.Text(), scope, budget);
    if (value.IsList()) {
        Json::List items;
        for (const Json& item : value.Items()) items.push_back(SubstituteAll(item, scope, budget));
        return items;
    }
    if (!value.IsObject()) return value;
    Json::Members members;
    for (const auto& member : value.Fields()) {
        members.push_back({member.key, Within(member.key, [&] { return SubstituteAll(member.value, scope, budget); })});
    }
    return members;
}

}  // namespace

void Budget::Spend(size_t values) {
    // The sum is kept over all calls, and exactly MostValues still passes.
    if ((spent += values) > MostValues) throw Error("it grows too large");
}

// Charges for a value and all within it, then returns the same reference, so that a charge can be
// written around the place where the value is used.
const Json& Budget::SpendOn(const Json& value, int depth) {
    if (depth > Json::DeepestNesting) throw Error("a value has grown too deep");
    // A text of 40 letters costs 1 + 40 / 16 = 3.
    Spend(1 + (value.IsText() ? value.Text().size() / LettersPerValue : 0));
    if (value.IsList()) {
        for (const Json& item : value.Items()) SpendOn(item, depth + 1);
    } else if (value.IsObject()) {
        for (const Json::Member& member : value.Fields()) {
            Spend(member.key.size() / LettersPerValue);
            SpendOn(member.value, depth + 1);
        }
    }
    return value;
}

Json Substitute(const Json& value, const Scope& scope, Budget& budget) {
    // The charge comes before the walk, so a value that is too large is refused before it is
    // copied.
    return SubstituteAll(budget.SpendOn(value), scope, budget);
}

// Zero, null, false and the empty text are false. An empty list or object is true, and so is the
// text "false".
bool IsTrue(const Json& value) {
    if (value.IsBool()) return value.Bool();
    if (value.IsNumber()) return value.Number() != 0;
    return value.IsText() ? !value.Text().empty() : !value.IsNull();
}

}  // namespace engine
