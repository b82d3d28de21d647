#include "cli/SameFile.h"

#include "cli/Output.h"
#include "cli/Quoting.h"
#include "cli/Texts.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

std::string FileIdentity(const struct stat& st) {
    return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// What a path denotes: the file it reaches, or, for one that does not exist
// yet, its folder's real path and its name.
std::string Identity(const std::string& path) {
    if (path == StandardOutput)
        return "stdout";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) ? FileIdentity(st) : "device " + path + FileIdentity(st);
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char real[PATH_MAX];
    if (::realpath(folder.c_str(), real))
        return std::string("new ") + real + "/" + name;
    return "path " + path;
}

bool IsDevice(const std::string& path) {
    struct stat st {};
    return path != StandardOutput && ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

std::optional<std::string> CheckOutputs(const std::vector<NamedOutput>& outputs,
                                        bool reportOnStandardOutput) {
    struct stat out {};
    const bool outIsFile = ::fstat(STDOUT_FILENO, &out) == 0 &&
                           (S_ISREG(out.st_mode) || S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode));
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const NamedOutput& o = outputs[i];
        const std::string identity = Identity(o.Path);
        for (std::size_t j = 0; j < i; ++j) {
            if (seen[j] != identity || IsDevice(o.Path))
                continue;
            if (o.Path == StandardOutput)
                return Say(texts::BothWriteToStandardOutput, {outputs[j].Option, o.Option});
            return Say(texts::BothWriteTo, {outputs[j].Option, o.Option, Quoted(o.Path)});
        }
        if (reportOnStandardOutput && o.Path != StandardOutput && outIsFile &&
            identity == FileIdentity(out))
            return Say(texts::IsReportOutput, {o.Option, Quoted(o.Path)});
        seen.push_back(identity);
    }
    return std::nullopt;
}

} // namespace cli
