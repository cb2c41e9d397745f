// The web engine's private folder: where it is made, that it goes with its owner, and that
// a later run removes what a killed run left and nothing else: nothing on another mount,
// in a mount namespace of the test's own where it may make one.

#include "platform/engine_home.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ostrik::EngineHome;

void writeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// A folder as a killed run leaves it: its lock, held by nobody, and what the engine wrote.
void deadFolder(const QString &path)
{
    writeFile(path + "/lock");
    writeFile(path + "/.pki/nssdb/cert9.db");
}

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The files, links and empty folders under `folder`, by their paths in it.
QStringList filesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (!entry.isDir() || entry.isSymLink() || QDir(entry.filePath()).isEmpty())
            found << QDir(folder).relativeFilePath(entry.filePath());
    }
    found.sort();
    return found;
}

// Sets TMPDIR (or unsets it, for nullopt) for one test, and puts it back afterwards.
class TemporaryFolderVariable
{
public:
    explicit TemporaryFolderVariable(const std::optional<QByteArray> &value)
        : m_saved(qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR"))
                                                      : std::nullopt)
    {
        set(value);
    }
    ~TemporaryFolderVariable() { set(m_saved); }
    TemporaryFolderVariable(const TemporaryFolderVariable &) = delete;
    TemporaryFolderVariable &operator=(const TemporaryFolderVariable &) = delete;

private:
    static void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv("TMPDIR", *value);
        else
            qunsetenv("TMPDIR");
    }
    std::optional<QByteArray> m_saved;
};

// A TMPDIR that names no folder never puts the private folder anywhere but in the system's
// temporary folder.
TEST(EngineHome, IsMadeInTheTemporaryFolderThatExists)
{
    QTemporaryDir existing;
    const QByteArray folder = QFile::encodeName(existing.path());
    const QByteArray file = folder + "/file";
    writeFile(QFile::decodeName(file));
    struct Case
    {
        std::optional<QByteArray> tmpdir;
        std::string expected;
    };
    for (const Case &c : std::vector<Case>{{folder, folder.toStdString()},
                                           {folder + "/missing", P_tmpdir},
                                           {"/nonexistent-ostrik-test", P_tmpdir},
                                           {file, P_tmpdir},
                                           {"relative", P_tmpdir},
                                           {"", P_tmpdir},
                                           {std::nullopt, P_tmpdir}}) {
        const TemporaryFolderVariable variable(c.tmpdir);
        EXPECT_EQ(ostrik::engineTempFolder(), c.expected) << c.tmpdir.value_or("(unset)").data();
    }
}

TEST(EngineHome, HoldsItsLockAndIsRemovedWithEverythingInIt)
{
    QTemporaryDir temp;
    QTemporaryDir outside;
    writeFile(outside.filePath("kept"));
    QString path;
    {
        const auto home = EngineHome::make(QFile::encodeName(temp.path()).toStdString());
        ASSERT_NE(home, nullptr);
        path = QFile::decodeName(QByteArray::fromStdString(home->path()));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(temp.path())
                                       + QStringLiteral("/Ostrik-[A-Za-z0-9]{6}$"))
                        .match(path)
                        .hasMatch())
            << path.toStdString();
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
        const int lock = ::open(QFile::encodeName(path + "/lock").constData(), O_RDONLY);
        ASSERT_GE(lock, 0);
        EXPECT_NE(::flock(lock, LOCK_EX | LOCK_NB), 0) << "the lock is not held";
        ::close(lock);
        writeFile(path + "/.pki/nssdb/cert9.db");
        ASSERT_TRUE(QFile::link(outside.path(), path + "/.pki/outside"));
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("kept"))) << "a link was followed";
}

