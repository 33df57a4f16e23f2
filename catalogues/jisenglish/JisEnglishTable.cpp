/*
 * Lays out the JIS English page as constant data that the page's makers turn into swatches, text
 * columns, titles and name lists. Position is the key to the swatches and columns: a maker takes
 * entry i or label i by subscript, and both name lists are joined in array order, so row n belongs
 * to entry n and moving an entry means renumbering it. Titles are instead found by a search on
 * their own index. An entry's colour is held as a fill and again as printed text, so a change
 * touches both. The tables are constinit, hence ready before any run-time initialiser.
 */
#include "catalogues/jisenglish/JisEnglishTable.h"

namespace jisenglish {

namespace {

using catalogues::At;
using catalogues::Box;

}  // namespace

// ERA(60) stands at 496, one point right of the rest of its column, as designed.
// One entry a line, as the table reads.
// clang-format off
constinit const std::array<CatalogEntry, kEntryCount> kEntries = {{
    // column 1
    {0, At(156, 183), platform::Color(0xEE8EA0), "EE8EA0", "RosePink", "ローズピンク", "Rose Pink"},
    {1, At(156, 197), platform::Color(0xAE2B52), "AE2B52", "CochinealRed", "コチニールレッド", "Cochineal Red"},
    {2, At(156, 211), platform::Color(0xB90B50), "B90B50", "RubyRed", "ルビーレッド", "Ruby Red"},
    {3, At(156, 224), platform::Color(0x80273F), "80273F", "WineRed", "ワインレッド", "Wine Red"},
    {4, At(156, 238), platform::Color(0x442E31), "442E31", "Burgundy", "バーガンディー", "Burgundy"},
    {5, At(156, 252), platform::Color(0xC67A85), "C67A85", "OldRose", "オールドローズ", "Old Rose"},
    {6, At(156, 266), platform::Color(0xDB3561), "DB3561", "Rose", "ローズ", "Rose"},
    {7, At(156, 280), platform::Color(0xBB004B), "BB004B", "Strawberry", "ストロベリー", "Strawberry"},
    {8, At(156, 294), platform::Color(0xFF7F8F), "FF7F8F", "CoralRed", "コーラルレッド", "Coral Red"},
    {9, At(156, 308), platform::Color(0xEA9198), "EA9198", "Pink", "ピンク", "Pink"},
    {10, At(156, 322), platform::Color(0x533638), "533638", "Bordeaux", "ボルドー", "Bordeaux"},
    {11, At(156, 337), platform::Color(0xFEC6C5), "FEC6C5", "BabyPink", "ベビーピンク", "Baby Pink"},
    {12, At(156, 351), platform::Color(0xDF334E), "DF334E", "PoppyRed", "ポピーレッド", "Poppy Red"},
    {13, At(156, 365), platform::Color(0xCE2143), "CE2143", "SignalRed", "シグナルレッド", "Signal Red"},
    {14, At(156, 379), platform::Color(0xBE0039), "BE0039", "Carmine", "カーマイン", "Carmine"},
    {15, At(156, 392), platform::Color(0xDF3447), "DF3447", "Red", "レッド", "Red"},
    {16, At(156, 405), platform::Color(0xDF3447), "DF3447", "TomatoRed", "トマトレッド", "Tomato red"},
    {17, At(156, 420), platform::Color(0x662B2C), "662B2C", "Maroon", "マルーン", "Maroon"},
    {18, At(156, 433), platform::Color(0xEF454A), "EF454A", "Vermilion", "バーミリオン", "Vermilion"},
    {19, At(156, 447), platform::Color(0xDE3838), "DE3838", "Scarlet", "スカーレット", "Scarlet"},
    {20, At(156, 461), platform::Color(0xA95045), "A95045", "Terracotta", "テラコッタ", "Terracotta"},
    {21, At(156, 476), platform::Color(0xFF9E8C), "FF9E8C", "SalmonPink", "サーモンピンク", "Salmon Pink"},
    {22, At(156, 491), platform::Color(0xF9C9B9), "F9C9B9", "ShellPink", "シェルピンク", "Shell Pink"},
    {23, At(156, 505), platform::Color(0xEFBAA8), "EFBAA8", "NailPink", "ネールピンク", "Nail Pink"},
    {24, At(156, 519), platform::Color(0xFD5A2A), "FD5A2A", "ChineseRed", "チャイニーズレッド", "Chinese Red"},
    {25, At(156, 533), platform::Color(0xC55431), "C55431", "CarrotOrange", "キャロットオレンジ", "Carrot Orange"},
    {26, At(156, 546), platform::Color(0xA2553C), "A2553C", "BurntSienna", "バーントシェンナ", "Burnt Sienna"},
    {27, At(156, 560), platform::Color(0x503830), "503830", "Chocolate", "チョコレート", "Chocolate"},
    {28, At(156, 573), platform::Color(0x704B38), "704B38", "CocoaBrown", "ココアブラウン", "Cocoa Brown"},
    {29, At(156, 587), platform::Color(0xE8BDA5), "E8BDA5", "Peach", "ピーチ", "Peach"},
    // column 2
    {30, At(326, 183), platform::Color(0xB1632A), "B1632A", "RawSienna", "ローシェンナ", "Raw Sienna"},
    {31, At(326, 198), platform::Color(0xEF810F), "EF810F", "Orange", "オレンジ", "Orange"},
    {32, At(326, 211), platform::Color(0x6D4C33), "6D4C33", "Brown", "ブラウン", "Brown"},
    {33, At(326, 224), platform::Color(0xD89F6D), "D89F6D", "Apricot", "アプリコット", "Apricot"},
    {34, At(326, 238), platform::Color(0x9E6C3F), "9E6C3F", "Tan", "タン", "Tan"},
    {35, At(326, 252), platform::Color(0xF09629), "F09629", "MandarinOrange", "マンダリンオレンジ", "Mandarin orange"},
    {36, At(326, 266), platform::Color(0x9F7C5C), "9F7C5C", "Cork", "コルク", "Cork"},
    {37, At(326, 280), platform::Color(0xF5CDA6), "F5CDA6", "Ecrubeige", "エクルベージュ", "Ecrubeige"},
    {38, At(326, 295), platform::Color(0xE89A3C), "E89A3C", "GoldenYellow", "ゴールデンイエロー", "Golden yellow"},
    {39, At(326, 308), platform::Color(0xFFA400), "FFA400", "Marigold", "マリーゴールド", "Marigold"},
    {40, At(326, 322), platform::Color(0xC09567), "C09567", "Buff", "バフ", "Buff"},
    {41, At(326, 336), platform::Color(0xAA7A40), "AA7A40", "Amber", "アンバー", "Amber"},
    {42, At(326, 350), platform::Color(0x7A592F), "7A592F", "Bronze", "ブロンズ", "Bronze"},
    {43, At(326, 364), platform::Color(0xBCA78D), "BCA78D", "Beige", "ベージュ", "Beige"},
    {44, At(326, 378), platform::Color(0xB8883B), "B8883B", "YellowOcher", "イエローオーカー", "Yellow Ocher"},
    {45, At(326, 392), platform::Color(0x57462D), "57462D", "BurntUmber", "バーントアンバー", "Burnt Umber"},
    {46, At(326, 406), platform::Color(0x483C2C), "483C2C", "Sepia", "セピア", "Sepia"},
    {47, At(326, 420), platform::Color(0x92723A), "92723A", "Khaki", "カーキー", "Khaki"},
    {48, At(326, 434), platform::Color(0xDFB25F), "DFB25F", "Blond", "ブロンド", "Blond"},
    {49, At(326, 448), platform::Color(0xEEC063), "EEC063", "NaplesYellow", "ネープルスイエロー", "Naples Yellow"},
    {50, At(326, 463), platform::Color(0xDFC291), "DFC291", "Leghorn", "レグホーン", "Leghorn"},
    {51, At(326, 477), platform::Color(0x765B1B), "765B1B", "RawUmber", "ローアンバー", "Raw Umber"},
    {52, At(326, 491), platform::Color(0xF6BF00), "F6BF00", "ChromeYellow", "クロムイエロー", "Chrome Yellow"},
    {53, At(326, 505), platform::Color(0xF4D500), "F4D500", "Yellow", "イエロー", "Yellow"},
    {54, At(326, 519), platform::Color(0xE4D3A2), "E4D3A2", "CreamYellow", "クリームイエロー", "Cream Yellow"},
    {55, At(326, 534), platform::Color(0xF4D500), "F4D500", "JauneBrillant", "ジョンブリアン", "Jaune Brillant"},
    {56, At(326, 547), platform::Color(0xEDD634), "EDD634", "CanaryYellow", "カナリヤ", "Canary Yellow"},
    {57, At(326, 560), platform::Color(0x655F47), "655F47", "OliveDrab", "オリーブドラブ", "Olive Drab"},
    {58, At(326, 574), platform::Color(0x5C5424), "5C5424", "Olive", "オリーブ", "Olive"},
    {59, At(326, 588), platform::Color(0xD9CA00), "D9CA00", "LemonYellow", "レモンイエロー", "Lemon Yellow"},
    // column 3
    {60, At(496, 183), platform::Color(0x575531), "575531", "OliveGreen", "オリーブグリーン", "Olive Green"},
    {61, At(495, 196), platform::Color(0xC0D136), "C0D136", "ChartreuseGreen", "シャトルーズグリーン", "Chartreuse Green"},
    {62, At(495, 210), platform::Color(0x89983B), "89983B", "LeafGreen", "リーフグリーン", "Leaf Green"},
    {63, At(495, 224), platform::Color(0x737C3E), "737C3E", "GrassGreen", "グラスグリーン", "Grass Green"},
    {64, At(495, 237), platform::Color(0x4C6733), "4C6733", "IvyGreen", "アイビーグリーン", "Ivy Green"},
    {65, At(495, 251), platform::Color(0xA2D29E), "A2D29E", "AppleGreen", "アップルグリーン", "Apple Green"},
    {66, At(495, 265), platform::Color(0x58CE91), "58CE91", "MintGreen", "ミントグリーン", "Mint Green"},
    {67, At(495, 279), platform::Color(0x009A57), "009A57", "Green", "グリーン", "Green"},
    {68, At(495, 293), platform::Color(0x09C289), "09C289", "CobaltGreen", "コバルトグリーン", "Cobalt Green"},
    {69, At(495, 307), platform::Color(0x00A474), "00A474", "EmeraldGreen", "エメラルドグリーン", "Emerald Green"},
    {70, At(495, 321), platform::Color(0x007E4E), "007E4E", "MalachiteGreen", "マラカイトグリーン", "Malachite Green"},
    {71, At(495, 335), platform::Color(0x204537), "204537", "BottleGreen", "ボトルグリーン", "Bottle Green"},
    {72, At(495, 349), platform::Color(0x2A7762), "2A7762", "ForestGreen", "フォレストグリーン", "Forest Green"},
    {73, At(495, 363), platform::Color(0x006D56), "006D56", "Viridian", "ビリジアン", "Viridian"},
    {74, At(495, 378), platform::Color(0x00483A), "00483A", "BilliardGreen", "ビリヤードグリーン", "Billiard Green"},
    {75, At(495, 392), platform::Color(0x97B64D), "97B64D", "SeaGreen", "シーグリーン", "Sea Green"},
    {76, At(495, 406), platform::Color(0x007D7F), "007D7F", "PeacockGreen", "ピーコックグリーン", "Peacock Green"},
    {77, At(495, 420), platform::Color(0x3D8E95), "3D8E95", "NileBlue", "ナイルブルー", "Nile Blue"},
    {78, At(495, 434), platform::Color(0x006E7B), "006E7B", "PeacockBlue", "ピーコックブルー", "Peacock Blue"},
    {79, At(495, 447), platform::Color(0x009DBF), "009DBF", "TurquoiseBlue", "ターコイズブルー", "Turquoise Blue"},
    {80, At(495, 462), platform::Color(0x00526B), "00526B", "MarineBlue", "マリンブルー", "Marine Blue"},
    {81, At(495, 476), platform::Color(0x87AFC5), "87AFC5", "HorizonBlue", "ホリゾンブルー", "Horizon Blue"},
    {82, At(495, 490), platform::Color(0x009CD1), "009CD1", "Cyan", "シアン", "Cyan"},
    {83, At(495, 504), platform::Color(0x89BDDE), "89BDDE", "SkyBlue", "スカイブルー", "Sky Blue"},
    {84, At(495, 518), platform::Color(0x0073A2), "0073A2", "CeruleanBlue", "セルリアンブルー", "Cerulean Blue"},
    {85, At(495, 532), platform::Color(0xA3BACD), "A3BACD", "BabyBlue", "ベビーブルー", "Baby Blue"},
    {86, At(495, 546), platform::Color(0x5A7993), "5A7993", "SaxeBlue", "サックスブルー", "Saxe Blue"},
    {87, At(495, 560), platform::Color(0x006FAB), "006FAB", "Blue", "ブルー", "Blue"},
    {88, At(495, 574), platform::Color(0x0062A0), "0062A0", "CobaltBlue", "コバルトブルー", "Cobalt Blue"},
    {89, At(495, 587), platform::Color(0x3A4861), "3A4861", "IronBlue", "アイアンブルー", "Iron Blue"},
    // column 4
    {90, At(666, 183), platform::Color(0x3A4861), "3A4861", "PrussianBlue", "プルシャンブルー", "Prussian Blue"},
    {91, At(666, 196), platform::Color(0x252A35), "252A35", "MidnightBlue", "ミッドナイトブルー", "Midnight Blue"},
    {92, At(666, 210), platform::Color(0x6E82AD), "6E82AD", "Hyacinth", "ヒヤシンス", "Hyacinth"},
    {93, At(666, 224), platform::Color(0x343D55), "343D55", "NavyBlue", "ネービーブルー", "Navy Blue"},
    {94, At(666, 238), platform::Color(0x384D98), "384D98", "UltraMarineblue", "ウルトラマリンブルー", "Ultra Marine blue"},
    {95, At(666, 252), platform::Color(0x304285), "304285", "OrientalBlue", "オリエンタルブルー", "Oriental Blue"},
    {96, At(666, 266), platform::Color(0x7967C3), "7967C3", "Wistaria", "ウイスタリア", "Wistaria"},
    {97, At(666, 280), platform::Color(0x433171), "433171", "Pansy", "パンジー", "Pansy"},
    {98, At(666, 293), platform::Color(0x8865B2), "8865B2", "Heliotrope", "ヘリオトロープ", "Heliotrope"},
    {99, At(666, 307), platform::Color(0x714C99), "714C99", "Violet", "バイオレット", "Violet"},
    {100, At(666, 321), platform::Color(0x9A8A9F), "9A8A9F", "Lavender", "ラベンダー", "Lavender"},
    {101, At(666, 336), platform::Color(0x855896), "855896", "Mauve", "モーブ", "Mauve"},
    {102, At(666, 350), platform::Color(0xC29DC8), "C29DC8", "Lilac", "ライラック", "Lilac"},
    {103, At(666, 364), platform::Color(0xC69CC5), "C69CC5", "Orchid", "オーキッド", "Orchid"},
    {104, At(666, 379), platform::Color(0xA757A8), "A757A8", "Purple", "パープル", "Purple"},
    {105, At(666, 393), platform::Color(0xD13A84), "D13A84", "Magenta", "マゼンタ", "Magenta"},
    {106, At(666, 406), platform::Color(0xD35889), "D35889", "CherryPink", "チェリーピンク", "Cherry Pink"},
    {107, At(666, 420), platform::Color(0xCA4775), "CA4775", "RoseRed", "ローズレッド", "Rose Red"},
    {108, At(666, 437), platform::Color(0xF0F0F0), "F0F0F0", "White", "ホワイト", "White"},
    {109, At(666, 451), platform::Color(0xF0F0F0), "F0F0F0", "SnowWhite", "スノーホワイト", "Snow White"},
    {110, At(666, 465), platform::Color(0xDED2BF), "DED2BF", "Ivory", "アイボリー", "Ivory"},
    {111, At(666, 478), platform::Color(0xB3B8BB), "B3B8BB", "SkyGrey", "スカイグレイ", "Sky Grey"},
    {112, At(666, 492), platform::Color(0xAAAAAA), "AAAAAA", "PearlGrey", "パールグレイ", "Pearl Grey"},
    {113, At(666, 505), platform::Color(0x9C9C9C), "9C9C9C", "SilverGrey", "シルバーグレイ", "Silver Grey"},
    {114, At(666, 518), platform::Color(0x8F8F8F), "8F8F8F", "AshGrey", "アッシュグレイ", "ash Grey"},
    {115, At(666, 532), platform::Color(0x8C8080), "8C8080", "RoseGrey", "ローズグレイ", "Rose Grey"},
    {116, At(666, 547), platform::Color(0x767676), "767676", "Grey", "グレイ", "Grey"},
    {117, At(666, 561), platform::Color(0x6D696F), "6D696F", "SteelGrey", "スチールグレイ", "Steel Grey"},
    {118, At(666, 575), platform::Color(0x515356), "515356", "SlateGrey", "スレートグレイ", "Slate Grey"},
    {119, At(666, 589), platform::Color(0x4B474D), "4B474D", "CharcoalGey", "チャコールグレイ", "Charcoal Gey"},
    {120, At(666, 603), platform::Color(0x212121), "212121", "LampBlack", "ランプブラック", "Lamp Black"},
    {121, At(666, 616), platform::Color(0x212121), "212121", "Black", "ブラック", "Black"},
    // the sixteen standard colours: no printed code or name
    {122, At(257, 754), platform::Color(0x000000), "", "", "ブラック", "Black"},
    {123, At(282, 754), platform::Color(0x808080), "", "", "グレー", "Gray"},
    {124, At(307, 754), platform::Color(0xC0C0C0), "", "", "シルバー", "Silver"},
    {125, At(333, 754), platform::Color(0xFFFFFF), "", "", "ホワイト", "White"},
    {126, At(358, 754), platform::Color(0x800000), "", "", "マルーン", "Maroon"},
    {127, At(383, 754), platform::Color(0xFF0000), "", "", "レッド", "Red"},
    {128, At(408, 754), platform::Color(0x800080), "", "", "パープル", "Purple"},
    {129, At(433, 754), platform::Color(0xFF00FF), "", "", "フクシャ", "Fuchsia"},
    {130, At(458, 754), platform::Color(0x008000), "", "", "グリーン", "Green"},
    {131, At(484, 754), platform::Color(0x00FF00), "", "", "ライム", "Lime"},
    {132, At(509, 754), platform::Color(0x808000), "", "", "オリーブ", "Olive"},
    {133, At(534, 754), platform::Color(0xFFFF00), "", "", "イエロー", "Yellow"},
    {134, At(559, 754), platform::Color(0x000080), "", "", "ネイビイ", "Navy"},
    {135, At(584, 754), platform::Color(0x0000FF), "", "", "ブルー", "Blue"},
    {136, At(609, 754), platform::Color(0x008080), "", "", "ティール", "Teal"},
    {137, At(635, 754), platform::Color(0x00FFFF), "", "", "アクア", "Aqua"},
}};
// clang-format on

namespace {

// Builds one text column of kEST, fixing the left alignment that the eight columns share, so that
// each row there gives just an index and a rectangle. The index has to equal the row's position in
// kEST, because MakeEST takes the design by subscript and passes the same number to LabelText to
// choose the lines. The design carries no text of its own: the codes or names are joined from the
// entries when the label is made. It must stay constexpr, since kEST is constinit and its
// initialiser has to be a constant expression.
constexpr platform::LabelDesign ColumnLabel(int index, platform::Rect rect) {
    // The qualifier is needed: inside this function the plain name finds the two-parameter version
    // being defined, which does not accept a third argument, so the call would not compile. The
    // braces build the style in place with a designated initialiser. Naming just the alignment
    // leaves the other style members at their defaults, so a change to those defaults reaches
    // these columns too. The rectangle passes through unchanged. For label 1 it starts at 288 and
    // is 38 wide, so it ends at 326, exactly where the swatches of column 2 begin.
    return catalogues::ColumnLabel(index, rect, {.align = platform::Align::Left});
}

// The style of the two larger titles, STTitle 1 and 3. Just the alignment is set, so the text size
// and the line breaking come from the defaults of TitleStyle, whereas the caption style below
// overrides both. Changing this constant therefore alters the heading above the named colours and
// the one above the web palette together, and leaves captions 4 and 5 as they are. It is constexpr
// because it is an argument in the initialiser of kTitles, which must be evaluated at compile
// time.
constexpr catalogues::TitleStyle kTitle{.align = platform::Align::Left};
// The palettes' captions are smaller and may break into lines.
constexpr catalogues::TitleStyle kCaption{
    .size = 12, .align = platform::Align::Left, .multiline = true};

}  // namespace

// EST(2) stands at the top and height of its siblings, so its codes are level with column
// 3's swatches (a design top of 168 put each code one line above its swatch).
constinit const std::array<platform::LabelDesign, kLabelCount> kEST = {{
    ColumnLabel(0, Box(120, 179, 38, 430)),
    ColumnLabel(1, Box(288, 179, 38, 430)),
    ColumnLabel(2, Box(458, 179, 38, 430)),
    ColumnLabel(3, Box(629, 179, 38, 450)),
    ColumnLabel(4, Box(188, 179, 80, 430)),
    ColumnLabel(5, Box(358, 179, 85, 430)),
    ColumnLabel(6, Box(527, 179, 90, 430)),
    ColumnLabel(7, Box(698, 179, 80, 450)),
}};

// The indices run 1, 3, 4, 5, so a row's position is not its title number: position 1 holds title
// 3. Look a title up through TitleDesign rather than by subscript. The counts in the texts are
// plain literals that nothing derives from the entries, so they change by hand with the table:
// entries 0 to 121 are the 122 named colours, and 122 to 137 are the 16 standard ones. The array
// size is written out as well. A fifth row will not compile until it is raised, and a size larger
// than the number of rows would add default-made labels that the search also visits.
constinit const std::array<platform::LabelDesign, 4> kTitles = {{
    catalogues::TitleLabel(1, Box(145, 155, 150, 20), "英名JIS慣用色(122色)", kTitle),
    catalogues::TitleLabel(3, Box(161, 647, 75, 20), "WebColor", kTitle),
    catalogues::TitleLabel(4, Box(248, 648, 250, 17), "安心して使えるWebセーフカラー216色",
                           kCaption),
    catalogues::TitleLabel(5, Box(157, 751, 100, 17), "標準カラー16色", kCaption),
}};

// Finds the design of STTitle(index), or gives null when the page has no title of that number.
// MakeSTTitle relies on the null to report that it made nothing, so a caller has to test the
// result before dereferencing it. The pointer leads into the constant table, which lasts as long
// as the program: it may be kept, and must not be deleted. Any int is acceptable as an argument,
// negative ones included, because it is compared with the stored indices and never used as a
// subscript.
const platform::LabelDesign* TitleDesign(int index) {
    // The loop variable has to be a reference. The address returned is that of d, and with a
    // by-value loop it would point to a local copy that is gone once the function returns. The
    // rows are tried in table order and the first match wins, so a second row with the same index
    // would never be reached. For index 4 the comparisons are with 1, 3 and 4, and the result is
    // the address of the third row. Four short comparisons per call make an index map needless.
    for (const platform::LabelDesign& d : kTitles)
        if (d.index == index) return &d;
    // Reached when no row matches, for example with 0, 2 or 6. Index 2 lies between existing
    // titles, so a simple range check in the caller could not replace this result. MakeSTTitle
    // turns it into false before it touches the design, and no label is created for that number.
    return nullptr;
}

}  // namespace jisenglish
