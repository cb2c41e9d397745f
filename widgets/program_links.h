#pragma once

namespace ostrik {

struct ControlEvent;

// What a click on the maker's logo, site or name, or on the product's name, does
// in every window that shows them.
void openMakerSite(const ControlEvent &event);
void showMakerMessage(const ControlEvent &event);
void showProductMessage(const ControlEvent &event);

} // namespace ostrik
