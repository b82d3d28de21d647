#pragma once
// Output that is never lost or lied about: each file is written whole to a
// temporary file beside it and renamed into place only when complete, so a
// full disk or a write error leaves an earlier file as it was; no two outputs
// and no file and standard output write to the same place.
#include <optional>
#include <string>
#include <vector>

namespace trennung {

struct OutputPath {
    std::string Option; // "csv", "svg", "json"
    std::string Path;   // "-": standard output
};

// One German line when two outputs name the same file, or a file that is
// where standard output goes (a regular file or a pipe: the two would write
// over each other). A device such as /dev/null is no conflict.
std::optional<std::string> CheckOutputPaths(const std::vector<OutputPath>& outputs);

// The message names the file and the reason (strerror). A path that is a
// device or a pipe is written directly: it cannot be renamed onto.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& content);

// All of it, or the reason why not.
std::optional<std::string> WriteStandardOutput(const std::string& content);

} // namespace trennung
