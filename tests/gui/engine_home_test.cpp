// The web engine's private folder: where it is made, that it goes with its owner, and that
// a later run removes what a killed run left and nothing else.

#include "platform/engine_home.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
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
    const auto deadFolder = [&](const QString &name) {
        writeFile(dir.filePath(name + "/lock"));
        writeFile(dir.filePath(name + "/.pki/nssdb/cert9.db"));
    };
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

} // namespace
