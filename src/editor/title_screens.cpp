#include "editor/title_screens.h"

#include "console/page.h"
#include "console/window.h"
#include "model/editor.h"

namespace pcs {
namespace {

// Both pages, written from column 4 into the window of rows 2-20, columns 4-79;
// each line's leading blanks place its text.
constexpr int PageColumn = 4;

constexpr PageLine TitlePage[] = {
    {3, "                       ╔══════════════════════════════╗"},
    {4, "                       ║Panelcraftsmith - Version 2.75║"},
    {5, "                       ╚══════════════════════════════╝"},
    {10, "         `The Quality of a Program is Judged by its Opening Screen'"},
    {12, "                                                   Anonymous"},
};

constexpr PageLine NoticePage[] = {
    {3, "      Panelcraftsmith is free software under the MIT licence:"},
    {5, "  anyone may use, copy, modify, merge, publish, distribute, sublicense"},
    {6, "  and sell copies of it, free of charge, provided that the copyright"},
    {7, "  and permission notice of its LICENSE file go with every copy or"},
    {8, "  substantial portion of it. No payment is asked for or expected."},
    {9, "  The program is provided as it is, without warranty of any kind,"},
    {10, "  express or implied; its authors are not liable for any claim,"},
    {11, "  damages or other liability arising from the program or its use."},
    {13, "                          ┌──────────────────────┐"},
    {14, "                          │ Source code, updates │"},
    {15, "                          │ and problem reports: │"},
    {16, "                          │  the project's page  │"},
    {17, "                          └──────────────────────┘"},
    {19, "                                 Thank You,"},
    {20, "                                                The Authors"},
};

void showPage(Editor& editor, std::span<const PageLine> lines, int fastWrite) {
    editor.screen.clearScreen();
    WindowParameters window{.top = 2,
                            .left = 4,
                            .bottom = 20,
                            .right = 79,
                            .style = 2,
                            .foreground = PageForeground,
                            .background = PageBackground,
                            .explode = Explode,
                            .FastWrite = fastWrite};
    drawWindow({editor.screen, editor.keyboard, editor.platform}, window);
    printPageLines(editor.screen, lines, PageColumn);
    waitAnyKey(editor);
}

}  // namespace

void showTitleScreens(Editor& editor) {
    showPage(editor, TitlePage, 0);  // the first window grows slower
    showPage(editor, NoticePage, 1);
}

}  // namespace pcs
