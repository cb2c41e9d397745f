// ostrik_value_names <file>: writes every value a reader can copy in the main window, and
// the page that shows it, as the control tables say: one line a value,
// "<page>\t<caption>\t<unit>". The page is the tab that shows it, or the note family whose
// page of the note table holds it, or empty for a value shown on every page; the caption is
// the words a reader hears before the value. The end-to-end accessibility test reads it, so
// that a value added to a table is expected where the table puts it.

#include "core/value_label.h"
#include "main_window/principal_layout.h"
#include "panels/frequencies_layout.h"
#include "panels/harmonics_layout.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using ostrik::ControlKind;
using ostrik::ControlRow;

struct ValueName
{
    std::string_view page;
    ostrik::SpokenWords caption;
    std::string_view unit;
};

// Whether a reader is told of the row as a value it can copy ("Copy" runs the press).
constexpr bool copiedValue(const ControlRow &row)
{
    return row.speech.as == ostrik::Spoken::Value && row.events.contains(ostrik::Event::MouseDown);
}

template<std::size_t N>
constexpr std::size_t valueCount(const std::array<ControlRow, N> &table)
{
    std::size_t count = 0;
    for (const ControlRow &row : table)
        count += copiedValue(row) ? 1 : 0;
    return count;
}

// The caption of the page `page` (from 1) of a tab panel: its captions, one a line.
constexpr std::string_view tabCaption(std::string_view captions, int page)
{
    for (int i = 1; i < page; ++i)
        captions.remove_prefix(captions.find('\n') + 1);
    return captions.substr(0, captions.find('\n'));
}

// The page of the main window that shows its control `name`.
constexpr std::string_view pageOf(std::string_view name)
{
    const auto &table = principal_layout::kControls;
    const ControlRow *row = &table[std::size_t(ostrik::indexOf(table, name))];
    while (!row->parent.empty()) {
        const ControlRow &parent = table[std::size_t(ostrik::indexOf(table, row->parent))];
        if (parent.kind == ControlKind::TabPanel)
            return tabCaption(parent.text, row->page);
        // The note table's pages, one a family in the families' order.
        if (parent.kind == ControlKind::PagePanel)
            return principal_captions::kFamilyNames.at(std::size_t(row->page - 1));
        row = &parent;
    }
    return {};
}

// The values of `table`, shown on `page`, from `at` on.
template<std::size_t N, std::size_t M>
constexpr void addValues(std::array<ValueName, M> &names, std::size_t &at,
                         const std::array<ControlRow, N> &table, std::string_view page)
{
    for (const ControlRow &row : table)
        if (copiedValue(row))
            names[at++]
                = {page.empty() ? pageOf(row.name) : page, row.speech.caption, row.speech.unit};
}

// Made at compile time: the tables name the panels' factories, which the tool lacks.
constexpr auto kValueNames = [] {
    std::array<ValueName, valueCount(principal_layout::kControls)
                              + valueCount(frequencies_layout::kControls)
                              + valueCount(harmonics_layout::kControls)>
        names{};
    std::size_t at = 0;
    addValues(names, at, principal_layout::kControls, {});
    addValues(names, at, frequencies_layout::kControls, pageOf("Frequencies1"));
    addValues(names, at, harmonics_layout::kControls, pageOf("Harmonics1"));
    return names;
}();

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ostrik_value_names FILE\n");
        return 2;
    }
    std::string lines;
    for (const ValueName &value : kValueNames) {
        lines += value.page;
        lines += '\t';
        lines += ostrik::core::spokenCaption(value.caption);
        lines += '\t';
        lines += value.unit;
        lines += '\n';
    }
    std::FILE *file = std::fopen(argv[1], "w");
    const bool written = file && std::fputs(lines.c_str(), file) >= 0;
    if (!file || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "ostrik_value_names: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
