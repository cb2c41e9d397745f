#pragma once

// How GoogleTest prints Qt's strings in failure messages: as quoted text, escaped as it
// escapes a std::string. Without these it takes a QString or a QByteArray for a
// container and dumps the bytes of every character. tests/CMakeLists.txt puts this
// header ahead of every source of a test program that uses Qt, so that every one of
// its files prints a string the same way (two ways would break the one-definition rule
// of GoogleTest's printer templates). A QStringList prints as a list of such texts.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << ::testing::PrintToString(text.toStdString());
}

inline void PrintTo(QStringView text, std::ostream *os)
{
    *os << ::testing::PrintToString(text.toString().toStdString());
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << ::testing::PrintToString(bytes.toStdString());
}
