// An empty folder that is removed, with all in it, when the test is over.
#pragma once

#include <string>
#include <string_view>

namespace test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    // Empty when there is no such file.
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, std::string_view contents) const;

private:
    std::string path;
};

}  // namespace test
