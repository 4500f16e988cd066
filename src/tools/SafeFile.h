// Saving without risk to the previous file: the new content goes to a temporary file in
// the target's folder, reaches the disk, and only then replaces the target in one rename.
// A save that fails anywhere leaves the old file as it was and no temporary behind.
#pragma once

#include <string>
#include <string_view>

namespace SafeFile {

// A fresh, empty temporary file beside `target`, with the target's permissions when the
// target exists (else the usual ones for a new file). Removed on destruction unless
// Commit() moved it over the target.
class TempBeside {
public:
    explicit TempBeside(const std::string& target);
    ~TempBeside();
    TempBeside(const TempBeside&) = delete;
    TempBeside& operator=(const TempBeside&) = delete;

    // Empty when the temporary file could not be created.
    const std::string& Path() const { return path_; }

    // Flushes the temporary file to disk and renames it over the target.
    bool Commit();

private:
    std::string target_;
    std::string path_;
};

// Writes `bytes` as the whole content of `path` through a TempBeside.
bool WriteAtomically(const std::string& path, std::string_view bytes);

} // namespace SafeFile
