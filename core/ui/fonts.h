#pragma once

// The windows are laid out for Tahoma and Arial. Where those are missing, their
// metric twins take their place: Wine's Tahoma (with the Turkish letters) and
// Liberation Sans for Arial, registered from their installed files; DejaVu Sans is
// the last resort.
void registerFonts();
