#pragma once

#include <memory>
#include <string>

namespace ostrik {

// The folder in which the web engine's private folder is made: TMPDIR when it names a
// folder, else the system's temporary folder; empty when neither exists. A TMPDIR that
// does not exist must not put the folder anywhere else (Qt would make it at "/").
std::string engineTempFolder();

// A private folder for the web engine, named Ostrik-XXXXXX in a temporary folder. A
// lock inside it is held for as long as this object lives, so that a later run can tell
// that its owner is gone; the folder is removed with everything in it when this object is
// destroyed, but for what is on another mount (see removeLeftEngineHomes).
class EngineHome
{
public:
    // nullptr when the folder cannot be made.
    static std::unique_ptr<EngineHome> make(const std::string &tempFolder);
    ~EngineHome();
    EngineHome(const EngineHome &) = delete;
    EngineHome &operator=(const EngineHome &) = delete;

    std::string path() const { return m_tempFolder + '/' + m_name; }

private:
    EngineHome(std::string tempFolder, std::string name, int lock);

    std::string m_tempFolder;
    std::string m_name;
    int m_lock;
};

// Removes the folders of EngineHome in `tempFolder` that belong to this user and whose
// lock nobody holds: runs that ended without removing their folder (killed). A folder
// without a lock may be being made and is left alone. Symbolic links are never followed
// and nothing outside `tempFolder` is touched, nor anything on another mount than
// `tempFolder`'s, a bind mount of the same file system included: a folder where something
// is mounted stays, and so does the folder around it, with its lock, which is removed
// last. Returns how many were removed.
int removeLeftEngineHomes(const std::string &tempFolder);

} // namespace ostrik
