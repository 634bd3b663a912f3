#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "framework/util/tool.h"

namespace ravlo {
namespace {

constexpr std::int64_t Thousand = 1000;
constexpr std::int64_t Million = 1'000'000;
constexpr int PlacesPerMyriad = 4;
constexpr std::array<std::string_view, 10> ChineseDigits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// `number` to the nearest multiple of unit / 10^decimals (of 1 when that is finer), a midpoint going to the even
// neighbour. In whole numbers, since a real cannot hold most midpoints exactly.
std::int64_t Rounded(std::int64_t number, std::int64_t unit, int decimals) {
    std::int64_t step = unit;
    for (int place = 0; place < decimals && step > 1; ++place) step /= 10;
    std::int64_t steps = number / step;
    const std::int64_t twiceRest = number % step * 2;
    if (twiceRest > step || (twiceRest == step && steps % 2 == 1)) ++steps;
    return steps * step;
}

std::string InUnits(std::int64_t rounded, std::int64_t unit) {
    return fmt::to_string(static_cast<double>(rounded) / static_cast<double>(unit));
}

}  // namespace

std::string Tool::GetNumberAbbreviation(int number, int remain) {
    if (number < Thousand) return std::to_string(number);
    // The unit follows the rounded number, or 999,999 would read "1000K".
    const std::int64_t inThousands = Rounded(number, Thousand, remain);
    return inThousands < Million ? InUnits(inThousands, Thousand) + "K"
                                 : InUnits(Rounded(number, Million, remain), Million) + "M";
}

std::string_view Tool::GetNumberSuffix(int number) {
    if (number / 10 % 10 == 1) return "th";
    switch (number % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string Tool::IntToString(int index) {
    constexpr int Largest = 14;
    return index >= 0 && index <= Largest ? ConvertToChineseNumber(index) : "无";
}

std::string Tool::ConvertToChineseNumber(int number) {
    if (number == 0) return std::string(ChineseDigits[0]);
    const std::string digits = std::to_string(std::llabs(number));
    std::string reading = number < 0 ? "负" : "";
    bool skippedZero = false;
    bool groupHasDigits = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = digits[i] - '0';
        const auto weight = static_cast<int>(digits.size() - 1 - i);
        const int place = weight % PlacesPerMyriad;
        if (digit != 0) {
            const bool isLeadingTen = i == 0 && digit == 1 && place == 1;
            if (skippedZero) reading += ChineseDigits[0];
            if (!isLeadingTen) reading += ChineseDigits[digit];
            reading += GetUnit(place);
            groupHasDigits = true;
        }
        skippedZero = digit == 0;
        if (place == 0 && groupHasDigits) {
            reading += GetUnit(weight);
            skippedZero = groupHasDigits = false;
        }
    }
    return reading;
}

std::string Tool::GetUnit(int weight) {
    constexpr std::array<std::string_view, PlacesPerMyriad> Places{"", "十", "百", "千"};
    std::string unit(Places[std::max(weight, 0) % PlacesPerMyriad]);
    for (; weight >= PlacesPerMyriad; weight -= PlacesPerMyriad) unit += "万";
    return unit;
}

}  // namespace ravlo