// What a later run finds in the temporary folder, and whether it may remove it: only this
// user's folders of the engine's own name whose lock nobody holds.
TEST(EngineHome, ALaterRunRemovesOnlyTheFoldersOfRunsThatAreGone)
{
    QTemporaryDir temp;
    QTemporaryDir outside;
    const QDir dir(temp.path());
    writeFile(outside.filePath("lock"));
    writeFile(outside.filePath("kept"));
    const auto deadFolder = [&](const QString &name) { ::deadFolder(dir.filePath(name)); };
    // Left by killed runs: removed.
    const QStringList gone{"Ostrik-dead01", "Ostrik-Dead02", "Ostrik-0links"};
    for (const QString &name : gone)
        deadFolder(name);
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("Ostrik-0links/.pki/outside")));
    ASSERT_TRUE(QFile::link(outside.filePath("kept"), dir.filePath("Ostrik-0links/kept")));
    // Kept: not the engine's name, a link to a folder, a file, no lock (being made), a lock
    // that is a link.
    for (const char *name : {"Ostrik-dead1", "Ostrik-dead012", "Other-dead01", "Ostrik-dea.01",
                             "ostrik-dead01", "Ostrik-dead01.old"})
        deadFolder(QString::fromLatin1(name));
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("Ostrik-link01")));
    writeFile(dir.filePath("Ostrik-file01"));
    writeFile(dir.filePath("Ostrik-nolock/.pki/nssdb/cert9.db"));
    writeFile(dir.filePath("Ostrik-symlck/kept"));
    ASSERT_TRUE(QFile::link(outside.filePath("lock"), dir.filePath("Ostrik-symlck/lock")));
    // Kept: a run that still goes, held by this process in two ways.
    const auto live = EngineHome::make(QFile::encodeName(temp.path()).toStdString());
    ASSERT_NE(live, nullptr);
    deadFolder("Ostrik-live01");
    const int held = ::open(QFile::encodeName(dir.filePath("Ostrik-live01/lock")).constData(),
                            O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // Kept: another user's (the test runs as root on the test machines).
    const bool root = ::geteuid() == 0;
    if (root) {
        deadFolder("Ostrik-other1");
        ASSERT_EQ(
            ::chown(QFile::encodeName(dir.filePath("Ostrik-other1")).constData(), 65534, 65534), 0);
    }
    const QStringList before
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    EXPECT_EQ(ostrik::removeLeftEngineHomes(QFile::encodeName(temp.path()).toStdString()),
              gone.size());

    QStringList expected = before;
    for (const QString &name : gone)
        expected.removeAll(name);
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              expected);
    EXPECT_TRUE(
        QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(live->path())) + "/lock"));
    for (const QString &kept :
         {outside.filePath("kept"), outside.filePath("lock"),
          dir.filePath("Ostrik-live01/.pki/nssdb/cert9.db"),
          dir.filePath("Ostrik-nolock/.pki/nssdb/cert9.db"), dir.filePath("Ostrik-symlck/kept")})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    if (root) {
        EXPECT_TRUE(QFileInfo::exists(dir.filePath("Ostrik-other1/lock")));
    }
    ::close(held);
}

// What the engine's folder holds when its run ends or a later run finds it dead, and what
// the removal leaves of it: all is removed, or what is left keeps the lock, so that each
// later run tries again and finds nothing more to do.
TEST(EngineHome, IsRemovedWholeOrKeepsItsLock)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const QString outside = dir.filePath("outside");
    writeFile(outside + "/kept");
    const QString deep = QStringLiteral("d/").repeated(40) + "file";
    struct Case
    {
        const char *what;
        std::function<void(const QString &)> fill;
        QStringList left; // in the folder; none: the folder is gone
    };
    const std::vector<Case> cases{
        {"files and folders",
         [](const QString &folder) {
             writeFile(folder + "/.pki/nssdb/cert9.db");
             writeFile(folder + "/.cache/a/b/c/d");
             QDir().mkpath(folder + "/.local/state");
         },
         {}},
        {"links out of it",
         [&](const QString &folder) {
             ASSERT_TRUE(QFile::link(outside, folder + "/folder"));
             ASSERT_TRUE(QDir().mkpath(folder + "/.pki"));
             ASSERT_TRUE(QFile::link(outside + "/kept", folder + "/.pki/kept"));
             ASSERT_TRUE(QFile::link(outside + "/missing", folder + "/missing"));
         },
         {}},
        {"a tree deeper than the removal goes",
         [&](const QString &folder) {
             writeFile(folder + "/.pki/nssdb/cert9.db");
             writeFile(folder + "/" + deep);
         },
         {deep, "lock"}},
    };
    for (const Case &c : cases) {
        for (const bool own : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (own ? ", the run's own" : ", a dead run's"));
            QString folder = dir.filePath("Ostrik-dead01");
            if (own) {
                auto home = EngineHome::make(local(temp.path()));
                ASSERT_NE(home, nullptr);
                folder = QFile::decodeName(QByteArray::fromStdString(home->path()));
                c.fill(folder);
            } else {
                deadFolder(folder);
                c.fill(folder);
                EXPECT_EQ(ostrik::removeLeftEngineHomes(local(temp.path())), c.left.isEmpty());
            }
            EXPECT_EQ(filesUnder(folder), c.left);
            EXPECT_EQ(QFileInfo::exists(folder), !c.left.isEmpty());
            EXPECT_EQ(ostrik::removeLeftEngineHomes(local(temp.path())), 0);
            EXPECT_EQ(filesUnder(folder), c.left);
            EXPECT_TRUE(QFileInfo::exists(outside + "/kept"));
            QDir(folder).removeRecursively();
        }
    }
}

