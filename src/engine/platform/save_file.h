// One file in a data folder that is replaced whole or not at all, with its previous contents kept as a spare copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SaveFile {
public:
    // Takes in the contents of `file`, or answers false if they are damaged.
    using Reader = std::function<bool(std::string_view contents, const std::string& file)>;

    // Creates and locks the folder. Throws when it is locked already.
    explicit SaveFile(const std::string& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Offers `reader` the file and, failing that, the spare copy. Whatever is damaged is set aside under a new name.
    void Read(const Reader& reader);
    // Answers whether the contents reached the disk. Of several failures in a row only the first is logged.
    bool Write(std::string_view contents);
    // Has the next write first copy the file that holds the saved values, as it is, to a new name; once for each
    // SaveFile. For values that cannot be read, which that write would replace.
    void KeepCopyBeforeNextWrite() { copyWanted = true; }

private:
    bool ReadOrSetAside(const std::string& file, const Reader& reader);
    bool KeepCopy();
    bool Replace(std::string_view contents) const;

    std::string path;
    std::string sparePath;
    // The file last read or written, if any.
    std::string current;
    int folderDescriptor = -1;
    bool mayWrite = true;
    bool failureLogged = false;
    bool copyWanted = false;
    bool copyKept = false;
};

}  // namespace engine
