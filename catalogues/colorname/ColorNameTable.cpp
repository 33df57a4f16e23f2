/*
 * Holds the design of one colour page as constant tables, and builds the page's longer texts from
 * them on request. The entry rows are the source: the swatch designs are computed from them while
 * compiling, and the column and list texts are joined from them at each call. The groups tie the
 * rest together, each naming a slice of the entries by first and count, plus the label members
 * that print that slice. Because makers and lists address entries by number, the order of the
 * rows, their index field and the group slices have to stay in step.
 */
#include "catalogues/colorname/ColorNameTable.h"

#include <span>

namespace colorname {

namespace {

using catalogues::At;
using catalogues::Box;

// One entry a line, as the table reads.
// clang-format off
constexpr std::array<CatalogEntry, kEntryCount> kEntryRows = {{
    // GLAY系
    {0, At(156, 183), platform::Color(0xFFFFFF), "FFFFFF", "White", "白", "White", 0},
    {1, At(156, 195), platform::Color(0xF5F5F5), "F5F5F5", "WhiteSmoke", "白いけむり色", "White Smoke", 0},
    {2, At(156, 209), platform::Color(0xDCDCDC), "DCDCDC", "Gainsboro", "ドルヴァン風景色", "Gainsboro", 0},
    {3, At(156, 223), platform::Color(0xD3D3D3), "D3D3D3", "LightGrey", "淡灰色", "Light Grey", 0},
    {4, At(156, 237), platform::Color(0xC0C0C0), "C0C0C0", "Silver", "銀色", "Silver", 0},
    {5, At(156, 252), platform::Color(0xA9A9A9), "A9A9A9", "DarkGray", "濃いねずみ色", "Dark Gray", 0},
    {6, At(156, 266), platform::Color(0x808080), "808080", "Gray", "灰色", "Gray", 0},
    {7, At(156, 280), platform::Color(0x696969), "696969", "DimGray", "薄灰色", "Dim Gray", 0},
    {8, At(156, 294), platform::Color(0x000000), "000000", "Black", "黒色", "Black", 0},
    // WHITE系
    {9, At(156, 322), platform::Color(0xFFFFF0), "FFFFF0", "Ivory", "象牙色", "Ivory", 1},
    {10, At(156, 336), platform::Color(0xFFFAFA), "FFFAFA", "Snow", "雪色", "Snow", 1},
    {11, At(156, 349), platform::Color(0xFFFAF0), "FFFAF0", "FloralWhite", "花の白", "Floral White", 1},
    {12, At(156, 362), platform::Color(0xFFF5EE), "FFF5EE", "SeaShell", "貝殻色", "Sea Shell", 1},
    {13, At(156, 377), platform::Color(0xFFF0F5), "FFF0F5", "LavenderBlush", "赤い薄紫色", "Lavender Blush", 1},
    {14, At(156, 390), platform::Color(0xF8F8FF), "F8F8FF", "GhostWhite", "青ざめた白", "Ghost White", 1},
    {15, At(156, 406), platform::Color(0xF5FFFA), "F5FFFA", "MintCream*", "ハッカクリーム色", "Mint Cream", 1},
    {16, At(156, 421), platform::Color(0xF0FFFF), "F0FFFF", "Azure", "紺碧の空", "Azure", 1},
    {17, At(156, 434), platform::Color(0xF0FFF0), "F0FFF0", "Honeydew", "甘露色", "Honey dew", 1},
    {18, At(156, 447), platform::Color(0xF0F8FF), "F0F8FF", "AliceBlue", "アリス青", "Alice blue", 1},
    {19, At(156, 462), platform::Color(0xE0FFFF), "E0FFFF", "LightCyan", "淡シアン青緑色", "Light Cyan", 1},
    // GREEN系
    {20, At(156, 492), platform::Color(0xADFF2F), "ADFF2F", "GreenYellow", "黄緑", "Green Yellow", 2},
    {21, At(156, 505), platform::Color(0x98FB98), "98FB98", "PaleGreen", "薄いグリーン", "Pale Green", 2},
    {22, At(156, 518), platform::Color(0x90EE90), "90EE90", "LightGreen", "淡い緑", "Light Green", 2},
    {23, At(156, 532), platform::Color(0x7FFF00), "7FFF00", "Chartreuse", "明薄黄緑色", "Chartreuse", 2},
    {24, At(156, 548), platform::Color(0x7CFC00), "7CFC00", "LawnGreen", "芝生緑", "lawn green", 2},
    {25, At(156, 563), platform::Color(0x9ACD32), "9ACD32", "YellowGreen", "黄緑色", "Yellow Green", 2},
    {26, At(156, 576), platform::Color(0x8FBC8F), "8FBC8F", "DarkSeaGreen", "濃海緑", "DarkSea Green", 2},
    {27, At(156, 590), platform::Color(0x00FF7F), "00FF7F", "SpringGreen", "早春緑", "Spring Green", 2},
    {28, At(156, 604), platform::Color(0x00FA9A), "00FA9A", "MediumSpringGreen", "中間新芽緑", "Medium Spring Green", 2},
    {29, At(156, 618), platform::Color(0x00FF00), "00FF00", "Lime", "緑がかった黄色", "Lime", 2},
    {30, At(156, 632), platform::Color(0x32CD32), "32CD32", "LimeGreen", "黄緑色", "Lime Green", 2},
    {31, At(156, 646), platform::Color(0x3CB371), "3CB371", "MediumSeaGreen", "中間海緑", "Medium Sea Green", 2},
    {32, At(156, 660), platform::Color(0x6B8E23), "6B8E23", "OliveDrab", "冬期用軍服濃黄緑色", "Olive Drab", 2},
    {33, At(156, 674), platform::Color(0x808000), "808000", "Olive", "オリーブ色", "Olive", 2},
    {34, At(156, 688), platform::Color(0x2E8B57), "2E8B57", "SeaGreen", "海の緑", "Sea Green", 2},
    {35, At(156, 702), platform::Color(0x228B22), "228B22", "ForestGreen", "森林の緑", "Forest Green", 2},
    {36, At(156, 716), platform::Color(0x008000), "008000", "Green", "緑色", "Green", 2},
    {37, At(156, 730), platform::Color(0x556B2F), "556B2F", "DarkOliveGreen", "濃オリーブ薄緑色", "Dark Olive Green", 2},
    {38, At(156, 744), platform::Color(0x006400), "006400", "DarkGreen", "濃緑色", "Dark Green", 2},
    {39, At(156, 758), platform::Color(0x2F4F4F), "2F4F4F", "DarkSlateGray", "濃石板灰色", "Dark Slate Gray", 2},
    // AQUA系
    {40, At(326, 183), platform::Color(0x7FFFD4), "7FFFD4", "AquaMarine", "アクアマリン淡青緑色", "Aqua Marine", 3},
    {41, At(326, 198), platform::Color(0x00FFFF), "00FFFF", "Aqua", "淡緑青色", "Aqua", 3},
    {42, At(326, 211), platform::Color(0x00FFFF), "00FFFF", "Cyan", "シアン青緑色", "Cyan", 3},
    {43, At(326, 224), platform::Color(0x00FA9A), "00FA9A", "MediumSpringGreen*", "中間春緑", "Medium Spring Green", 3},
    {44, At(326, 237), platform::Color(0x40E0D0), "40E0D0", "Turquoise", "トルコ石青緑色", "Turquoise", 3},
    {45, At(326, 251), platform::Color(0x66CDAA), "66CDAA", "MediumAquaMarine", "中間アクアマリーン", "Medium Aqua Marine", 3},
    {46, At(326, 265), platform::Color(0x48D1CC), "48D1CC", "MediumTurquoise", "中間トルコ石色", "Medium Turquoise", 3},
    {47, At(326, 279), platform::Color(0x00CED1), "00CED1", "DarkTurquoise", "濃トルコ石青緑色", "Dark Turquoise", 3},
    {48, At(326, 294), platform::Color(0x5F9EA0), "5F9EA0", "CadetBlue", "国防色士官候補の青", "Cadet Blue", 3},
    {49, At(326, 308), platform::Color(0x20B2AA), "20B2AA", "LightSeaGreen", "淡海緑", "Light Sea Green", 3},
    {50, At(326, 321), platform::Color(0x008B8B), "008B8B", "DarkCyan", "濃青緑色", "Dark Cyan", 3},
    {51, At(326, 335), platform::Color(0x008080), "008080", "Teal", "コガモの首暗緑青色", "Teal", 3},
    // BLUE系
    {52, At(326, 366), platform::Color(0xBFEFDF), "BFEFDF", "Cornflower*", "矢車草色", "Corn flower", 4},
    {53, At(326, 380), platform::Color(0xADD8E6), "ADD8E6", "LightBlue", "淡い青", "Light Blue", 4},
    {54, At(326, 395), platform::Color(0xB0E0E6), "B0E0E6", "PowderBlue", "おしろい青", "Powder Blue", 4},
    {55, At(326, 409), platform::Color(0xAFEEEE), "AFEEEE", "PaleTurquoise", "薄いトルコ石", "Pale Turquoise", 4},
    {56, At(326, 424), platform::Color(0xB0C4DE), "B0C4DE", "LightSteelBlue", "淡はがね暗青灰色", "Light Steel Blue", 4},
    {57, At(326, 437), platform::Color(0x87CEEB), "87CEEB", "SkyBlue", "青空", "Sky blue", 4},
    {58, At(326, 451), platform::Color(0x87CEFA), "87CEFA", "LightSkyBlue", "淡スカイブルー", "Light Sky Blue", 4},
    {59, At(326, 465), platform::Color(0x00BFFF), "00BFFF", "DeepSkyBlue", "深スカイブルー", "Deep sky Blue", 4},
    {60, At(326, 480), platform::Color(0x0CB0E0), "0CB0E0", "RichBlue*", "豪華青", "Rich Blue", 4},
    {61, At(326, 494), platform::Color(0x6495ED), "6495ED", "CornFlowerBlue", "ヤグルマギク青", "Corn Flower Blue", 4},
    {62, At(326, 508), platform::Color(0x778899), "778899", "LightSlateGray", "淡石板灰色", "Light Slate Gray", 4},
    {63, At(326, 522), platform::Color(0x8470FF), "8470ff", "LightSlateBlue*", "淡石板青", "light Slate blue", 4},
    {64, At(326, 536), platform::Color(0x708090), "708090", "SlateGray", "石板青", "Slate Gray", 4},
    {65, At(326, 550), platform::Color(0x1E90FF), "1E90FF", "DodgerBlue", "ドジャース青", "Dodger Blue", 4},
    {66, At(326, 564), platform::Color(0x4682B4), "4682B4", "SteelBlue", "はがねの暗青灰色", "Steel Blue", 4},
    {67, At(326, 577), platform::Color(0x4169E1), "4169E1", "RoyalBlue", "紺青色", "Royal Blue", 4},
    {68, At(326, 591), platform::Color(0x483D8B), "483D8B", "DarkSlateBlue", "濃石板青", "Dark Slate Blue", 4},
    {69, At(326, 606), platform::Color(0x4B0082), "4B0082", "Indigo", "濃藍色", "Indigo", 4},
    {70, At(326, 619), platform::Color(0x191970), "191970", "MidnightBlue", "濃いダークブルー", "Midnight Blue", 4},
    {71, At(326, 632), platform::Color(0x0000FF), "0000FF", "Blue", "青色", "Blue", 4},
    {72, At(326, 646), platform::Color(0x0000CD), "0000CD", "MediumBlue", "中間青", "Medium Blue", 4},
    {73, At(326, 661), platform::Color(0x00008B), "00008B", "DarkBlue", "濃青色", "Dark blue", 4},
    {74, At(326, 675), platform::Color(0x000080), "000080", "NavyBlue", "濃紺色", "Navy blue", 4},
    // PURPLE系
    {75, At(496, 183), platform::Color(0xE6E6FA), "E6E6FA", "Lavender", "ラベンダー薄紫色", "Lavender", 5},
    {76, At(496, 197), platform::Color(0xD8BFD8), "D8BFD8", "Thistle", "アザミ色", "Thistle", 5},
    {77, At(496, 211), platform::Color(0xDDA0DD), "DDA0DD", "Plum", "スモモ色", "Plum", 5},
    {78, At(496, 226), platform::Color(0xB5A642), "B5A642", "Brass*", "真鍮色", "Brass", 5},
    {79, At(496, 240), platform::Color(0xEE82EE), "EE82EE", "Violet", "すみれ紫色", "Violet", 5},
    {80, At(496, 253), platform::Color(0xDA70D6), "DA70D6", "Orchid", "ランの花", "Orchid", 5},
    {81, At(496, 266), platform::Color(0xBA55D3), "BA55D3", "MediumOrchid", "中間ラン色", "Medium Orchid", 5},
    {82, At(496, 280), platform::Color(0x9370DB), "9370DB", "MediumPurple", "中間紫", "Medium Purple", 5},
    {83, At(496, 295), platform::Color(0x7B68EE), "7B68EE", "MediumSlateBlue", "中間石板青", "Medium SlateBlue", 5},
    {84, At(496, 308), platform::Color(0x6A5ACD), "6A5ACD", "SlateBlue", "石板青", "Slate Blue", 5},
    {85, At(496, 323), platform::Color(0xFF00FF), "FF00FF", "Fuchsia", "明るい紫紅色", "Fuchsia", 5},
    {86, At(496, 339), platform::Color(0xFF00FF), "FF00FF", "Magenta", "マゼンタ赤紫色", "Magenta", 5},
    {87, At(496, 352), platform::Color(0x9932CC), "9932CC", "DarkOrchid", "濃ラン色", "Dark Orchid", 5},
    {88, At(496, 365), platform::Color(0x9400D3), "9400D3", "DarkViolet", "濃すみれ青紫色", "Dark Violet", 5},
    {89, At(496, 378), platform::Color(0x8A2BE2), "8A2BE2", "BlueViolet", "青紫色", "Blue Violet", 5},
    {90, At(496, 392), platform::Color(0x8B008B), "8B008B", "DarkMagenta", "濃深紅色", "dark magenta", 5},
    {91, At(496, 406), platform::Color(0x800080), "800080", "Purple", "紫色", "Purple", 5},
    // RED系
    {92, At(496, 446), platform::Color(0xFFE4E1), "FFE4E1", "MistyRose", "かすんだバラ色", "Misty Rose", 6},
    {93, At(496, 460), platform::Color(0xFFC0CB), "FFC0CB", "Pink", "ピンク", "Pink", 6},
    {94, At(496, 473), platform::Color(0xFFB6C1), "FFB6C1", "LightPink", "淡ピンク色", "Light Pink", 6},
    {95, At(496, 488), platform::Color(0xFFA07A), "FFA07A", "LightSalmon", "淡サーモンピンク", "Light Salmon", 6},
    {96, At(496, 501), platform::Color(0xFFA500), "FFA500", "Orange", "オレンジ", "Orange", 6},
    {97, At(496, 516), platform::Color(0xFF8C00), "FF8C00", "DarkOrange", "濃オレンジ色", "Dark Orange", 6},
    {98, At(496, 530), platform::Color(0xF08080), "F08080", "LightCoral", "淡サンゴ色", "Light Coral", 6},
    {99, At(496, 544), platform::Color(0xFA8072), "FA8072", "Salmon", "サーモンピンク", "Salmon", 6},
    {100, At(496, 558), platform::Color(0xFF7F50), "FF7F50", "Coral", "サンゴ黄赤色", "Coral", 6},
    {101, At(496, 572), platform::Color(0xFF69B4), "FF69B4", "HotPink", "ホットピンク", "Hot Pink", 6},
    {102, At(496, 586), platform::Color(0xDB7093), "DB7093", "PaleVioletRed", "薄い赤紫色", "Pale Violet Red", 6},
    {103, At(496, 600), platform::Color(0xFF6347), "FF6347", "Tomato", "トマト", "Tomato", 6},
    {104, At(496, 614), platform::Color(0xFF4500), "FF4500", "OrangeRed", "オレンジ赤", "Orange Red", 6},
    {105, At(496, 627), platform::Color(0xFF1493), "FF1493", "DeepPink", "深モモ色", "Deep Pink", 6},
    {106, At(496, 641), platform::Color(0xFF0000), "FF0000", "Red", "赤", "Red", 6},
    {107, At(496, 656), platform::Color(0xD02090), "D02090", "Violetred*", "赤紫色", "Violetred", 6},
    {108, At(496, 670), platform::Color(0xC71585), "C71585", "MediumVioletRed", "中間赤スミレ色", "Medium Violet Red", 6},
    {109, At(496, 684), platform::Color(0xDC143C), "DC143C", "Crimson", "深紅色", "Crimson", 6},
    // BROWN系
    {110, At(666, 183), platform::Color(0xFAF0E6), "FAF0E6", "Linen", "亜麻布色", "Linen", 7},
    {111, At(666, 197), platform::Color(0xFDF5E6), "FDF5E6", "Oldlace", "古風レース色", "Oldlace", 7},
    {112, At(666, 210), platform::Color(0xFFEFD5), "FFEFD5", "PapayaWhip", "パパイヤ菓子", "Papaya Whip", 7},
    {113, At(666, 225), platform::Color(0xFAEBD7), "FAEBD7", "AntiqueWhite", "アンティーク白", "Antique White", 7},
    {114, At(666, 239), platform::Color(0xFFEBCD), "FFEBCD", "BlanchedAlmond", "皮なしアーモンド", "Blanched Almond", 7},
    {115, At(666, 253), platform::Color(0xF5DEB3), "F5DEB3", "Wheat", "小麦色", "Wheat", 7},
    {116, At(666, 267), platform::Color(0xFFE4B5), "FFE4B5", "Moccasin", "鹿革の靴色", "Moccasin", 7},
    {117, At(666, 281), platform::Color(0xFFDEAD), "FFDEAD", "NavajoWhite", "ナバホ族の白", "Navajo White", 7},
    {118, At(666, 296), platform::Color(0xFFE4C4), "FFE4C4", "Bisque", "素焼き色", "Bisque", 7},
    {119, At(666, 310), platform::Color(0xFFDAB9), "FFDAB9", "PeachPuff", "桃菓子", "Peach Puff", 7},
    {120, At(666, 323), platform::Color(0xDEB887), "DEB887", "BurlyWood", "かたい木質", "Burly Wood", 7},
    {121, At(666, 338), platform::Color(0xD2B48C), "D2B48C", "Tan", "日焼け色", "Tan", 7},
    {122, At(666, 351), platform::Color(0xE9967A), "E9967A", "DarkSalmon", "濃黄ピンク色", "Dark Salmon", 7},
    {123, At(666, 365), platform::Color(0xF4A460), "F4A460", "SandyBrown", "砂色の茶", "Sandy Brown", 7},
    {124, At(666, 378), platform::Color(0xD98719), "D98719", "CoolCopper*", "寒銅色", "Cool copper", 7},
    {125, At(666, 391), platform::Color(0xCD853F), "CD853F", "Peru", "ペルー色", "Peru", 7},
    {126, At(666, 405), platform::Color(0xBC8F8F), "BC8F8F", "RosyBrown", "ばら色茶", "Rosy Brown", 7},
    {127, At(666, 419), platform::Color(0xB8860B), "B8860B", "DarkGoldenRod", "濃いアキノキリン草色", "Dark Golden rod", 7},
    {128, At(666, 433), platform::Color(0xD2691E), "D2691E", "Chocolate", "チョコレート色", "Chocolate", 7},
    {129, At(666, 447), platform::Color(0xCD5C5C), "CD5C5C", "IndianRed", "インディアン赤", "Indian Red", 7},
    {130, At(666, 461), platform::Color(0xA0522D), "A0522D", "Sienna", "黄褐色シエナ色", "Sienna", 7},
    {131, At(666, 475), platform::Color(0xBF00DF), "BF00DF", "Copper*", "赤褐色", "Copper", 7},
    {132, At(666, 488), platform::Color(0xDA0B00), "DA0B00", "DarkBrown*", "濃茶色", "Dark brown", 7},
    {133, At(666, 503), platform::Color(0xB22222), "B22222", "FireBrick", "耐火れんが色", "Fire brick", 7},
    {134, At(666, 517), platform::Color(0xA52A2A), "A52A2A", "Brown", "茶色", "Brown", 7},
    {135, At(666, 531), platform::Color(0x8B4513), "8B4513", "SaddleBrown", "鞍の茶", "Saddle Brown", 7},
    {136, At(666, 545), platform::Color(0x800000), "800000", "Maroon", "くりえび茶色", "Maroon", 7},
    {137, At(666, 559), platform::Color(0x8B0000), "8B0000", "DarkRed", "濃赤", "DarkRed", 7},
    // YELLOW系
    {138, At(666, 590), platform::Color(0xFFFFE0), "FFFFE0", "LightYellow", "淡黄色", "Light Yellow", 8},
    {139, At(666, 604), platform::Color(0xFFF8DC), "FFF8DC", "CornSilk", "トウモロコシの毛", "Corn Silk", 8},
    {140, At(666, 618), platform::Color(0xFAFAD2), "FAFAD2", "LightGoldenrodYellow", "淡い黄花色", "Light Goldenrod Yellow", 8},
    {141, At(666, 634), platform::Color(0xF5F5DC), "F5F5DC", "Beige", "ベージュラクダ色", "Beige", 8},
    {142, At(666, 648), platform::Color(0xFFFACD), "FFFACD", "LemonChiffon", "ふわっとしたレモ色", "Lemon Chiffon", 8},
    {143, At(666, 660), platform::Color(0xFFFF00), "FFFF00", "Yellow", "黄色", "Yellow", 8},
    {144, At(666, 675), platform::Color(0xF0E68C), "F0E68C", "Khaki", "カーキ色", "Khaki", 8},
    {145, At(666, 689), platform::Color(0xEEE8AA), "EEE8AA", "PaleGoldenrod", "薄いキノキリン草色", "Pale Golden rod", 8},
    {146, At(666, 703), platform::Color(0xEEDD82), "EEDD82", "lightGoldenRod*", "淡アキノキリン草", "light Golden rod", 8},
    {147, At(666, 715), platform::Color(0xFED0E0), "FED0E0", "Feldsper*", "長石色", "Feldsper", 8},
    {148, At(666, 729), platform::Color(0xFFD700), "FFD700", "Gold", "金色", "Gold", 8},
    {149, At(666, 743), platform::Color(0xBDB76B), "BDB76B", "DarkKhaki", "濃カーキ黄褐色", "Dark Khaki", 8},
    {150, At(666, 756), platform::Color(0xDAA520), "DAA520", "GoldenRod", "黄花色", "Golden rod", 8},
}};
// clang-format on

}  // namespace

// The rows under a name other sources can link to. Position has to equal index: a swatch is made
// from the number, while the name lists are joined in array order, so entry 21, PaleGreen, must
// also be row 21. Colour and text cannot serve as keys, since entries 41 and 42 are both 00FFFF
// and entries 30 and 25 share one Japanese name. With constinit the table is ready before any
// dynamic initialiser runs.
constinit const std::array<CatalogEntry, kEntryCount> kEntries = kEntryRows;

// The slices follow each other without gap or overlap: 0+9=9, 9+11=20, 20+20=40, and so on to
// 138+13=151, which is kEntryCount. Inserting an entry therefore means raising its group's count
// and the first of each later group. The column numbers 0 to 17 each occur once, so a label column
// belongs to exactly one group. Note the PURPLE row: its codes are in column 10 and its names in
// 11, while in the other rows the code column has the odd number.
constinit const std::array<Group, kGroupCount> kGroups = {{
    {"GLAY系", 0, 1, 0, 0, 9, 156},
    {"WHITE系", 1, 3, 2, 9, 11, 156},
    {"GREEN系", 4, 9, 8, 20, 20, 156},
    {"AQUA系", 2, 5, 4, 40, 12, 326},
    {"BLUE系", 3, 7, 6, 52, 23, 326},
    {"PURPLE系", 5, 10, 11, 75, 17, 496},
    {"RED系", 6, 13, 12, 92, 18, 496},
    {"BROWN系", 7, 15, 14, 110, 28, 666},
    {"YELLOW系", 8, 17, 16, 138, 13, 666},
}};

namespace {

// The columns and headings are hidden until the delayed reveal.
constexpr catalogues::ColumnStyle kColumn{.align = platform::Align::Left, .visible = false};

// Gives each of the 18 columns the same style, so that a change to kColumn reaches them together.
// It takes no text, because MakeCST passes ColumnText(index) when the label is made. The index has
// to match the position in kCST, since the maker looks the design up by position.
constexpr platform::LabelDesign Column(int index, platform::Rect rect) {
    return catalogues::ColumnLabel(index, rect, kColumn);
}

// Unlike a column, a heading carries its text in the design, and MakeST hands it on without a
// separate text argument. The left alignment is passed explicitly here instead of being left to
// the default of HeadingLabel.
constexpr platform::LabelDesign Heading(int index, platform::Rect rect, const char* text) {
    return catalogues::HeadingLabel(index, rect, text, platform::Align::Left);
}

}  // namespace

// Ordered by CST member, which is not the order of the page: columns 8 and 9 belong to the GREEN
// group at the lower left, while 4 to 7 stand in the next column of swatches. The pairing comes
// from kGroups and not from neighbouring numbers. For GREEN, column 9 at left 119 holds the codes,
// column 8 at left 188 the names, and the swatches at 156 stand between them. A box moved here
// leaves the swatches where they are, so text and swatches have to be moved together.
constinit const std::array<platform::LabelDesign, kColumnCount> kCST = {{
    Column(0, Box(189, 179, 62, 125)),
    Column(1, Box(120, 179, 37, 130)),
    Column(2, Box(188, 317, 70, 155)),
    Column(3, Box(119, 320, 37, 155)),
    Column(4, Box(358, 179, 90, 170)),
    Column(5, Box(288, 179, 37, 170)),
    Column(6, Box(358, 364, 85, 340)),
    Column(7, Box(290, 364, 37, 330)),
    Column(8, Box(188, 489, 90, 280)),
    Column(9, Box(119, 492, 37, 280)),
    Column(10, Box(459, 179, 44, 240)),
    Column(11, Box(529, 179, 80, 240)),
    Column(12, Box(529, 442, 85, 280)),
    Column(13, Box(459, 442, 38, 260)),
    Column(14, Box(698, 179, 95, 390)),
    Column(15, Box(630, 179, 38, 390)),
    Column(16, Box(699, 586, 110, 200)),
    Column(17, Box(631, 587, 38, 180)),
}};

// Ordered by ST member, so a position here is not a position in kGroups. The third group, GREEN,
// has headingIndex 4 and finds its label at kST[4], while kST[2] is AQUA. The heading text is
// written both here and in kGroups, and a renamed group needs the change in both places.
constinit const std::array<platform::LabelDesign, kGroupCount> kST = {{
    Heading(0, Box(108, 165, 35, 14), "GLAY系"),
    Heading(1, Box(108, 308, 45, 14), "WHITE系"),
    Heading(2, Box(278, 165, 45, 14), "AQUA系"),
    Heading(3, Box(280, 352, 35, 14), "BLUE系"),
    Heading(4, Box(108, 480, 42, 14), "GREEN系"),
    Heading(5, Box(448, 165, 50, 14), "PURPLE系"),
    Heading(6, Box(448, 430, 40, 14), "RED系"),
    Heading(7, Box(618, 165, 50, 14), "BROWN系"),
    Heading(8, Box(614, 575, 50, 14), "YELLOW系"),
}};

// The number in the text is part of a literal and does not follow kEntryCount when entries are
// added. MakeSTTitle compares the requested member with the index stored here, so member 0 is made
// and any other number is refused.
constinit const platform::LabelDesign kSTTitle = catalogues::TitleLabel(
    0, Box(152, 149, 150, 20), "カラーネーム 147色", {.align = platform::Align::Left});

// Computed by a lambda that runs while compiling, which is why it reads the constexpr kEntryRows:
// kEntries is const but not constexpr, and its elements cannot be read in a constant expression.
// Position and fill come straight from the entry, so moving or recolouring a swatch is done in the
// rows alone.
constinit const std::array<platform::SwatchDesign, kEntryCount> kCRA = [] {
    std::array<platform::SwatchDesign, kEntryCount> designs{};
    // The slot is chosen by e.index and not by loop position, so MakeCRA finds the design of
    // CRA(i) at kCRA[i]. An index left out of the rows would leave its slot value-initialised, and
    // a repeated one would overwrite the earlier design. The bottom-right edge depends on the same
    // number: 20 gets 0x777777, 21 gets 0x888888, 32 the first again, and 33 to 72 the second.
    for (const CatalogEntry& e : kEntryRows)
        designs[size_t(e.index)] = catalogues::Hidden(catalogues::SwatchOf(
            e.index, e.rect, e.colour, {kSwatchTopLeft, DesignBottomRight(e.index)}));
    return designs;
}();

// Holds the place and font of the list but not its rows, which MakePM0 supplies from PM0Text().
// The maker ignores the member number it is given, as this page has a single PM0.
constinit const platform::NameListDesign kPM0Design = {
    .name = "PM0", .rect = Box(475, 714, 50, 20), .font = catalogues::kNameListFont};

// A second list is needed because what is shown and what is spoken differ: entry 0 shows "白" but
// is spoken as "White". CRA_MouseDown passes both lists to PickSwatch, so their rows must stay
// parallel.
constinit const platform::NameListDesign kSpeakPM0Design = {
    .name = "SpeakPM0", .rect = Box(405, 714, 50, 17), .font = catalogues::kNameListFont};

// Finds the group that owns the column, then joins one field of that group's entries. For column 9
// the first two groups do not match, the third has codeColumn 9, and its slice 20 to 39 gives
// twenty lines from "ADFF2F" to "2F4F4F". The text is built anew at each call, so the caller owns
// the result.
std::string ColumnText(int column) {
    for (const Group& g : kGroups) {
        // A group is skipped unless one of its two columns is the one asked for. Past this test
        // the column is known to be either the code or the name column, so a single further
        // comparison decides between them.
        if (column != g.codeColumn && column != g.nameColumn) continue;
        // A view into kEntries, so no entry is copied. Nothing checks the bounds at this point:
        // first + count must not exceed kEntryCount, and the last group just reaches it with 138 +
        // 13 = 151.
        const std::span<const CatalogEntry> entries(kEntries.data() + g.first, size_t(g.count));
        // The choice is made with two returns because each lambda has a type of its own. The
        // printed code is the stored string and is not formatted from the colour value, so a
        // changed fill needs its code string changed too, or the label will disagree with the
        // swatch beside it.
        if (column == g.codeColumn)
            return catalogues::JoinLines(entries, [](const CatalogEntry& e) { return e.code; });
        // The remaining case is the name column. Column 8, for instance, uses the same slice as
        // column 9 and gives "GreenYellow" to "DarkSlateGray", so line n of both labels describes
        // the same entry.
        return catalogues::JoinLines(entries, [](const CatalogEntry& e) { return e.name; });
    }
    // Reached for a negative number or one from 18 up, as no group names such a column. MakeCST
    // has refused those numbers before it calls, so this result is for other callers.
    return {};
}

// Takes the rows in array order, so that row i is the picked name of swatch i. Sorting or
// filtering here would make a press show the name of another colour.
std::string PM0Text() {
    // Joining 151 names puts 150 separators between them, and the appended one makes 151. Split at
    // "\r", the text then has 152 rows, numbered 0 to 151, which agrees with kPM0RowCount.
    // Dropping the last character would leave that constant one too high.
    return catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.pickedName; }) +
           '\r';
}

// Has no closing "\r", so it has 151 rows against the 152 of PM0Text. Rows 0 to 150 still pair up:
// row 9 is "象牙色" in one list and "Ivory" in the other. Code that walks both lists must take its
// limit from kEntryCount and not from kPM0RowCount.
std::string SpeakPM0Text() {
    // Uses spokenName and not the printed name, because the printed form carries marks and
    // run-together words: entry 15 is printed as "MintCream*" but spoken as "Mint Cream".
    return catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.spokenName; });
}

}  // namespace colorname
