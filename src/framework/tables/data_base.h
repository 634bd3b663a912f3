// A read-only configuration table of rows T, loaded from "Data/<name>" and indexed by Id, Type and Name.
// A row type derives from DataBase<itself>, so that its table answers to its name: CityData::GetDataById(12).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "framework/tables/data_row.h"

namespace ravlo {

namespace detail {

// On a later frame, hands every row to `add` and then calls `done`. A table that cannot be read ends the program.
engine::Task<> LoadTable(std::string address, std::function<void(const RowReader&)> add, std::function<void()> done);

[[noreturn]] void ThrowTableError(std::string_view table, std::string_view problem);

}  // namespace detail

template <class T>
class DataBase {
public:
    static constexpr std::string_view Path = "Data/";

    static constexpr std::string_view GetTypeName() { return T::TableName; }

    static void Init(std::function<void()> completed, std::string_view dataname = GetTypeName());
    static void Clear(std::string_view dataname = GetTypeName());

    // Of rows that share an Id or a Name, the last is found. An absent one is an error, or null from Find.
    static const T& GetDataById(int id, std::string_view dataname = GetTypeName());
    static const T* FindDataById(int id, std::string_view dataname = GetTypeName());
    static const T& GetDataByName(std::string_view name, std::string_view dataname = GetTypeName());

    // Lists are in file order, and empty when the table is not loaded.
    static const std::vector<T>& GetAllData(std::string_view dataname = GetTypeName()) {
        return At(Tables(), dataname).List;
    }
    static const std::vector<T>& GetDataByType(std::string_view type, std::string_view dataname = GetTypeName()) {
        return At(At(Tables(), dataname).TypeMap, type);
    }
    static const std::vector<int>& GetIdsByType(std::string_view type, std::string_view dataname = GetTypeName()) {
        return At(At(Tables(), dataname).TypeIdMap, type);
    }
    static std::vector<std::string> GetAllTypes(std::string_view dataname = GetTypeName()) {
        return At(Tables(), dataname).types;
    }

private:
    template <class Value>
    using ByText = std::map<std::string, Value, std::less<>>;

    struct Table;

    static ByText<Table>& Tables() {
        static ByText<Table> tables;
        return tables;
    }

    // The entry, or an empty one.
    template <class Value>
    static const Value& At(const ByText<Value>& map, std::string_view key) {
        static const Value none{};
        const auto found = map.find(key);
        return found == map.end() ? none : found->second;
    }

    static inline std::function<void()> CompleteHandle;
};

template <class T>
struct DataBase<T>::Table {
    void Add(const RowReader& reader) {
        T row;
        row.Read(reader);
        IdMap[row.Id] = List.size();
        NameMap[row.Name] = List.size();
        if (!TypeMap.contains(row.Type)) types.push_back(row.Type);
        TypeMap[row.Type].push_back(row);
        TypeIdMap[row.Type].push_back(row.Id);
        List.push_back(std::move(row));
    }

    std::vector<T> List;
    std::map<int, std::size_t> IdMap;  // to a place in List
    ByText<std::size_t> NameMap;
    ByText<std::vector<T>> TypeMap;
    ByText<std::vector<int>> TypeIdMap;
    std::vector<std::string> types;
};

template <class T>
void DataBase<T>::Init(std::function<void()> completed, std::string_view dataname) {
    if (Tables().contains(dataname)) detail::ThrowTableError(dataname, "is loaded already");
    CompleteHandle = std::move(completed);
    const auto table = std::make_shared<Table>();
    detail::LoadTable(
        std::string(Path).append(dataname), [table](const RowReader& row) { table->Add(row); },
        [table, name = std::string(dataname)] {
            Tables().try_emplace(name, std::move(*table));
            if (CompleteHandle) CompleteHandle();
        });
}

template <class T>
void DataBase<T>::Clear(std::string_view dataname) {
    if (Tables().erase(std::string(dataname)) == 0) detail::ThrowTableError(dataname, "is not loaded");
}

template <class T>
const T& DataBase<T>::GetDataById(int id, std::string_view dataname) {
    if (const T* row = FindDataById(id, dataname)) return *row;
    detail::ThrowTableError(dataname, "has no row with the Id " + std::to_string(id));
}

template <class T>
const T* DataBase<T>::FindDataById(int id, std::string_view dataname) {
    const Table& table = At(Tables(), dataname);
    const auto found = table.IdMap.find(id);
    return found == table.IdMap.end() ? nullptr : &table.List[found->second];
}

template <class T>
const T& DataBase<T>::GetDataByName(std::string_view name, std::string_view dataname) {
    const Table& table = At(Tables(), dataname);
    const auto found = table.NameMap.find(name);
    if (found == table.NameMap.end()) detail::ThrowTableError(dataname, "has no row named " + std::string(name));
    return table.List[found->second];
}

}  // namespace ravlo
