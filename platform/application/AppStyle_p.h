#pragma once
// The look of every Qt widget the program shows: Fusion, the same on every desktop.
class QStyle;

namespace platform {
QStyle* MakeAppStyle();
}
