#pragma once

// Makes the managers' windows and the emoticon picker with the lobby window, points
// the chat hooks at them and at the complaint window, and registers their part of
// the interface reset.
void yonetimSohbetiniKur();
