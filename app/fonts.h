#pragma once

// The windows are laid out for Tahoma and Arial. Where those are missing, their
// metric twins take their place: Wine's Tahoma (with the Turkish letters) and
// Liberation Sans for Arial, registered from their installed files; DejaVu Sans is
// the last resort. Tahoma 8.25 points becomes the font of every control that names
// none. Call once the application object exists.
void registerFonts();
