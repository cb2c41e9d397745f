#pragma once

#include <QApplication>
#include <QString>

// The program's version record, as the application carries it.
struct VersionRecord
{
    int majorVersion;
    int minorVersion;
    int bugVersion;
    int nonReleaseVersion;
    int stageCode;
    QString company;
    QString version;
    QString description;
};

// The application object: one per process, created at start-up.
class Ostrik : public QApplication
{
    Q_OBJECT
public:
    Ostrik(int &argc, char **argv);

    const VersionRecord &versionRecord() const { return m_version; }

private:
    VersionRecord m_version;
};
