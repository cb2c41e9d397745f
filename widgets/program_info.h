#pragma once

#include "platform/control_row.h"

#include <string_view>

// What the program says about its maker and where it points. The maker has no
// domain of its own: its addresses lie under names reserved for examples, so that
// no click ever lands on a stranger's site.
namespace ostrik::program_info {

inline constexpr std::string_view MakerSiteHost = "telvanoraudio.example";
inline constexpr std::string_view MakerSiteURL = "http://telvanoraudio.example";
// The same site as the web-site window shows it.
inline constexpr std::string_view MakerSiteHttpsURL = "https://telvanoraudio.example";
inline constexpr std::string_view VideoChannelURL = "https://video.example/@telvanoraudio/videos";
inline constexpr std::string_view DonationPageURL = "https://telvanoraudio.example/donate";

// The update check asks this page over plain HTTP on port 80, whatever the scheme,
// and counts only status 200 as success: the host must serve its root page over
// plain HTTP instead of redirecting to HTTPS, as Google's search host does.
inline constexpr std::string_view ProbeURL = "http://www.google.com/";

inline constexpr std::string_view MakerMessage = "Telvanor Audio - Ostrik v1.0.1";
inline constexpr std::string_view CopyrightLabel = "© 2026";
inline constexpr std::string_view Copyright = "© 2026 Telvanor Audio. All rights reserved.";
// The maker message followed by the copyright notice.
inline constexpr std::string_view ProductMessage
    = "Telvanor Audio - Ostrik v1.0.1 - © 2026 Telvanor Audio. All rights reserved.";

// What a reader is told of the maker's logo and of the site's address, which open the
// maker's site.
inline constexpr std::string_view OpensMakerSite = "Opens the maker's site in the browser";
inline constexpr Speech kMakerLogoSpeech{
    .as = Spoken::Link, .caption = {"Telvanor Audio site"}, .description = OpensMakerSite};
inline constexpr Speech kMakerSiteSpeech{.as = Spoken::Link, .description = OpensMakerSite};

static_assert(MakerSiteURL.starts_with("http://") && MakerSiteURL.substr(7) == MakerSiteHost);
static_assert(MakerSiteHttpsURL.starts_with("https://")
              && MakerSiteHttpsURL.substr(8) == MakerSiteHost);
static_assert(ProductMessage.starts_with(MakerMessage) && ProductMessage.ends_with(Copyright)
              && ProductMessage.size() == MakerMessage.size() + 3 + Copyright.size());
static_assert(Copyright.starts_with(CopyrightLabel));

} // namespace ostrik::program_info