// A child process in a mount namespace of its own, where it may mount (in a user namespace
// of its own too, unless it is root): it reports what it found wrong, or why it could not
// mount. Its mounts go with it.
class MountNamespace
{
public:
    // Runs `body` in the child; false, with the reason in `skipped`, when it could not mount.
    static bool run(const std::function<void(MountNamespace &)> &body, std::string &report,
                    std::string &skipped)
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            skipped = std::string("pipe: ") + std::strerror(errno);
            return false;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            MountNamespace in(pipe[1]);
            in.enter();
            body(in);
            in.end(kRan, in.m_report);
        }
        ::close(pipe[1]);
        std::string text;
        char buffer[4096];
        ssize_t got = 0;
        while (child > 0 && (got = ::read(pipe[0], buffer, sizeof buffer)) != 0) {
            if (got > 0)
                text.append(buffer, static_cast<std::size_t>(got));
            else if (errno != EINTR)
                break;
        }
        ::close(pipe[0]);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            report = "the child did not end as it should: " + text;
            return true;
        }
        if (WEXITSTATUS(status) == kSkipped) {
            skipped = text;
            return false;
        }
        report = WEXITSTATUS(status) == kRan ? text : "the child failed: " + text;
        return true;
    }

    // Mounts `from` on `to`, or ends the child as one that cannot mount.
    void bind(const std::string &from, const std::string &to)
    {
        if (::mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) != 0)
            end(kSkipped, "cannot bind-mount " + from + " on " + to + ": " + std::strerror(errno));
    }

    void expect(bool holds, const std::string &what)
    {
        if (!holds)
            m_report += what + '\n';
    }

private:
    static constexpr int kRan = 0;
    static constexpr int kSkipped = 3;

    explicit MountNamespace(int report)
        : m_pipe(report)
    {
    }

    [[noreturn]] void end(int status, const std::string &text)
    {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t wrote = ::write(m_pipe, text.data() + done, text.size() - done);
            if (wrote <= 0 && errno != EINTR)
                break;
            done += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
        }
        ::_exit(status);
    }

    static bool writeTo(const char *file, const std::string &text)
    {
        const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
        const bool wrote
            = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0)
            ::close(fd);
        return wrote;
    }

    void enter()
    {
        const uid_t user = ::geteuid();
        const gid_t group = ::getegid();
        if (user == 0) {
            if (::unshare(CLONE_NEWNS) != 0)
                end(kSkipped, std::string("root, but no mount namespace: ") + std::strerror(errno));
        } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            end(kSkipped,
                std::string("no user namespace for this user (unprivileged user namespaces off?): ")
                    + std::strerror(errno));
        } else if (!writeTo("/proc/self/setgroups", "deny")
                   || !writeTo("/proc/self/uid_map",
                               std::to_string(user) + ' ' + std::to_string(user) + " 1")
                   || !writeTo("/proc/self/gid_map",
                               std::to_string(group) + ' ' + std::to_string(group) + " 1")) {
            end(kSkipped, std::string("cannot map the user namespace: ") + std::strerror(errno));
        }
        // Nothing mounted here may reach the test's own namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            end(kSkipped, std::string("cannot make the mounts private: ") + std::strerror(errno));
    }

    int m_pipe;
    std::string m_report;
};

