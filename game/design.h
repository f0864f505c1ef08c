// What the game shows that the design fixes, for every front end: the menu, the fixed texts of
// the window and of the dialogs, the tiles' spoken names, and the window's and the dialogs'
// measures. Texts are UTF-8, each as the player sees it; a front end shows them as they are
// and keeps no copy of its own.
#pragma once

#include <string>
#include <string_view>

namespace game {

// --- the menu ---------------------------------------------------------------------------------
// Each item's text marks its access key with "&" before the letter, and a shortcut is named in
// the portable form "Ctrl+X" ("F5" for a plain key).
inline constexpr const char* kMenuGameText = "ゲーム(&G)";
inline constexpr const char* kMenuRestartText = "配牌に戻す(&R)";
inline constexpr const char* kMenuRestartShortcut = "F5";
inline constexpr const char* kMenuScoresText = "成績表(&S)";
inline constexpr const char* kMenuScoresShortcut = "F6";
// A separator stands between 成績表 and the end.
inline constexpr const char* kMenuEndText = "Quorvaneの終了(&X)";
inline constexpr const char* kMenuEndShortcut = "Ctrl+X";
// On the bar itself, beside ゲーム.
inline constexpr const char* kMenuVersionText = "バージョン情報(&A)";

// --- the main window --------------------------------------------------------------------------
// The game's name: the window's title, and what a screen reader calls the version dialog's
// light bulb.
inline constexpr const char* kGameName = "Quorvane";
// Label2's caption, which never changes.
inline constexpr const char* kScoreLabelText = "得点";
// What a screen reader says each number is: Label1, Label3 and nokori.
inline constexpr const char* kSecondsLeftDescription = "残り秒数";
inline constexpr const char* kRankDescription = "ランク";
inline constexpr const char* kDrawNumberDescription = "ツモ番号";

// The client area under the menu bar, in pixels; it never changes size.
inline constexpr int kClientWidth = 491;
inline constexpr int kClientHeight = 165;

// Where the controls stand on the client area, in pixels.
struct DesignRect {
    int left;
    int top;
    int width;
    int height;
};
inline constexpr DesignRect kLabel1Rect{286, 112, 57, 35};
inline constexpr DesignRect kLabel2Rect{232, 118, 68, 25};
inline constexpr DesignRect kLabel3Rect{56, 112, 57, 35};
inline constexpr DesignRect kNokoriRect{448, 68, 17, 17};
inline constexpr DesignRect kAgariRect{376, 104, 97, 41};
// The fonts the design names: "ＭＳ ゴシック" (monospaced) and "ＭＳ Ｐゴシック" (proportional),
// by size in points; a front end maps them to the Japanese fonts it has.
struct DesignFont {
    bool proportional;
    int points;
    bool bold;
};
inline constexpr DesignFont kWindowFont{true, 9, true}; // the window's own, and nokori's
inline constexpr DesignFont kLabel1Font{false, 18, false};
inline constexpr DesignFont kLabel2Font{false, 9, false};
inline constexpr DesignFont kLabel3Font{false, 18, false};
inline constexpr DesignFont kAgariFont{false, 12, true};

// Te(slot)'s picture, 30 by 38 pixels: Te(i) at (30 i - 9, 25) for i = 1..13, the drawn tile
// Te(0) apart at (441, 25).
constexpr DesignRect tileRect(int slot) {
    return {slot == 0 ? 441 : 30 * slot - 9, 25, 30, 38};
}

// --- the dialogs ------------------------------------------------------------------------------
// The game-over caption starts with an ideographic space; a lost game always scores 0. The
// clear's caption carries the score: clearCaption() in game/dialog_texts.h.
inline constexpr const char* kGameOverCaption = "\u3000ゲームオーバー(0点)";
// The button that closes the game-over and clear dialogs.
inline constexpr const char* kOkText = "OK";
// What a screen reader calls the sign of the game-over dialog and that of the clear.
inline constexpr const char* kWarningSignName = "警告";
inline constexpr const char* kInfoSignName = "情報";

// The score table: its caption and its title over the two columns (the columns themselves:
// scoreLabelsText() and scoreValuesText() in game/dialog_texts.h).
inline constexpr const char* kScoreTableCaption = "成績表";
inline constexpr const char* kScoreTableTitle = "最近の成績";

// The version dialog: its caption, the version line and the notice under it.
inline constexpr const char* kVersionCaption = "Quorvaneのバージョン情報";
inline constexpr const char* kVersionNotice = "© Quorvane 開発チーム";
// The version of this build of the game, e.g. "4.5".
const char* projectVersion();
// "Quorvane  Version " (two spaces before "Version") and `version`.
std::string versionLine(std::string_view version);
// The version line of this build.
std::string versionLine();

// --- twips ------------------------------------------------------------------------------------
// The design measures in twips: 15 make a pixel.
inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero.
constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// The game-over and clear dialogs stand this far from the main window's outer top-left corner
// to their own, in twips: 157 and 117 pixels.
inline constexpr int kPlaceOffsetLeftTwips = 2360;
inline constexpr int kPlaceOffsetTopTwips = 1750;

// --- the tiles' names -------------------------------------------------------------------------
// What a screen reader calls the face of `value` (1..9) in tile set `tileSet`: the kanji
// numeral, then the suit of set 0 (characters, 一萬…九萬), 1 (circles, 一筒…九筒) or
// 2 (bamboo, 一索…九索). Empty for a value or a set outside those.
std::string tileName(int value, int tileSet);
// What it calls a tile's back.
inline constexpr const char* kBackName = "裏";

} // namespace game
