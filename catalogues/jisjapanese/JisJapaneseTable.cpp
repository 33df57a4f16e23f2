/*
 * Holds the page's fixed data as compile-time constants: where each swatch lies, its fill and its
 * words, the geometry of the four label columns, the titles and the name list's frame. The page's
 * makers read the entries by position, so a row's place, its index and its row in PM2 have to
 * agree; a colour inserted in the middle shifts each later entry and the ranges in kColumns. A JIS
 * entry writes its colour twice, as the fill and as the printed code, so both have to change
 * together. The small helpers only shorten the rows.
 */
#include "catalogues/jisjapanese/JisJapaneseTable.h"

namespace jisjapanese {

namespace {

// Frame of a swatch of the common size, so a row states only its corner. The tops are written out
// one by one because they do not follow a fixed step: entries 38, 39 and 40 lie at 210, 225 and
// 238, which are steps of 15 and 13. Computing them from the first top would move swatches away
// from where they stand now. A change of kSwatchWidth or kSwatchHeight reaches every entry except
// 79, which brings its own size.
constexpr platform::Rect At(int left, int top) { return {left, top, kSwatchWidth, kSwatchHeight}; }

// Frame with a size of its own, for the labels, the titles, the name list and entry 79, whose
// Box(496, 282, 24, 7) ends at 289, 6 above entry 80. The last two arguments are width and height,
// not the right and bottom edges: Box(119, 179, 38, 520) ends at 157 across and 699 down.
constexpr platform::Rect Box(int left, int top, int width, int height) {
    return {left, top, width, height};
}

}  // namespace

// The printed reading of 95 has a stray "き", and 145 and 146 print the metal without "いろ".
constinit const std::array<CatalogEntry, kEntryCount> kEntries = {{
    {0, At(156, 183), platform::Color(0xFA9CB8), "FA9CB8", "ときいろ", "鴇色"},
    {1, At(156, 196), platform::Color(0xCF4078), "CF4078", "つつじいろ", "躑躅色"},
    {2, At(156, 210), platform::Color(0xFBDADE), "FBDADE", "さくらいろ", "桜色"},
    {3, At(156, 224), platform::Color(0xD53E62), "D53E62", "ばらいろ", "薔薇色"},
    {4, At(156, 237), platform::Color(0xE64B6B), "E64B6B", "からくれない", "韓紅"},
    {5, At(156, 251), platform::Color(0xFF7F8F), "FF7F8F", "さんごいろ", "珊瑚色"},
    {6, At(156, 266), platform::Color(0xDF828A), "DF828A", "こうばいいろ", "紅梅色"},
    {7, At(156, 280), platform::Color(0xE38089), "E38089", "ももいろ", "桃色"},
    {8, At(156, 294), platform::Color(0xBE003F), "BE003F", "べにいろ", "紅色"},
    {9, At(156, 308), platform::Color(0xB81A3E), "B81A3E", "べにあか", "紅赤"},
    {10, At(156, 322), platform::Color(0xAD3140), "AD3140", "えんじ", "臙脂"},
    {11, At(156, 335), platform::Color(0x94474B), "94474B", "すおう", "蘇芳"},
    {12, At(156, 349), platform::Color(0x9E2236), "9E2236", "あかねいろ", "茜色"},
    {13, At(156, 363), platform::Color(0xBE0032), "BE0032", "あか", "赤"},
    {14, At(156, 377), platform::Color(0xEF454A), "EF454A", "しゅいろ", "朱色"},
    {15, At(156, 391), platform::Color(0x9E413F), "9E413F", "べにかばいろ", "紅樺色"},
    {16, At(156, 405), platform::Color(0xEF4644), "EF4644", "べにひ", "紅緋"},
    {17, At(156, 419), platform::Color(0xD1483E), "D1483E", "えんたんいろ", "鉛丹色"},
    {18, At(156, 433), platform::Color(0x6D3A33), "6D3A33", "べにえびちゃ", "紅海老茶"},
    {19, At(156, 447), platform::Color(0x7A453D), "7A453D", "とびいろ", "鳶色"},
    {20, At(156, 461), platform::Color(0x905D54), "905D54", "あずきいろ", "小豆色"},
    {21, At(156, 475), platform::Color(0x863E33), "863E33", "べんがらいろ", "弁柄色"},
    {22, At(156, 489), platform::Color(0x693C34), "693C34", "えびちゃ", "海老茶"},
    {23, At(156, 503), platform::Color(0xEA4E31), "EA4E31", "きんあか", "金赤"},
    {24, At(156, 517), platform::Color(0xAD4E39), "AD4E39", "あかちゃ", "赤茶"},
    {25, At(156, 531), platform::Color(0x8D3927), "8D3927", "あかさびいろ", "赤錆色"},
    {26, At(156, 545), platform::Color(0xEB6940), "EB6940", "おうに", "黄丹"},
    {27, At(156, 559), platform::Color(0xE65226), "E65226", "あかだいだい", "赤橙"},
    {28, At(156, 573), platform::Color(0xDB5C35), "DB5C35", "かきいろ", "柿色"},
    {29, At(156, 587), platform::Color(0xB5725C), "B5725C", "にっけいいろ", "肉桂色"},
    {30, At(156, 602), platform::Color(0xB64826), "B64826", "かばいろ", "樺色"},
    {31, At(156, 615), platform::Color(0x914C35), "914C35", "れんがいろ", "煉瓦色"},
    {32, At(156, 629), platform::Color(0x624035), "624035", "さびいろ", "錆色"},
    {33, At(156, 643), platform::Color(0x865C4B), "865C4B", "ひわだいろ", "檜皮色"},
    {34, At(156, 657), platform::Color(0x704B38), "704B38", "くりいろ", "栗色"},
    {35, At(156, 671), platform::Color(0xD86011), "D86011", "きあか", "黄赤"},
    {36, At(326, 183), platform::Color(0xB26235), "B26235", "たいしゃ", "代赭"},
    {37, At(326, 196), platform::Color(0xB0764F), "B0764F", "らくだいろ", "駱駝色"},
    {38, At(326, 210), platform::Color(0xB1632A), "B1632A", "きちゃ", "黄茶"},
    {39, At(326, 225), platform::Color(0xF1BB93), "F1BB93", "はだいろ", "肌色"},
    {40, At(326, 238), platform::Color(0xEF810F), "EF810F", "だいだいいろ", "橙色"},
    {41, At(326, 252), platform::Color(0x816551), "816551", "はいちゃ", "灰茶"},
    {42, At(326, 266), platform::Color(0x6D4C33), "6D4C33", "ちゃいろ", "茶色"},
    {43, At(326, 279), platform::Color(0x564539), "564539", "こげちゃ", "焦茶"},
    {44, At(326, 293), platform::Color(0xFAA55C), "FAA55C", "こうじいろ", "柑子色"},
    {45, At(326, 307), platform::Color(0xD89F6D), "D89F6D", "あんずいろ", "杏色"},
    {46, At(326, 321), platform::Color(0xEB8400), "EB8400", "みかんいろ", "蜜柑色"},
    {47, At(326, 335), platform::Color(0x6B3E08), "6B3E08", "かっしょく", "褐色"},
    {48, At(326, 349), platform::Color(0x9F6C31), "9F6C31", "つちいろ", "土色"},
    {49, At(326, 363), platform::Color(0xD4A168), "D4A168", "こむぎいろ", "小麦色"},
    {50, At(326, 377), platform::Color(0xAA7A40), "AA7A40", "こはくいろ", "琥珀色"},
    {51, At(326, 391), platform::Color(0xB47700), "B47700", "きんちゃ", "金茶"},
    {52, At(326, 405), platform::Color(0xF4BD6B), "F4BD6B", "たまごいろ", "卵色"},
    {53, At(326, 419), platform::Color(0xF8A900), "F8A900", "やまぶきいろ", "山吹色"},
    {54, At(326, 433), platform::Color(0xB8883B), "B8883B", "おうどいろ", "黄土色"},
    {55, At(326, 447), platform::Color(0x847461), "847461", "くちばいろ", "朽葉色"},
    {56, At(326, 461), platform::Color(0xFFBB00), "FFBB00", "ひまわりいろ", "向日葵色"},
    {57, At(326, 475), platform::Color(0xEDAE00), "EDAE00", "うこんいろ", "鬱金色"},
    {58, At(326, 489), platform::Color(0xC5B69E), "C5B69E", "すないろ", "砂色"},
    {59, At(326, 503), platform::Color(0xC8A65D), "C8A65D", "からしいろ", "芥子色"},
    {60, At(326, 517), platform::Color(0xE3C700), "E3C700", "きいろ", "黄色"},
    {61, At(326, 531), platform::Color(0xE3C700), "E3C700", "たんぽぽいろ", "蒲公英色"},
    {62, At(326, 545), platform::Color(0x6A5F37), "6A5F37", "うぐいすちゃ", "鶯茶"},
    {63, At(326, 559), platform::Color(0xEDD60E), "EDD60E", "ちゅうき", "中黄"},
    {64, At(326, 573), platform::Color(0xEAD56B), "EAD56B", "かりやすいろ", "刈安色"},
    {65, At(326, 587), platform::Color(0xD6C949), "D6C949", "きはだいろ", "黄檗色"},
    {66, At(326, 601), platform::Color(0x716B4A), "716B4A", "みるいろ", "海松色"},
    {67, At(326, 615), platform::Color(0xC2BD3D), "C2BD3D", "ひわいろ", "鶸色"},
    {68, At(326, 629), platform::Color(0x706C3E), "706C3E", "うぐいすいろ", "鶯色"},
    {69, At(326, 643), platform::Color(0xC0BA7F), "C0BA7F", "まっちゃいろ", "抹茶色"},
    {70, At(326, 657), platform::Color(0xBBC000), "BBC000", "きみどり", "黄緑"},
    {71, At(326, 671), platform::Color(0x7C7A37), "7C7A37", "こけいろ", "苔色"},
    {72, At(496, 183), platform::Color(0xAAB300), "AAB300", "わかくさいろ", "若草色"},
    {73, At(496, 197), platform::Color(0x97A61E), "97A61E", "もえぎ", "萌黄"},
    {74, At(496, 211), platform::Color(0x737C3E), "737C3E", "くさいろ", "草色"},
    {75, At(496, 225), platform::Color(0xA9C087), "A9C087", "わかばいろ", "若葉色"},
    {76, At(496, 239), platform::Color(0x687E52), "687E52", "まつばいろ", "松葉色"},
    {77, At(496, 253), platform::Color(0xBADBC7), "BADBC7", "びゃくろく", "白緑"},
    {78, At(496, 267), platform::Color(0x00B66E), "00B66E", "みどり", "緑"},
    {79, Box(496, 282, 24, 7), platform::Color(0x007B50), "007B50", "ときわいろ", "常磐色"},
    {80, At(496, 295), platform::Color(0x4D8169), "4D8169", "ろくしょういろ", "緑青色"},
    {81, At(496, 309), platform::Color(0x3C6754), "3C6754", "ちとせみどり", "千歳緑"},
    {82, At(496, 323), platform::Color(0x005638), "005638", "ふかみどり", "深緑"},
    {83, At(496, 337), platform::Color(0x00533E), "00533E", "もえぎいろ", "萌葱色"},
    {84, At(496, 351), platform::Color(0x00A37E), "00A37E", "わかたけいろ", "若竹色"},
    {85, At(496, 365), platform::Color(0x6DA895), "6DA895", "せいじいろ", "青磁色"},
    {86, At(496, 379), platform::Color(0x6AA89D), "6AA89D", "あおたけいろ", "青竹色"},
    {87, At(496, 393), platform::Color(0x24433E), "24433E", "てついろ", "鉄色"},
    {88, At(496, 407), platform::Color(0x008E94), "008E94", "あおみどり", "青緑"},
    {89, At(496, 421), platform::Color(0x608A8E), "608A8E", "さびあさぎ", "錆浅葱"},
    {90, At(496, 435), platform::Color(0x6D969C), "6D969C", "みずあさぎ", "水浅葱"},
    {91, At(496, 449), platform::Color(0x53A8B7), "53A8B7", "しんばしいろ", "新橋色"},
    {92, At(496, 463), platform::Color(0x00859B), "00859B", "あさぎいろ", "浅葱色"},
    {93, At(496, 477), platform::Color(0x73B3C1), "73B3C1", "びゃくぐん", "白群"},
    {94, At(496, 491), platform::Color(0x00687C), "00687C", "なんどいろ", "納戸色"},
    {95, At(496, 505), platform::Color(0x7EB1C1), "7EB1C1", "きかめのぞき", "甕覗き", "かめのぞき"},
    {96, At(496, 519), platform::Color(0x9DCCE0), "9DCCE0", "みずいろ", "水色"},
    {97, At(496, 533), platform::Color(0x576D79), "576D79", "あいねず", "藍鼠"},
    {98, At(496, 547), platform::Color(0x89BDDE), "89BDDE", "そらいろ", "空色"},
    {99, At(496, 561), platform::Color(0x006AB6), "006AB6", "あお", "青"},
    {100, At(496, 575), platform::Color(0x2B4B65), "2B4B65", "あいいろ", "藍色"},
    {101, At(496, 589), platform::Color(0x223546), "223546", "こいあい", "濃藍"},
    {102, At(496, 603), platform::Color(0x89ACD7), "89ACD7", "わすれなぐさいろ", "勿忘草色"},
    {103, At(496, 617), platform::Color(0x007BC3), "007BC3", "つゆくさいろ", "露草色"},
    {104, At(496, 631), platform::Color(0x2B618F), "2B618F", "はなだいろ", "縹色F"},
    {105, At(496, 645), platform::Color(0x3A4861), "3A4861", "こんじょう", "紺青"},
    {106, At(496, 659), platform::Color(0x00519A), "00519A", "るりいろ", "瑠璃色"},
    {107, At(496, 672), platform::Color(0x27477A), "27477A", "るりこん", "瑠璃紺"},
    {108, At(666, 183), platform::Color(0x343D55), "343D55", "こんいろ", "紺色"},
    {109, At(666, 198), platform::Color(0x435AA0), "435AA0", "かきつばたいろ", "杜若色"},
    {110, At(666, 211), platform::Color(0x3A3C4F), "3A3C4F", "かちいろ", "勝色"},
    {111, At(666, 225), platform::Color(0x384D98), "384D98", "ぐんじょういろ", "群青色"},
    {112, At(666, 239), platform::Color(0x292934), "292934", "てつこん", "鉄紺"},
    {113, At(666, 253), platform::Color(0x69639A), "69639A", "ふじなんど", "藤納戸"},
    {114, At(666, 267), platform::Color(0x4347A2), "4347A2", "ききょういろ", "桔梗色"},
    {115, At(666, 282), platform::Color(0x353573), "353573", "こんあい", "紺藍"},
    {116, At(666, 296), platform::Color(0xA294C8), "A294C8", "ふじいろ", "藤色"},
    {117, At(666, 309), platform::Color(0x9883C9), "9883C9", "ふじむらさき", "藤紫"},
    {118, At(666, 323), platform::Color(0x7445AA), "7445AA", "あおむらさき", "青紫"},
    {119, At(666, 337), platform::Color(0x714C99), "714C99", "すみれいろ", "菫色"},
    {120, At(666, 352), platform::Color(0x665971), "665971", "はとばいろ", "鳩羽色"},
    {121, At(666, 366), platform::Color(0x744B98), "744B98", "しょうぶいろ", "菖蒲色"},
    {122, At(666, 380), platform::Color(0x614876), "614876", "えどむらさき", "江戸紫"},
    {123, At(666, 395), platform::Color(0xA757A8), "A757A8", "むらさき", "紫"},
    {124, At(666, 409), platform::Color(0x765276), "765276", "こだいむらさき", "古代紫"},
    {125, At(666, 423), platform::Color(0x473946), "473946", "なすこん", "茄子紺"},
    {126, At(666, 437), platform::Color(0x422C41), "422C41", "しこん", "紫紺"},
    {127, At(666, 450), platform::Color(0xC573B2), "C573B2", "あやめいろ", "菖蒲色"},
    {128, At(666, 464), platform::Color(0xC94093), "C94093", "ぼたんいろ", "牡丹色"},
    {129, At(666, 478), platform::Color(0xDA508F), "DA508F", "あかむらさき", "赤紫"},
    {130, At(666, 493), platform::Color(0xF0F0F0), "F0F0F0", "しろ", "白"},
    {131, At(666, 509), platform::Color(0xEBE7E1), "EBE7E1", "ごふんいろ", "胡粉色"},
    {132, At(666, 523), platform::Color(0xEAE0D5), "EAE0D5", "きなりいろ", "生成り色"},
    {133, At(666, 537), platform::Color(0xDED2BF), "DED2BF", "ぞうげいろ", "象牙色"},
    {134, At(666, 551), platform::Color(0x9C9C9C), "9C9C9C", "ぎんねずみ", "銀鼠"},
    {135, At(666, 565), platform::Color(0x998D86), "998D86", "ちゃねずみ", "茶鼠"},
    {136, At(666, 579), platform::Color(0x838383), "838383", "ねずみいろ", "鼠色"},
    {137, At(666, 592), platform::Color(0x6E7972), "6E7972", "かつどうねずみ", "葛堂鼠"},
    {138, At(666, 605), platform::Color(0x72777D), "72777D", "なまりいろ", "鉛色"},
    {139, At(666, 618), platform::Color(0x767676), "767676", "はいいろ", "灰色"},
    {140, At(666, 632), platform::Color(0x5D5245), "5D5245", "すすたけいろ", "煤竹色"},
    {141, At(666, 646), platform::Color(0x3E312B), "3E312B", "くろちゃ", "黒茶"},
    {142, At(666, 660), platform::Color(0x343434), "343434", "すみ", "墨"},
    {143, At(666, 674), platform::Color(0x2A2A2A), "2A2A2A", "くろ", "黒"},
    {144, At(666, 687), platform::Color(0x2A2A2A), "2A2A2A", "てつぐろ", "鉄黒"},
    {145, At(666, 701), platform::Color(0xFFD700), "FFD700", "きん", "金色", "きんいろ"},
    {146, At(666, 715), platform::Color(0xC0C0C0), "C0C0C0", "ぎん", "銀色", "ぎんいろ"},
    // 虹の七色
    {147, At(257, 744), platform::Color(0x800080), "", "", "紫"},
    {148, At(282, 744), platform::Color(0x440076), "", "", "藍"},
    {149, At(306, 744), platform::Color(0x0000FF), "", "", "青"},
    {150, At(330, 744), platform::Color(0x00FF00), "", "", "緑"},
    {151, At(354, 744), platform::Color(0xFFFF00), "", "", "黄"},
    {152, At(378, 744), platform::Color(0xFF7F00), "", "", "橙"},
    {153, At(402, 744), platform::Color(0xFF0000), "", "", "赤"},
    // 五輪カラー
    {154, At(517, 745), platform::Color(0x0000FF), "", "", "青"},
    {155, At(542, 745), platform::Color(0xFFFF00), "", "", "黄"},
    {156, At(566, 745), platform::Color(0x000000), "", "", "黒"},
    {157, At(590, 745), platform::Color(0x00FF00), "", "", "緑"},
    {158, At(614, 745), platform::Color(0xFF0000), "", "", "赤"},
    // 十二官位色
    {159, At(257, 769), platform::Color(0x561648), "", "", "濃紫"},
    {160, At(282, 769), platform::Color(0x934771), "", "", "薄紫"},
    {161, At(308, 769), platform::Color(0x294968), "", "", "濃青"},
    {162, At(333, 769), platform::Color(0x638DC0), "", "", "薄青"},
    {163, At(358, 769), platform::Color(0xA40421), "", "", "濃赤"},
    {164, At(383, 769), platform::Color(0xE34B36), "", "", "薄赤"},
    {165, At(408, 769), platform::Color(0xA40421), "", "", "濃黄"},
    {166, At(432, 769), platform::Color(0xEDEE6C), "", "", "薄黄"},
    {167, At(459, 769), platform::Color(0xFAFAFB), "", "", "濃白"},
    {168, At(484, 769), platform::Color(0xFBF5DE), "", "", "薄白"},
    {169, At(509, 769), platform::Color(0x2A272B), "", "", "濃黒"},
    {170, At(534, 769), platform::Color(0x7F8084), "", "", "薄黒"},
}};

// The ranges have to join without gap or overlap for each JIS colour to be printed once: 0 + 36 =
// 36, 36 + 36 = 72, 72 + 36 = 108 and 108 + 39 = 147, which is kJisCount, where the special rows
// begin. Label members come in pairs, codes on the even one and readings on the odd one after it.
// The last column has three more lines, so its labels are 550 high and not 520. The third value
// repeats the left edge that the column's entries pass to At, so moving a column means changing
// its entries, this value and both label frames.
constinit const std::array<Column, kColumnCount> kColumns = {{
    {0, 36, 156, 0, Box(119, 179, 38, 520), true, 1, Box(187, 179, 85, 520), false},
    {36, 36, 326, 2, Box(288, 179, 38, 520), false, 3, Box(358, 179, 85, 520), true},
    {72, 36, 496, 4, Box(459, 179, 38, 520), true, 5, Box(528, 179, 85, 520), true},
    {108, 39, 666, 6, Box(628, 179, 38, 550), false, 7, Box(697, 179, 85, 550), false},
}};

namespace {

// Builds a title from the four values that differ between titles; the colour, the font family and
// the visibility are set here once, so a change to them reaches all four. It has to stay constexpr
// because kTitles is constinit: a step that could not run at compile time would stop the table
// from compiling.
constexpr platform::LabelDesign Title(int index, platform::Rect rect, const char* text, int size) {
    // Members that are not assigned below keep the defaults of LabelDesign, so any further setting
    // for the titles has to be added here explicitly.
    platform::LabelDesign d;
    // This is the STTitle member that MakeSTTitle compares with the requested one; the title's
    // position in kTitles plays no part.
    d.index = index;
    d.rect = rect;
    // The text is complete here, unlike that of the JST labels, which ColumnText joins from the
    // entries, so MakeSTTitle passes the design alone to MakeLabel.
    d.text = text;
    d.textColor = kLabelTextColor;
    // Size is the only font value that varies: the page title passes 14 and the titles of the
    // special rows pass 12.
    d.font = platform::FontSpec{"System", size, true};
    d.visible = true;
    return d;
}

}  // namespace

// The rows may stand in any order because MakeSTTitle searches them by index, but the indices have
// to differ, since the first match wins. The titles of the special rows are placed by hand, each 5
// above the top of its swatches: 739 against 744 for the rainbow, 740 against 745 for the Olympic
// colours and 764 against 769 for the cap ranks. Moving such a row in kEntries therefore means
// moving its title here too. The 147 in the page title is plain text and does not follow
// kJisCount.
constinit const std::array<platform::LabelDesign, kTitleCount> kTitles = {{
    Title(2, Box(143, 156, 200, 20), "和名JIS慣用色(147色)", 14),
    Title(6, Box(202, 739, 60, 20), "虹の七色", 12),
    Title(7, Box(452, 740, 60, 20), "五輪カラー", 12),
    Title(8, Box(189, 764, 60, 20), "十二官位色", 12),
}};

// Only the frame and settings of the list stand here; MakePM2 joins its rows from the names in
// kEntries. All 171 entries get a row, the special ones included, so a pick finds a name even for
// a swatch without a printed code or reading. The font leaves the third FontSpec value at its
// default, where Title passes true.
constinit const NameListDesign kPM2 = {Box(770, 759, 50, 20), platform::FontSpec{kLabelFont, 12}, false, true, 0};

}  // namespace jisjapanese
