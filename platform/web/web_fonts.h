// The page's fonts: the console-data fonts, unpacked when the pages were built and lying in
// fonts/ beside them; the page fetches exactly these.
#pragma once

inline constexpr const char* WEB_GRAPHICS_FONT_PATH = "fonts/cp850-8x8.psf";
inline constexpr const char* WEB_TEXT_FONT_PATH = "fonts/cp850-8x16.psf";
