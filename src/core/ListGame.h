// Which game a start list is of: the game code and the game kind the program
// keeps for it, and the captions of the Toto 75 lists, from which a loaded
// system tells where its list came from.
#pragma once

#include <string>
#include <string_view>

#include "core/SystemData.h"

namespace trabol {

// Every import leaves a code that names the game of the list it brought; only
// "v75" and "gs75" make the game a Swedish one.
inline constexpr const char* kFinnishGameCode = "t75";
inline constexpr const char* kV75GameCode = "v75";
inline constexpr const char* kGs75GameCode = "gs75";

// GameKind: 0 no game chosen, then the Finnish T75/T76 game, V75 and GS75.
inline constexpr int32 kFinnishGameKind = 1;
inline constexpr int32 kV75GameKind = 2;
inline constexpr int32 kGs75GameKind = 3;

// The game kind of a game code; 0 for a code of no game.
int32 GameKindOfCode(std::string_view code);
// The game code of a game kind; empty for 0 or an unknown kind.
std::string GameCodeOfKind(int32 kind);
// The game of a list brought in: its code and its kind, which the system
// file keeps and the payout constant follows.
void SetListGame(SystemTables& d, std::string_view code);

// The captions of the Toto 75 lists: the main and graph captions of a pasted
// set start "Trabol T7 ", name the game after ten blanks; those of the
// teletext pages start "Trabol T76 ".
inline constexpr std::string_view kMainCaptionStart = "Trabol T7 ";
inline constexpr std::string_view kTeletextCaptionStart = "Trabol T76 ";
inline constexpr std::string_view kCaptionGameGap = "          ";
inline constexpr std::string_view kTotoGame = "Toto 75";

// Whether the main window's caption a system file keeps shows that its start
// lists came from the Toto 75 pages, pasted or read from teletext: only their
// captions name that game or that program.  The file says nothing else of
// where its lists came from.
bool CaptionShowsTotoList(std::string_view mainCaption);

}  // namespace trabol
