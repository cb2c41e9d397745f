#include "platform/engine_home.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrik {

namespace {

constexpr std::string_view kPrefix = "Ostrik-";
constexpr std::size_t kRandomLength = 6; // mkdtemp's XXXXXX
constexpr char kLock[] = "lock";
constexpr char kNewLock[] = "lock.new";
// The engine makes shallow trees; a deeper one is left alone rather than holding a
// descriptor open for every level.
constexpr int kDeepest = 32;
constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A file descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

bool isEngineHomeName(std::string_view name)
{
    if (name.size() != kPrefix.size() + kRandomLength || !name.starts_with(kPrefix))
        return false;
    for (const char c : name.substr(kPrefix.size())) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The names in a folder, read in full before anything in it is removed.
std::vector<std::string> namesIn(int folder)
{
    std::vector<std::string> names;
    const int listing = ::dup(folder);
    DIR *dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// The folder `name` in `parent`, opened without following a link, when it is this
// user's; `found` gets its status.
Descriptor openOwnFolder(int parent, const std::string &name, struct stat &found)
{
    Descriptor folder(::openat(parent, name.c_str(), kOpenFolder));
    if (!folder || ::fstat(folder.get(), &found) != 0 || found.st_uid != ::geteuid())
        return Descriptor();
    return folder;
}

// Empties `folder`, which lies on `device`: links are removed, never followed, and
// nothing on another file system (a mount inside it) is touched.
bool removeContents(int folder, dev_t device, int depth)
{
    if (depth > kDeepest)
        return false;
    bool emptied = true;
    for (const std::string &name : namesIn(folder)) {
        struct stat found
        {
        };
        if (::fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            emptied = false;
        } else if (!S_ISDIR(found.st_mode)) {
            emptied = ::unlinkat(folder, name.c_str(), 0) == 0 && emptied;
        } else {
            Descriptor inner(found.st_dev == device ? ::openat(folder, name.c_str(), kOpenFolder)
                                                    : -1);
            struct stat opened
            {
            };
            emptied = inner && ::fstat(inner.get(), &opened) == 0 && sameFile(found, opened)
                      && removeContents(inner.get(), device, depth + 1)
                      && ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 && emptied;
        }
    }
    return emptied;
}

// Removes the folder `name` of `parent`, opened as `folder` with the status `found`.
bool removeFolder(int parent, const std::string &name, int folder, const struct stat &found)
{
    if (!removeContents(folder, found.st_dev, 0))
        return false;
    // The name must still be the folder just emptied, not one put in its place since.
    struct stat now
    {
    };
    return ::fstatat(parent, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, found)
           && ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

// The lock of an engine's folder, taken; none when the folder has no lock or its owner
// still holds it.
Descriptor takeLock(int folder)
{
    Descriptor lock(::openat(folder, kLock, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat found
    {
    };
    if (!lock || ::fstat(lock.get(), &found) != 0 || !S_ISREG(found.st_mode)
        || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        return Descriptor();
    return lock;
}

} // namespace

std::string engineTempFolder()
{
    for (const char *candidate : std::array<const char *, 2>{std::getenv("TMPDIR"), P_tmpdir}) {
        struct stat found
        {
        };
        if (candidate && candidate[0] == '/' && ::stat(candidate, &found) == 0
            && S_ISDIR(found.st_mode))
            return candidate;
    }
    return {};
}

std::unique_ptr<EngineHome> EngineHome::make(const std::string &tempFolder)
{
    if (tempFolder.empty())
        return nullptr;
    std::string path = tempFolder + '/' + std::string(kPrefix) + std::string(kRandomLength, 'X');
    if (!::mkdtemp(path.data()))
        return nullptr;
    Descriptor folder(::open(path.c_str(), kOpenFolder));
    // The lock is taken before it gets its name, so that a lock that nobody holds always
    // means that its owner is gone.
    Descriptor lock(folder ? ::openat(folder.get(), kNewLock,
                                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                           : -1);
    if (!lock || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0
        || ::renameat(folder.get(), kNewLock, folder.get(), kLock) != 0) {
        if (folder)
            ::unlinkat(folder.get(), kNewLock, 0);
        ::rmdir(path.c_str());
        return nullptr;
    }
    return std::unique_ptr<EngineHome>(
        new EngineHome(tempFolder, path.substr(tempFolder.size() + 1), lock.release()));
}

EngineHome::EngineHome(std::string tempFolder, std::string name, int lock)
    : m_tempFolder(std::move(tempFolder))
    , m_name(std::move(name))
    , m_lock(lock)
{
}

EngineHome::~EngineHome()
{
    const Descriptor parent(::open(m_tempFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat found
    {
    };
    if (parent) {
        if (const Descriptor folder = openOwnFolder(parent.get(), m_name, found))
            removeFolder(parent.get(), m_name, folder.get(), found);
    }
    ::close(m_lock);
}

int removeLeftEngineHomes(const std::string &tempFolder)
{
    const Descriptor parent(::open(tempFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent)
        return 0;
    int removed = 0;
    for (const std::string &name : namesIn(parent.get())) {
        struct stat found
        {
        };
        if (!isEngineHomeName(name))
            continue;
        const Descriptor folder = openOwnFolder(parent.get(), name, found);
        if (!folder)
            continue;
        const Descriptor lock = takeLock(folder.get());
        if (lock && removeFolder(parent.get(), name, folder.get(), found))
            ++removed;
    }
    return removed;
}

} // namespace ostrik
