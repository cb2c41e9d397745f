/*
 * Finds the note family whose whole-number value equals a stored Currency; any other number, such
 * as 2.5, gives nullopt.
 */
#include "core/note_types.h"

#include "core/currency.h"

namespace ostrik::core {

std::optional<NoteFamily> noteFamilyOf(Currency stored)
{
    for (NoteFamily family : kNoteFamilies) {
        if (stored == Currency::fromInt(static_cast<int>(family)))
            return family;
    }
    return std::nullopt;
}

} // namespace ostrik::core
