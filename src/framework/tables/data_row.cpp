/*
 * Fills the fields common to all rows from JSON, and turns their texts into numbers only when
 * asked, so a malformed number surfaces at its use and not on loading.
 */
#include "framework/tables/data_row.h"

#include "engine/core/json.h"
#include "framework/util/parse.h"

namespace ravlo {
namespace {

int NumberIn(const DataRow& row, const std::string& text) {
    if (const auto number = ParseNumber(text)) return *number;
    throw engine::Error("the row with the Id {} has \"{}\" in place of a whole number", row.Id, text);
}

}  // namespace

// The present value doubles as the fallback, which is how an omitted field keeps it.
void RowReader::Read(std::string_view field, int& value) const { value = row.Get(field, value); }

void RowReader::Read(std::string_view field, std::string& value) const { value = row.Get(field, value); }

void RowReader::Require(std::string_view field, std::string& value) const { value = row.Get<std::string>(field); }

void DataRow::Read(const RowReader& row) {
    row.Read("Id", Id);
    // Unlike Id, these two are read with no fallback.
    row.Require("Type", Type);
    row.Require("Name", Name);
}

int DataRow::TypeNumber() const { return NumberIn(*this, Type); }

int DataRow::NameNumber() const { return NumberIn(*this, Name); }

}  // namespace ravlo
