#include "trennung/OutputFiles.h"

#include "trennung/EchoedText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trennung {
namespace {

std::string Reason() {
    return std::strerror(errno);
}

// What a path denotes: the file it reaches, or, for one that does not exist
// yet, its folder's real path and its name.
std::string Identity(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char real[PATH_MAX];
    if (::realpath(folder.c_str(), real))
        return std::string("new ") + real + "/" + name;
    return "path " + path;
}

bool WriteAll(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string CannotWrite(const std::string& path) {
    return "kann " + Echoed(path) + " nicht schreiben: " + Reason();
}

// A device or a pipe: written as it is, with nothing to rename onto.
std::optional<std::string> WriteThrough(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return CannotWrite(path);
    if (!WriteAll(fd, content)) {
        const std::string message = CannotWrite(path);
        ::close(fd);
        return message;
    }
    if (::close(fd) != 0)
        return CannotWrite(path);
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckOutputPaths(const std::vector<OutputPath>& outputs) {
    struct stat out {};
    const bool outIsFile = ::fstat(STDOUT_FILENO, &out) == 0 &&
                           (S_ISREG(out.st_mode) || S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode));
    const std::string stdoutIdentity =
        "file " + std::to_string(out.st_dev) + ":" + std::to_string(out.st_ino);
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputPath& o = outputs[i];
        const std::string identity = o.Path == "-" ? "stdout" : Identity(o.Path);
        for (std::size_t j = 0; j < i; ++j) {
            if (seen[j] == identity)
                return "--" + outputs[j].Option + " und --" + o.Option + " schreiben beide nach " +
                       Echoed(o.Path);
        }
        if (o.Path != "-" && outIsFile && identity == stdoutIdentity)
            return "--" + o.Option + ": " + Echoed(o.Path) +
                   " ist die Standardausgabe, auf die der Bericht geht";
        seen.push_back(identity);
    }
    return std::nullopt;
}

std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& content) {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return WriteThrough(path, content);
    // Through a symbolic link to the file it names, which is replaced; the
    // link stays. A link that leads nowhere a name can be given for (such as
    // /dev/stdout, through /proc/self/fd/1) is written through as it is.
    std::string target = path;
    char real[PATH_MAX];
    if (exists && !::realpath(path.c_str(), real))
        return WriteThrough(path, content);
    if (exists)
        target = real;
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return CannotWrite(path);
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, content)) {
        const std::string message = CannotWrite(path);
        ::close(fd);
        ::unlink(temporary.c_str());
        return message;
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string message = CannotWrite(path);
        ::unlink(temporary.c_str());
        return message;
    }
    return std::nullopt;
}

std::optional<std::string> WriteStandardOutput(const std::string& content) {
    if (!WriteAll(STDOUT_FILENO, content))
        return "kann die Standardausgabe nicht schreiben: " + Reason();
    return std::nullopt;
}

} // namespace trennung
