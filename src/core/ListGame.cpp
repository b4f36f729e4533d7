#include "core/ListGame.h"

namespace trabol {

int32 GameKindOfCode(std::string_view code) {
    if (code == kFinnishGameCode) return kFinnishGameKind;
    if (code == kV75GameCode) return kV75GameKind;
    if (code == kGs75GameCode) return kGs75GameKind;
    return 0;
}

std::string GameCodeOfKind(int32 kind) {
    switch (kind) {
    case kFinnishGameKind: return kFinnishGameCode;
    case kV75GameKind: return kV75GameCode;
    case kGs75GameKind: return kGs75GameCode;
    default: return {};
    }
}

void SetListGame(SystemTables& d, std::string_view code) {
    d.GameCode = std::string(code);
    d.GameKind = GameKindOfCode(code);
}

bool CaptionShowsTotoList(std::string_view mainCaption) {
    if (mainCaption.starts_with(kTeletextCaptionStart)) return true;
    if (!mainCaption.starts_with(kMainCaptionStart)) return false;
    const std::string gameAfterGap = std::string(kCaptionGameGap) + std::string(kTotoGame) + " ";
    return mainCaption.find(gameAfterGap) != std::string_view::npos;
}

}  // namespace trabol
