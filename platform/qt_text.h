#pragma once

#include <QString>

#include <string_view>

namespace ostrik {

// The program's tables and the core hold UTF-8 text.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace ostrik
