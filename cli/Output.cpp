#include "cli/Output.h"

#include "cli/Quoting.h"
#include "cli/SystemError.h"
#include "cli/Texts.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>

namespace cli {
namespace {

// The temporary files in flight, for a signal handler to remove: fixed
// slots, since a handler may neither allocate nor lock.
constexpr int Slots = 16;
struct Slot {
    std::atomic<bool> Used{false};
    char Path[PATH_MAX]{};
};
std::array<Slot, Slots> Temporaries;
static_assert(std::atomic<bool>::is_always_lock_free, "read by a signal handler");

int Register(const std::string& path) {
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < Slots; ++i) {
        Slot& slot = Temporaries[i];
        if (slot.Used.load(std::memory_order_acquire))
            continue;
        std::memcpy(slot.Path, path.c_str(), path.size() + 1);
        slot.Used.store(true, std::memory_order_release);
        return i;
    }
    return -1;
}

void Unregister(int slot) {
    if (slot >= 0)
        Temporaries[slot].Used.store(false, std::memory_order_release);
}

// A stream buffer over a file descriptor that remembers why a write failed.
class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int fd) : fd_(fd) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    int Error() const { return error_; }

  protected:
    int_type overflow(int_type c) override {
        if (!Flush())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Flush() ? 0 : -1; }

  private:
    bool Flush() {
        const char* data = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        while (left > 0) {
            const ssize_t written = ::write(fd_, data, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                error_ = written < 0 ? errno : EIO;
                return false;
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return true;
    }

    int fd_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_;
};

// Runs the writing into the descriptor; the error number of a failure, or 0.
int WriteInto(int fd, const Writing& write) {
    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    write(out);
    out.flush();
    if (buffer.Error() != 0)
        return buffer.Error();
    return out ? 0 : EIO;
}

std::string CannotWrite(const std::string& path, int error) {
    if (path == StandardOutput)
        return Say(texts::CannotWriteStandardOutput, {Reason(error)});
    return Say(texts::CannotWriteFile, {Quoted(path), Reason(error)});
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path leads to through its symbolic links, which may not exist yet.
std::string Target(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        char link[PATH_MAX];
        const ssize_t size = ::readlink(target.c_str(), link, sizeof link - 1);
        if (size < 0)
            return target;
        const std::string next(link, static_cast<std::size_t>(size));
        target = next.starts_with('/') ? next : FolderOf(target) + "/" + next;
    }
    return target;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    RemoveTemporary();
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

void OutputFile::RemoveTemporary() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    Unregister(slot_);
    fd_ = -1;
    slot_ = -1;
    temporary_.clear();
}

std::optional<std::string> OutputFile::Prepare() {
    if (path_ == StandardOutput || fd_ >= 0)
        return std::nullopt;
    const std::string target = Target(path_);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            return CannotWrite(path_, EISDIR);
        return ::access(target.c_str(), W_OK) == 0 ? std::nullopt
                                                   : std::optional(CannotWrite(path_, errno));
    }
    const std::string folder = FolderOf(target);
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // Hidden and marked as ours; unique, so two programs never share one.
    std::string temporary = folder + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return CannotWrite(path_, errno);
    fd_ = fd;
    temporary_ = temporary;
    slot_ = Register(temporary_);
    return std::nullopt;
}

std::optional<std::string> OutputFile::SaveDirectly(const std::string& target,
                                                    const Writing& write) {
    const bool standardOutput = path_ == StandardOutput;
    const int fd =
        standardOutput ? STDOUT_FILENO : ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return CannotWrite(path_, errno);
    const int error = WriteInto(fd, write);
    const bool closed = standardOutput || ::close(fd) == 0;
    if (error != 0 || !closed)
        return CannotWrite(path_, error != 0 ? error : errno);
    return std::nullopt;
}

std::optional<std::string> OutputFile::SaveReplacing(const std::string& target,
                                                     const Writing& write) {
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (auto fault = Prepare())
        return fault;
    const auto fail = [&](int error) {
        RemoveTemporary();
        return CannotWrite(path_, error);
    };
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        return fail(errno);
    if (::fchmod(fd_, exists ? st.st_mode & 07777 : NewFileMode()) != 0)
        return fail(errno);
    if (const int error = WriteInto(fd_, write); error != 0)
        return fail(error);
    if (::fsync(fd_) != 0)
        return fail(errno);
    // Locked before it takes the target's name, so that no other run finds
    // it unlocked; the lock on the file it replaces goes with that file.
    if (lockFd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (lockFd_ >= 0) {
        if (::rename(temporary_.c_str(), target.c_str()) != 0) {
            ::close(fd);
            return fail(errno);
        }
        ::close(lockFd_);
        lockFd_ = fd;
    } else {
        if (::close(fd) != 0)
            return fail(errno);
        if (::rename(temporary_.c_str(), target.c_str()) != 0)
            return fail(errno);
    }
    Unregister(slot_);
    slot_ = -1;
    temporary_.clear();
    SyncFolder(FolderOf(target));
    return std::nullopt;
}

std::optional<std::string> OutputFile::Save(const Writing& write) {
    if (path_ == StandardOutput)
        return SaveDirectly(path_, write);
    const std::string target = Target(path_);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        RemoveTemporary();
        if (S_ISDIR(st.st_mode))
            return CannotWrite(path_, EISDIR);
        return SaveDirectly(target, write);
    }
    return SaveReplacing(target, write);
}

namespace {

// The process that holds a lock on the file, from the kernel's list of locks.
std::string LockHolder(const struct stat& st) {
    std::ifstream locks("/proc/locks");
    char device[64];
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, pid, where;
        fields >> number >> kind;
        if (kind == "->")
            fields >> kind; // a waiter
        fields >> advisory >> mode >> pid >> where;
        if (kind == "FLOCK" && where == device)
            return pid;
    }
    return {};
}

} // namespace

std::optional<std::string> OutputFile::Lock(bool& held) {
    held = false;
    if (path_ == StandardOutput || lockFd_ >= 0)
        return std::nullopt;
    const std::string target = Target(path_);
    // Until the locked file is still the one the name leads to: another run
    // may put a new file in place between the opening and the lock.
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode());
            if (fd < 0 && errno == EEXIST)
                continue;
        }
        if (fd < 0)
            return CannotWrite(path_, errno);
        struct stat locked {};
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            return std::nullopt; // a pipe or a device: nothing to guard
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK)
                return CannotWrite(path_, error);
            held = true;
            const std::string holder = LockHolder(locked);
            return Say(texts::LockedByOtherRun,
                       {Quoted(path_), holder.empty() ? "" : Say(texts::LockHolder, {holder})});
        }
        struct stat named {};
        if (::stat(target.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino) {
            lockFd_ = fd;
            return std::nullopt;
        }
        ::close(fd);
    }
    return CannotWrite(path_, EAGAIN);
}

std::optional<std::string> WriteFile(const std::string& path, const Writing& write) {
    OutputFile file(path);
    return file.Save(write);
}

void RemoveTemporaryFilesNow() {
    for (Slot& slot : Temporaries) {
        if (slot.Used.load(std::memory_order_acquire))
            ::unlink(slot.Path);
    }
}

} // namespace cli
