/*
 * Holds the design of the page of French colours as constant tables: the entries, the runs that
 * slice them into label columns, the headings, the title and the name list. A run is a stretch of
 * entries standing in one column of swatches, with one label for codes and one for names. The runs
 * are first written with their boxes, then passed through a step that compares the boxes and works
 * out how wide each name line may be. That happens while compiling, so the makers read finished
 * values. Entry order, run slices and member numbers have to agree, since the makers combine them
 * by number.
 */
#include "catalogues/french/FrenchTable.h"

namespace french {

namespace {

using catalogues::At;
using catalogues::Box;

// One entry a line, as the table reads.
// clang-format off
constexpr std::array<CatalogEntry, kEntryCount> kEntryRows = {{
    // ST(15) "赤紫/赤"
    {0, At(156, 183), platform::Color(0xAB4A20), "AB4A20", "コニャック色", "Cognac", 0},
    {1, At(156, 195), platform::Color(0xB8143C), "B8143C", "サクランボ色", "Cerise", 1},
    {2, At(156, 209), platform::Color(0xB04E7C), "B04E7C", "苺色", "Fraise", 2},
    {3, At(156, 223), platform::Color(0xCE6009), "CE6009", "レンガ色", "Brique", 3},
    {4, At(156, 237), platform::Color(0xCD7427), "CD7427", "ラマの毛", "Vigogne", 4},
    {5, At(156, 252), platform::Color(0xC93329), "C93329", "法衣の赤", "Cardinal", 5},
    {6, At(156, 265), platform::Color(0xC9008A), "C9008A", "ペテュニアの赤", "Petunia", 6},
    {7, At(156, 279), platform::Color(0xC70032), "C70032", "情熱の赤", "Rouge Ardent", 7},
    {8, At(156, 293), platform::Color(0xC631B1), "C631B1", "クジャク羽根", "Fuchsia Bleu", 8},
    {9, At(156, 307), platform::Color(0xDF212C), "DF212C", "茜色", "Garance", 9},
    {10, At(156, 320), platform::Color(0xDD5866), "DD5866", "椿の赤", "Camelia", 10},
    {11, At(156, 334), platform::Color(0xDC5B78), "DC5B78", "リザンヌヴトレル", "Lisane Voutrelle", 11},
    {12, At(156, 348), platform::Color(0xDA006E), "DA006E", "ラズベリー色", "Framboise", 12},
    {13, At(156, 362), platform::Color(0xD8521E), "D8521E", "燃えさかる炎", "Braise", 13},
    {14, At(156, 376), platform::Color(0xD53E62), "D53E62", "薔薇色", "Barairo", 14},
    {15, At(156, 391), platform::Color(0xD31C30), "D31C30", "ひなげしの花", "Coquelicot", 15},
    {16, At(156, 404), platform::Color(0xEB3228), "EB3228", "ルージュ", "Rouge", 16},
    {17, At(156, 419), platform::Color(0xE85105), "E85105", "かぼちゃ", "Potiron", 17},
    {18, At(156, 432), platform::Color(0xE60012), "E60012", "コルヴェルの赤", "Red de Corvelle", 18},
    {19, At(156, 447), platform::Color(0xE44175), "E44175", "サツキ色", "Azalee", 19},
    {20, At(156, 461), platform::Color(0xE22FAA), "E22FAA", "シクラメン色", "Cyclamen", 20},
    {21, At(157, 475), platform::Color(0xE02727), "E02727", "ゴブラン織り色", "Gobelin", 21},
    {22, At(157, 489), platform::Color(0xFF5C04), "FF5C04", "タヴェルネオレンジ", "Tavernet Orange", 22},
    {23, At(157, 503), platform::Color(0xF96250), "F96250", "トマート色", "Tomate", 23},
    {24, At(157, 517), platform::Color(0xF22C5A), "F22C5A", "タヴェルネ赤", "Rose Shocking", 24},
    // ST(16) "ピンク/オレンジ"
    {25, At(157, 547), platform::Color(0xFFA822), "FFA822", "ボンボン色", "Berlingot", 25},
    {26, At(157, 560), platform::Color(0xFF8F22), "FF8F22", "杏色", "Abricot", 26},
    {27, At(157, 573), platform::Color(0xFF7D81), "FF7D81", "赤海老", "Crevette", 27},
    {28, At(157, 586), platform::Color(0xF89D46), "F89D46", "栗毛", "Alezan", 28},
    {29, At(157, 601), platform::Color(0xF66780), "F66780", "ブーゲンビリア", "Bougainville", 29},
    {30, At(157, 616), platform::Color(0xF49B83), "F49B83", "サーモンピンクローズ", "Rose Saumon", 34},
    {31, At(157, 630), platform::Color(0xF15D30), "F15D30", "金蓮花色", "Capucine", 35},
    {32, At(157, 644), platform::Color(0xF08D6C), "F08D6C", "曙色", "Aurore", 36},
    {33, At(157, 658), platform::Color(0xED7A9B), "ED7A9B", "ブルネサックローズ", "Rose Brunessac", 37},
    {34, At(157, 673), platform::Color(0xEC7B96), "EC7B96", "モルヴァルローズ", "Rose Maurevalle", 38},
    {35, At(157, 687), platform::Color(0xE6A274), "E6A274", "イエローローズ", "Beige Rose", 39},
    {36, At(157, 701), platform::Color(0xDA1334), "DA1334", "モルヴァルピンク", "Ondine MaurevallePeche", 40},
    {37, At(157, 715), platform::Color(0xE75685), "E75685", "ピンクローズ", "Rose Peche", 41},
    // ST(17) "黄色/茶"
    {38, At(342, 183), platform::Color(0xFEC34C), "FEC34C", "ブロンド", "BLOND", 47},
    {39, At(342, 196), platform::Color(0xF9D64B), "F9D64B", "水仙", "Narcisse", 48},
    {40, At(342, 209), platform::Color(0xF7E7CE), "F7E7CE", "シャンパン色", "Champagne", 49},
    {41, At(342, 223), platform::Color(0xF6B795), "F6B795", "桃色", "Peche", 50},
    {42, At(342, 237), platform::Color(0xF5F5DC), "F5F5DC", "ラクダ色", "Beige", 51},
    {43, At(342, 251), platform::Color(0xF4C07A), "F4C07A", "カシミヤ色", "Cachemire", 52},
    {44, At(342, 264), platform::Color(0xF0E34A), "F0E34A", "睡蓮", "Nymphea", 53},
    {45, At(342, 279), platform::Color(0xF4ADB0), "F4ADB0", "バラ粉末", "Rose Poudre", 54},
    {46, At(342, 293), platform::Color(0xFFBF11), "FFBF11", "ウイスキー色", "Whisky", 55},
    {47, At(342, 307), platform::Color(0xFFBC00), "FFBC00", "トウモロコシ色", "Mais", 56},
    {48, At(342, 323), platform::Color(0xF7AD2E), "F7AD2E", "蜂蜜", "Miel", 57},
    {49, At(342, 336), platform::Color(0xFFB600), "FFB600", "ひまわりの黄", "Genet", 58},
    {50, At(342, 350), platform::Color(0xFF9F8A), "FF9F8A", "フラミンゴ色", "Flamant Rose", 59},
    {51, At(342, 363), platform::Color(0xEDD634), "EDD634", "カナリヤ", "Canary Yellow", 60},
    {52, At(342, 377), platform::Color(0xEC78B4), "EC78B4", "昼顔", "Liseron", 61},
    {53, At(342, 391), platform::Color(0xE6BE9F), "E6BE9F", "ベルヴォワールのベージュ", "Beige belvoire", 62},
    {54, At(342, 405), platform::Color(0xDB8E00), "DB8E00", "野獣色", "Fauve", 63},
    {55, At(342, 418), platform::Color(0xCE6009), "CE6009", "レンガ色", "Brique", 64},
    {56, At(342, 433), platform::Color(0xBF671C), "BF671C", "カラメル色", "Caramel", 65},
    {57, At(342, 446), platform::Color(0xB3556E), "B3556E", "粘土色", "Argile", 66},
    {58, At(342, 461), platform::Color(0xA95045), "A95045", "素焼色", "Terracotta", 67},
    // ST(18) "白/灰色/焦茶"
    {59, At(342, 495), platform::Color(0xF7F9FC), "F7F9FC", "国王の白", "Blanc de Roi", 68},
    {60, At(342, 509), platform::Color(0xF5F5DC), "F5F5DC", "肌色", "Beige", 69},
    {61, At(342, 523), platform::Color(0xEAE8F2), "EAE8F2", "石膏", "Albatre", 70},
    {62, At(342, 536), platform::Color(0xD1AC69), "D1AC69", "マカロン菓子", "Macaron", 71},
    {63, At(342, 550), platform::Color(0xD3BD9F), "D3BD9F", "亜麻色髪", "Chataigne", 72},
    {64, At(342, 564), platform::Color(0xD5B489), "D5B489", "サーブル砂色", "D5B489", 73},
    {65, At(342, 578), platform::Color(0xCFAD84), "CFAD84", "カフェオーレー", "Cafe Au Lait", 74},
    {66, At(342, 592), platform::Color(0xC9A700), "C9A700", "サハラ砂漠色", "Sahara", 75},
    {67, At(342, 606), platform::Color(0xC9891A), "C9891A", "ラクダ色", "Chameau", 76},
    {68, At(342, 621), platform::Color(0xC57637), "C57637", "ビスケット色", "Biscuit", 77},
    {69, At(342, 634), platform::Color(0xC39B66), "C39B66", "フランス軍服", "French MilitaryColor", 78},
    {70, At(342, 649), platform::Color(0xBA9268), "BA9268", "マロングラッセ栗", "Marrons Glaces", 79},
    {71, At(342, 662), platform::Color(0xAB9A86), "AB9A86", "山羊色の髪", "Grege", 80},
    {72, At(342, 677), platform::Color(0x9F7131), "9F7131", "琥珀色", "Ambre", 81},
    {73, At(342, 691), platform::Color(0x938773), "938773", "マスティック樹液", "Mastic", 82},
    // the group of ST(18) runs on at the top of the third column
    {74, At(517, 183), platform::Color(0x908C9D), "908C9D", "猫の目の光", "Chatoyant", 92},
    {75, At(517, 197), platform::Color(0x8D8363), "8D8363", "白樺", "Bouleau", 93},
    {76, At(517, 212), platform::Color(0x8865B2), "8865B2", "ヘリオトロープ草", "Heliotrope", 94},
    {77, At(517, 226), platform::Color(0x808000), "808000", "オリーブ", "Olive", 95},
    {78, At(517, 240), platform::Color(0x816D46), "816D46", "青銅", "Bronze", 96},
    {79, At(517, 254), platform::Color(0x7F4428), "7F4428", "栗色", "Marron", 97},
    {80, At(517, 268), platform::Color(0x7E7C73), "7E7C73", "ねずみ色", "Souris", 98},
    {81, At(517, 281), platform::Color(0x7E5324), "7E5324", "胡桃色", "Noix", 99},
    {82, At(517, 296), platform::Color(0x7A552B), "7A552B", "ライ麦色", "Seigle", 100},
    {83, At(517, 309), platform::Color(0x755325), "755325", "イカ墨色", "Sepia", 101},
    {84, At(517, 324), platform::Color(0x744924), "744924", "珈琲色", "Cafe", 102},
    {85, At(517, 338), platform::Color(0x6C3A24), "6C3A24", "チョコレート", "Chocolat", 103},
    // ST(19) "緑"
    {86, At(517, 369), platform::Color(0xD1E08A), "D1E08A", "ナイルの緑", "Vert Nil", 104},
    {87, At(517, 383), platform::Color(0xBACD31), "BACD31", "菩提樹", "Tilleul", 105},
    {88, At(517, 396), platform::Color(0xB6C067), "B6C067", "若芽色", "Bourgeon", 106},
    {89, At(517, 411), platform::Color(0xA6C486), "A6C486", "若葉色", "jeune feuille", 107},
    {90, At(517, 425), platform::Color(0xA6AF97), "A6AF97", "ウイキョウ色", "Fenouil", 108},
    {91, At(517, 439), platform::Color(0x9F8DC6), "9F8DC6", "ラベンダー青", "Bleu Lavande", 109},
    {92, At(517, 452), platform::Color(0x9DC838), "9DC838", "サラダ色", "Salade", 110},
    {93, At(517, 466), platform::Color(0x89ACD7), "89ACD7", "勿忘草色", "Wasurenagusairo", 111},
    {94, At(517, 482), platform::Color(0x7FB000), "7FB000", "プレーリーの草色", "Vert Prairie", 112},
    {95, At(517, 496), platform::Color(0x7E97A1), "7E97A1", "王様のブルー", "Bleu Brouillard", 113},
    {96, At(517, 510), platform::Color(0x709365), "709365", "苔色Lichen", "Lichen", 114},
    {97, At(517, 523), platform::Color(0x546930), "546930", "緑オリーブ", "Vert olive", 115},
    {98, At(517, 537), platform::Color(0x497145), "497145", "サボテン色", "Cactus", 116},
    {99, At(517, 550), platform::Color(0x44A828), "44A828", "レタスの緑", "Vert Laitue", 117},
    {100, At(517, 566), platform::Color(0x009370), "009370", "エメラルド色", "Emeraude", 118},
    // ST(20) "水色/青"
    {101, At(517, 601), platform::Color(0x00B1BB), "00B1BB", "空色", "Bleu Ciel", 119},
    {102, At(517, 614), platform::Color(0x00A8BA), "00A8BA", "コートダジュール青", "Bleu de Cote d'Azur", 120},
    {103, At(517, 629), platform::Color(0x00839B), "00839B", "タルベル青", "Bleu de Tarbel", 121},
    {104, At(517, 644), platform::Color(0x006DAE), "006DAE", "バルト海", "baltique blue", 126},
    {105, At(517, 658), platform::Color(0x006BA0), "006BA0", "ヴェンドラク青", "Bleu de Vendrac", 127},
    {106, At(517, 672), platform::Color(0x0065A6), "0065A6", "アジサイの青", "Bleu Acide", 128},
    {107, At(517, 686), platform::Color(0x0063B5), "0063B5", "コルヴェル青", "Bleu de Corvelle", 129},
    {108, At(517, 701), platform::Color(0x00628D), "00628D", "ヴェルサイユ青", "Versailles", 130},
    {109, At(517, 714), platform::Color(0x00606D), "00606D", "鴨の青緑", "Canard", 131},
    {110, At(517, 729), platform::Color(0x00569B), "00569B", "地中海の青", "Bleu Mediterranee", 132},
    // the group of ST(20) runs on at the top of the fourth column
    {111, At(684, 183), platform::Color(0x004E87), "004E87", "矢車菊", "Bleu Bleuet", 139},
    {112, At(684, 196), platform::Color(0x004F7D), "004F7D", "ラピスラジュリ", "Lapis Lazuli", 140},
    {113, At(684, 211), platform::Color(0x064B28), "064B28", "玉突き台のフェルト", "Billard", 141},
    {114, At(684, 226), platform::Color(0x103656), "103656", "アガート銀の腕", "Agate", 142},
    {115, At(683, 240), platform::Color(0x113758), "113758", "夜の青", "Bleu Nuit", 143},
    {116, At(683, 253), platform::Color(0x153FA1), "153FA1", "アドリア海の青", "Bleu Adriatique", 144},
    {117, At(683, 267), platform::Color(0x1C6ECD), "1C6ECD", "ジプシー青", "Bleu Gitane", 145},
    {118, At(683, 282), platform::Color(0x26435E), "26435E", "パリの青", "Bleu de Paris", 146},
    {119, At(683, 296), platform::Color(0x313642), "313642", "アルドアーズ石盤石", "石Ardoise", 147},
    {120, At(683, 310), platform::Color(0x375A9A), "375A9A", "オルサンディ青", "Bleu de Orsandie", 148},
    {121, At(683, 323), platform::Color(0x4753A7), "4753A7", "王様のブルー", "Bleu Royal", 149},
    {122, At(683, 337), platform::Color(0x52BCDE), "52BCDE", "青空", "Bleu Azur", 150},
    {123, At(683, 350), platform::Color(0x58A7D2), "58A7D2", "勿忘草の青", "Bleu Myosotis", 151},
    // ST(9) "紫/蘭"
    {124, At(683, 383), platform::Color(0x5E584E), "5E584E", "燕色", "Hirondelle", 152},
    {125, At(683, 397), platform::Color(0x5E4E62), "5E4E62", "プラム色", "quetsche", 153},
    {126, At(683, 410), platform::Color(0x4A2FB6), "4A2FB6", "虹の女神イリス", "Iris", 154},
    {127, At(683, 424), platform::Color(0x484741), "484741", "フランス緑", "Gris Fonce", 155},
    {128, At(683, 438), platform::Color(0x43262F), "43262f", "ボルドーワイン赤", "Bordeaux Red", 156},
    {129, At(683, 453), platform::Color(0x3A322F), "3A322F", "アントラシート", "Anthracite", 157},
    {130, At(683, 467), platform::Color(0x392D2A), "392D2A", "イノシシ色", "anglier", 158},
    {131, At(683, 481), platform::Color(0x312F2F), "312F2F", "ノアール", "Noir", 159},
    {132, At(683, 494), platform::Color(0x701740), "701740", "ブルゴーニュ赤", "Bourgogne", 160},
    {133, At(683, 508), platform::Color(0x711A3C), "711A3C", "濃ゆいボルドー", "Bordeaux Fonce", 161},
    {134, At(683, 523), platform::Color(0x741538), "741538", "カルマン緋色", "Carmin", 162},
    {135, At(683, 537), platform::Color(0x7C2E69), "7C2E69", "プルーン紫", "Prune", 163},
    {136, At(683, 551), platform::Color(0x824880), "824880", "ナス色", "Aubergine", 164},
    {137, At(683, 564), platform::Color(0x8A3D22), "8A3D22", "アルマニャック色", "Armagnac", 165},
    {138, At(683, 579), platform::Color(0x8C2D4A), "8C2D4A", "ガーネット色", "Grenat", 166},
    {139, At(683, 592), platform::Color(0x922A3E), "922A3E", "ライラック色", "Lie De Vin", 167},
    {140, At(683, 606), platform::Color(0xA3046C), "A3046C", "鶏頭色", "Amarante", 168},
    {141, At(683, 620), platform::Color(0xA31B20), "A31B20", "カレル赤", "Rouge Quarel", 175},
    {142, At(683, 635), platform::Color(0xA90082), "A90082", "アネモネ花", "Anemone", 176},
    {143, At(683, 649), platform::Color(0xBB262E), "BB262E", "赤い太陽", "Rouge Sang", 177},
}};
// clang-format on

// A run's code and name columns are the EST and JST members of one index.
constexpr Run MakeRun(int first, int count, int member, platform::Rect codeBox, int codeTab,
                      platform::Rect nameBox, int nameTab) {
    // One member number goes to both labels, and this lets the page find a run for either column
    // by looking at the code label alone. The box and tab arguments come in pairs, code first and
    // name second; the two pairs have the same types, so swapping them would still compile.
    // nameFit starts at 0 because it depends on the boxes of the other runs, and WithNameFits sets
    // it once they are all present.
    return {.first = first,
            .count = count,
            .code = catalogues::ColumnLabel(member, codeBox),
            .name = catalogues::ColumnLabel(member, nameBox),
            .codeTabIndex = codeTab,
            .nameTabIndex = nameTab,
            .nameFit = 0};
}

// The right edge of the page's tab panel.
constexpr int kPageRight = 884;
// Kept free at the end of a name line, so that a name filling its whole width stops 4 short of the
// next codes or of the page edge.
constexpr int kNameGap = 4;

// Tells whether two vertical extents share any height. Both comparisons are strict, so boxes that
// merely touch, one ending at 100 and the other starting there, do not count. For the names at top
// 544 with height 250 and the codes at top 178 with height 300, the first test is 544 < 478, so
// the result is false.
constexpr bool Overlap(int top1, int height1, int top2, int height2) {
    return top1 < top2 + height2 && top2 < top1 + height1;
}

// A name line may run up to the nearest code column to the right of its own column that
// stands beside it.
constexpr std::array<Run, kRunCount> WithNameFits(std::array<Run, kRunCount> runs) {
    // The array was taken by value, so this works on a copy that is returned at the end. The loop
    // writes nameFit alone and reads nothing but boxes, which means no run depends on the result
    // of another and their order does not matter.
    for (Run& r : runs) {
        const platform::Rect& n = r.name.rect;
        // Starts at the page edge, which stays in force when no code column stands to the right.
        // That is the case for the two runs in the last column: their names begin at 712 and get
        // 884 - 712 - 4 = 168.
        int right = kPageRight;
        for (const Run& other : runs) {
            const platform::Rect& c = other.code.rect;
            // The first test also drops the run's own code column, which lies left of its names,
            // so the run need not be excluded by hand. The second keeps the nearest candidate
            // whatever the order: for the names at left 371, the codes at 484 are accepted first
            // and then replaced by those at 483. The overlap test ignores columns that stand
            // wholly above or below. The names at left 185, top 544 pass over the codes at 307,
            // which end at 478, and stop at those at 308.
            if (c.left > n.left && c.left < right && Overlap(n.top, n.height, c.top, c.height))
                right = c.left;
        }
        // A width measured from the left edge of the name label, not a coordinate. The first run
        // gets 307 - 183 - 4 = 120, which is more than the 100 its box is wide: the limit comes
        // from the neighbouring column and not from the label's own box. Moving any code column
        // can therefore change the fit of the names to its left.
        r.nameFit = right - n.left - kNameGap;
    }
    return runs;
}

// The slices join without a gap, from 0+25=25 and 25+13=38 up to 124+20=144, so each entry from 0
// to 143 is printed by one run. There are nine runs for seven headings, because two groups
// continue at the top of the next column: entries 59 to 73 and 74 to 85 share a heading, as do 101
// to 110 and 111 to 123. A new entry needs its run's count raised and the first of the later runs
// moved on. Members run from 8 to 16 in the same order.
constexpr std::array<Run, kRunCount> kRunRows = WithNameFits({{
    MakeRun(0, 25, 8, Box(121, 180, 38, 350), 31, Box(183, 181, 100, 350), 32),
    MakeRun(25, 13, 9, Box(122, 544, 38, 200), 178, Box(185, 544, 100, 250), 45),
    MakeRun(38, 21, 10, Box(307, 178, 38, 300), 85, Box(371, 180, 130, 300), 87),
    MakeRun(59, 15, 11, Box(308, 492, 38, 250), 91, Box(370, 492, 110, 250), 88),
    MakeRun(74, 12, 12, Box(484, 181, 38, 380), 122, Box(546, 182, 110, 380), 123),
    MakeRun(86, 15, 13, Box(483, 367, 38, 220), 133, Box(546, 367, 100, 220), 134),
    MakeRun(101, 10, 14, Box(485, 599, 38, 150), 135, Box(546, 599, 110, 180), 137),
    MakeRun(111, 13, 15, Box(650, 181, 38, 190), 136, Box(712, 181, 110, 190), 138),
    MakeRun(124, 20, 16, Box(650, 380, 38, 320), 173, Box(712, 380, 110, 320), 174),
}});

// Keeps the tooltip beside the label design because the page applies it in a separate step: MakeST
// first makes the label from the design, then calls SetTooltip on it. No alignment is passed, so
// the headings take the default of HeadingLabel, unlike those of the ColorName page, which ask for
// left.
constexpr Heading MakeHeading(int index, platform::Rect rect, const char* text, const char* tooltip,
                              int tab) {
    return {
        .label = catalogues::HeadingLabel(index, rect, text), .tooltip = tooltip, .tabIndex = tab};
}

}  // namespace

// An entry is identified by its position, as FRA(i) is made from kEntries[i] and row i of PM3 is
// its French name. Names and colours repeat: entries 3 and 55 are both "Brique" in CE6009. The
// last number in a row is no substitute for the index either, since it skips values: entry 29 has
// 29 but entry 30 has 34.
constinit const std::array<CatalogEntry, kEntryCount> kEntries = kEntryRows;

// Publishes the runs with their name widths already filled in. Since these are worked out while
// compiling, a box edited in kRunRows brings its new widths with it and nothing has to be
// recalculated when the page is made.
constinit const std::array<Run, kRunCount> kRuns = kRunRows;

// The makers look a heading up by its member number, so the order here is free and number 9 can
// stand last. The numbers themselves are not free: the ColorName page makes its headings in the
// same ST set and uses 0 to 8, so a new heading on either page needs a number the other does not
// have.
constinit const std::array<Heading, kHeadingCount> kHeadings = {{
    MakeHeading(15, Box(108, 165, 40, 14), "赤紫/赤", "", 43),
    MakeHeading(16, Box(107, 532, 110, 14), "ピンク/オレンジ", "", 46),
    MakeHeading(17, Box(293, 166, 40, 14), "黄色/茶", "", 89),
    MakeHeading(18, Box(293, 478, 80, 14), "白/灰色/焦茶", "", 90),
    // The green heading's tooltip is the text of the heading above the second column's greys.
    MakeHeading(19, Box(469, 356, 80, 14), "緑", "白/灰色/焦茶", 124),
    MakeHeading(20, Box(475, 584, 80, 14), "水色/青", "", 125),
    MakeHeading(9, Box(643, 368, 80, 14), "紫/蘭", "", 169),
}};

// Member 9 of the STTitle set, which the ColorName page also uses, with member 0 for its own
// title. Each page's maker accepts its own number and refuses the rest, so the two must stay
// different. The count in the text is a literal and does not follow the table.
constinit const platform::LabelDesign kTitle =
    catalogues::TitleLabel(9, Box(111, 148, 200, 20), "フランス伝統色(147色)");

// The inner braces fill the list design and 33 goes to the member that follows it. The rows are
// not stored here: MakePM3 joins the French names of the entries in array order when the list is
// made. Transparency is requested here explicitly, while the two lists of the ColorName page leave
// that field at its default.
constinit const TabbedNameList kPM3 = {{.name = "PM3",
                                        .rect = Box(405, 747, 50, 20),
                                        .font = catalogues::kNameListFont,
                                        .transparent = true},
                                       33};

}  // namespace french