bool exists(const std::string &path)
{
    struct stat found
    {
    };
    return ::lstat(path.c_str(), &found) == 0;
}

// A folder of the same file system mounted inside the engine's folder (a bind mount: the
// device numbers are the same) is neither entered nor emptied, by a later run's sweep or
// by the run's own removal at its end; a folder that is itself a mount is not entered
// either. What holds such a mount keeps its lock, later sweeps pass it by, and once the
// mount is gone a sweep removes it.
TEST(EngineHome, NothingOnAnotherMountIsRemoved)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const std::string tempFolder = local(temp.path());
    // Mounted in the child: kept/shared on a folder in Ostrik-folder, kept/file on a file in
    // Ostrik-onfile, kept/itself on Ostrik-itself, and kept/own on a folder in the run's own.
    const QStringList kept{"kept/shared/file", "kept/shared/.pki/nssdb/cert9.db",
                           "kept/file",        "kept/itself/lock",
                           "kept/itself/file", "kept/own/file"};
    for (const QString &file : kept)
        writeFile(dir.filePath(file));
    deadFolder(dir.filePath("Ostrik-folder"));
    ASSERT_TRUE(dir.mkpath("Ostrik-folder/.pki/mounted"));
    deadFolder(dir.filePath("Ostrik-onfile"));
    writeFile(dir.filePath("Ostrik-onfile/.pki/mounted"));
    ASSERT_TRUE(dir.mkpath("Ostrik-itself"));
    const auto at = [&](const char *path) { return local(dir.filePath(path)); };
    std::vector<std::string> keptPaths;
    for (const QString &file : kept)
        keptPaths.push_back(local(dir.filePath(file)));

    std::string report;
    std::string skipped;
    const bool ran = MountNamespace::run(
        [&](MountNamespace &child) {
            child.bind(at("kept/shared"), at("Ostrik-folder/.pki/mounted"));
            child.bind(at("kept/file"), at("Ostrik-onfile/.pki/mounted"));
            child.bind(at("kept/itself"), at("Ostrik-itself"));
            const auto allKept = [&](const char *when) {
                for (const std::string &file : keptPaths)
                    child.expect(exists(file), std::string(when) + ": " + file + " was removed");
                for (const char *folder : {"Ostrik-folder", "Ostrik-onfile"}) {
                    child.expect(exists(at(folder) + "/lock"),
                                 std::string(when) + ": " + folder + " lost its lock");
                    child.expect(!exists(at(folder) + "/.pki/nssdb"),
                                 std::string(when) + ": " + folder + " was not emptied");
                }
            };
            const int first = ostrik::removeLeftEngineHomes(tempFolder);
            child.expect(first == 0, "the first sweep removed " + std::to_string(first));
            allKept("after the sweep");
            std::string own;
            {
                const auto home = EngineHome::make(tempFolder);
                child.expect(home != nullptr, "no folder of its own");
                if (!home)
                    return;
                own = home->path();
                child.expect(::mkdir((own + "/.cache").c_str(), 0700) == 0
                                 && ::mkdir((own + "/.cache/mounted").c_str(), 0700) == 0,
                             "cannot make a folder in its own");
                child.bind(at("kept/own"), own + "/.cache/mounted");
            }
            allKept("after the run's end");
            child.expect(exists(own + "/lock"), "the run's own folder lost its lock");
            const int second = ostrik::removeLeftEngineHomes(tempFolder);
            child.expect(second == 0, "the second sweep removed " + std::to_string(second));
            allKept("after the second sweep");
        },
        report, skipped);
    if (!ran)
        GTEST_SKIP() << "cannot mount in a namespace of the test's own: " << skipped;
    EXPECT_EQ(report, "");
    for (const QString &file : kept)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(file))) << file.toStdString();

    // The mounts went with the child: what held them is removed now, the lock last.
    EXPECT_EQ(ostrik::removeLeftEngineHomes(tempFolder), 3);
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"kept", "Ostrik-itself"}));
}

} // namespace
