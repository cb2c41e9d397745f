#include "platform/engine_home.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// What a directory entry is: the mount it was reached through (a folder where
// something is mounted is reached as the root of that mount), and the file it names.
struct Place
{
    std::uint64_t mount = 0;
    std::uint64_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
};

// The place of `name` in `folder`, or of `folder` itself for "", without following a link
// or setting off an automount; none, with errno saying why, when it is not there or the
// kernel cannot give its mount (before Linux 5.8: nothing is removed then).
std::optional<Place> placeOf(int folder, const char *name)
{
    constexpr unsigned kNeeded = STATX_TYPE | STATX_INO | STATX_UID | STATX_MNT_ID;
    struct statx found
    {
    };
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name[0] ? 0 : AT_EMPTY_PATH);
    if (::statx(folder, name, flags, kNeeded, &found) != 0)
        return std::nullopt;
    if ((found.stx_mask & kNeeded) != kNeeded) {
        errno = EOPNOTSUPP;
        return std::nullopt;
    }
    return Place{found.stx_mnt_id, found.stx_ino, found.stx_mode, found.stx_uid};
}

bool sameFile(const Place &a, const Place &b)
{
    return a.mount == b.mount && a.inode == b.inode;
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

// The folder `name` in `parent`, opened without following a link, when it is still the
// one that `seen` describes.
Descriptor openFolder(int parent, const std::string &name, const Place &seen)
{
    Descriptor folder(::openat(parent, name.c_str(), kOpenFolder));
    const std::optional<Place> opened = folder ? placeOf(folder.get(), "") : std::nullopt;
    if (!opened || !sameFile(*opened, seen))
        return Descriptor();
    return folder;
}

// The folder `name` in `parent`, opened without following a link, when it is this
// user's and on the mount of `parent` (not a folder where something is mounted); `found`
// gets its place.
Descriptor openOwnFolder(int parent, const std::string &name, Place &found)
{
    const std::optional<Place> seen = placeOf(parent, name.c_str());
    const std::optional<Place> parentPlace = placeOf(parent, "");
    if (!seen || !parentPlace || seen->mount != parentPlace->mount || !S_ISDIR(seen->mode)
        || seen->owner != ::geteuid())
        return Descriptor();
    found = *seen;
    return openFolder(parent, name, found);
}

bool removeContents(int folder, std::uint64_t mount, int depth);

// Removes `name` from `folder`, a folder `depth` levels down on `mount`, with everything
// in it. A link is removed, never followed; anything on another mount, and so a folder
// where something is mounted, is left as it is. True when it is gone.
bool removeEntry(int folder, const std::string &name, std::uint64_t mount, int depth)
{
    const std::optional<Place> found = placeOf(folder, name.c_str());
    if (!found)
        return errno == ENOENT;
    if (found->mount != mount)
        return false;
    if (!S_ISDIR(found->mode))
        return ::unlinkat(folder, name.c_str(), 0) == 0;
    const Descriptor inner = openFolder(folder, name, *found);
    return inner && removeContents(inner.get(), mount, depth + 1)
           && ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
}

// Empties `folder`, `depth` levels down on `mount`, as far as it can. True when it is empty.
bool removeContents(int folder, std::uint64_t mount, int depth)
{
    if (depth > kDeepest)
        return false;
    bool emptied = true;
    for (const std::string &name : namesIn(folder))
        emptied = removeEntry(folder, name, mount, depth) && emptied;
    return emptied;
}

// Removes the engine's folder `name` of `parent`, opened by openOwnFolder as `folder`
// with the place `found`: all that is in it but its lock, then the lock, then the folder.
// One that cannot be emptied (a mount inside it) keeps its lock, so that a later run still
// knows it for a run that is gone, and finds nothing more to do in it than this one left.
bool removeFolder(int parent, const std::string &name, int folder, const Place &found)
{
    bool emptied = true;
    for (const std::string &inner : namesIn(folder)) {
        if (inner != kLock)
            emptied = removeEntry(folder, inner, found.mount, 0) && emptied;
    }
    if (!emptied || !removeEntry(folder, kLock, found.mount, 0))
        return false;
    // The name must still be the folder just emptied, not one put in its place since.
    const std::optional<Place> now = placeOf(parent, name.c_str());
    return now && sameFile(*now, found) && ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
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
    Place found;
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
        Place found;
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
