#include "app/MainWindow.h"

#include "app/App.h"
#include "app/TintwellMenu.h"
#include "platform/core/Errors.h"
#include "platform/desktop/System.h"
#include "shell/CreationOrder.h"
#include "shell/Makers.h"
#include "tools/ToolStrips.h"

namespace shell {

MainWindow* MainWindow::current_ = nullptr;

MainWindow& MainWindow::Shared() {
    if (!current_) {
        auto* w = new MainWindow();  // lives until the program ends
        w->Open();
    }
    return *current_;
}

MainWindow* MainWindow::Current() { return current_; }

MainWindow::MainWindow() {
    current_ = this;
    // What the shared operations reach in the parts: the swatches ResetRA raises, the editor
    // a pick is pushed into, the mixer well it fills, the eyedropper that keeps the clipboard.
    RememberIn(colorNamePage.kRemembered, colorNamePage.CRA);
    RememberIn(jisEnglishPage.kRemembered, jisEnglishPage.ERA);
    RememberIn(jisJapanesePage.kRemembered, jisJapanesePage.JRA);
    RememberIn(jisEnglishPage.kRememberedCell, jisEnglishPage.WRA);
    RememberIn(memory.kRemembered, memory.MRA);
    RememberIn(frenchPage.kRemembered, frenchPage.FRA);
    SetColorEditor(&editorPage);
    SetMixerWell(&mixer);
    SetEyedropperSwitch(&eyedropper);
    // A store is saved at once.
    memory.colours.Stored = [this](const std::vector<int>& stored) { MemoryColorsChanged(stored); };
    Layout();
    CreateControls();
    AddMenuHandlers();
}

MainWindow::~MainWindow() {
    if (current_ == this) current_ = nullptr;
}

void MainWindow::Layout() {
    SetMenuBar(&Menu::Shared());
    SetTitle("Tintwell(ColorName&Code)");
    SetFixedSize(920, 870);
    CenterOnScreen();
}

void MainWindow::CreateControls() {
    for (int step = 0; step <= 27; ++step) CreateControls(step);
}

void MainWindow::CreateControls(int step) {
    for (const shell::MakeRow& row : shell::CreationOrder()) {
        if (row.step != step) continue;
        if (row.first < 0) {
            MakeControl(row.set, -1);
            continue;
        }
        for (int i = row.first; i <= row.last; ++i) MakeControl(row.set, i);
    }
}

namespace {

// Each folder's makers. The label sets CST, ST, STTitle, EST and JST span folders: the folder
// that makes a member is the one whose maker takes it.
constexpr shell::MakerTable (*kFolders[])() = {
    shell::Makers,      editor::Makers,      tools::Makers,  colorname::Makers,
    jisenglish::Makers, jisjapanese::Makers, french::Makers,
};

// The window's background: mid grey at 20 percent opacity.
constexpr platform::Color kTranslucentGrey = platform::Color::RGB(128, 128, 128, 204);

}  // namespace

void MainWindow::MakeControl(std::string_view set, int index) {
    for (const auto makers : kFolders)
        for (const shell::MakerRow& row : makers())
            if (row.set == set && row.make(*this, index)) return;
    const std::string member = index >= 0 ? "(" + std::to_string(index) + ")" : "";
    throw platform::NilObjectException("no maker for " + std::string(set) + member);
}

void MainWindow::AddMenuHandlers() {
    AddMenuHandler("EditCopy", [this] { return EditCopy_Action(); });
}

void MainWindow::MemoryColorsChanged(const std::vector<int>& stored) {
    // Not only at quit: a lost display or an ended session ends the program without one.
    if (auto* app = dynamic_cast<App*>(platform::Application::Instance()))
        app->MemoryColorsStored(stored);
}

// The ColorName entry 141 is what the first ResetRA raises.
void MainWindow::TP_Open() {
    jisEnglishPage.MakeWebSafePalette();
    cIndex[colorNamePage.kRemembered] = 141;
}

void MainWindow::Event_Open() {
    platform::System::SetPointingHandCursor();
    windowBPicture = std::make_shared<platform::Picture>(Width(), Height(), true);
    auto& g = windowBPicture->GetGraphics();
    g.SetDrawingColor(Color(0xCCCCCC));
    g.SetPenWidth(3);
    g.DrawRect(0, 0, Width(), Height());
    SetBackdrop(windowBPicture);
    SetTranslucentBackground(kTranslucentGrey);
    eyedropper.WindowOpened();
    speaking = false;
    selectColor = Color(0xFFFFFF);
}

bool MainWindow::Event_MouseDown(int x, int y) {
    eyedropper.BackgroundPressed();
    XX = x;
    YY = y;
    return true;
}

void MainWindow::Event_MouseDrag(int x, int y) {
    SetTop(Top() + (y - int(YY)));
    SetLeft(Left() + (x - int(XX)));
}

void MainWindow::Event_Close() {
    if (auto* app = platform::Application::Instance()) app->Quit(0);
}

void MainWindow::DelayTimer_Action() {
    for (int i = 0; i <= 150; ++i) colorNamePage.CRA(i).SetVisible(true);
    for (int j = 0; j <= 28; ++j) CST(j).SetVisible(true);
    for (int k = 0; k <= 20; ++k) ST(k).SetVisible(true);
}

}  // namespace shell
