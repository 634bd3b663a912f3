// What every row of a configuration table has, and how a row's fields are read from its JSON object.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace ravlo {

// A field that the row omits keeps its value; one of the wrong kind is an error.
class RowReader {
public:
    explicit RowReader(const engine::Json& row) : row(row) {}

    void Read(std::string_view field, int& value) const;
    void Read(std::string_view field, std::string& value) const;
    void Require(std::string_view field, std::string& value) const;

private:
    const engine::Json& row;
};

struct DataRow {
    void Read(const RowReader& row);

    // Many tables keep a whole number in these two texts.
    int TypeNumber() const;
    int NameNumber() const;

    bool operator==(const DataRow&) const = default;

    int Id = 0;
    std::string Type;
    std::string Name;
};

}  // namespace ravlo
