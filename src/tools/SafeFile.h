// Saving without risk to the previous file: the new content goes to a temporary file in
// the target's folder, reaches the disk, and only then replaces the target in one rename.
// A save that fails anywhere leaves the old file as it was and no temporary behind.
//
// Apart from that, a save behaves as a direct write to the target would: through a
// symbolic link it replaces the file the link points to and the link stays; a target that
// exists but may not be written (or is not a regular file) is refused; the replacement
// keeps the target's permissions and, where allowed, its owner.
#pragma once

#include <string>
#include <string_view>

namespace SafeFile {

// A fresh, empty temporary file beside the file that `target` designates, with that file's
// permissions when it exists (else the usual ones for a new file). Removed on destruction
// unless Commit() moved it over the target. Its name stays within the system's limit
// whatever the length of the target's name.
class TempBeside {
public:
    explicit TempBeside(const std::string& target);
    ~TempBeside();
    TempBeside(const TempBeside&) = delete;
    TempBeside& operator=(const TempBeside&) = delete;

    // Empty when the temporary file could not be created or the target may not be written.
    const std::string& Path() const { return path_; }

    // Flushes the temporary file to disk and renames it over the target.
    bool Commit();

private:
    std::string target_; // the file itself, symbolic links followed
    std::string path_;
};

// Writes `bytes` as the whole content of `path` through a TempBeside.
bool WriteAtomically(const std::string& path, std::string_view bytes);

} // namespace SafeFile
