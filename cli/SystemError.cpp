#include "cli/SystemError.h"

#include "cli/Texts.h"

#include <cerrno>
#include <cstring>

namespace cli {

std::string Reason(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
        return std::string(Say(texts::NoSpace));
    case EDQUOT:
        return std::string(Say(texts::QuotaExceeded));
    case EACCES:
    case EPERM:
        return std::string(Say(texts::NoPermission));
    case EROFS:
        return std::string(Say(texts::ReadOnlyFileSystem));
    case ENOENT:
        return std::string(Say(texts::NotFound));
    case ENOTDIR:
        return std::string(Say(texts::NotAFolder));
    case EISDIR:
        return std::string(Say(texts::IsAFolder));
    case ENAMETOOLONG:
        return std::string(Say(texts::NameTooLong));
    case ELOOP:
        return std::string(Say(texts::TooManyLinks));
    case EIO:
        return std::string(Say(texts::InputOutputError));
    case EFBIG:
        return std::string(Say(texts::FileTooLarge));
    case EMFILE:
    case ENFILE:
        return std::string(Say(texts::TooManyOpenFiles));
    case ENOMEM:
        return std::string(Say(texts::OutOfMemory));
    case EPIPE:
        return std::string(Say(texts::ReaderClosedPipe));
    case ETXTBSY:
        return std::string(Say(texts::FileBusy));
    case EBUSY:
        return std::string(Say(texts::DeviceBusy));
    case EXDEV:
        return std::string(Say(texts::OtherFileSystem));
    case EAGAIN:
        return std::string(Say(texts::TryAgain));
    default:
        return std::strerror(errorNumber);
    }
}

} // namespace cli
