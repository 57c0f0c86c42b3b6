// The test rig: an Editor on a ScriptedPlatform, run on its own thread in
// stepping mode. keys()/type() hand key presses over and return once the editor
// waits for more, so a test reads display rows and design rows (as UTF-8)
// between steps. Each rig works in a fresh temporary directory.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "formats/screen_rows.h"
#include "model/editor.h"
#include "platform/scripted_platform.h"

namespace pcs::testing {

struct RigOptions {
    // What the editor thread runs; by default the reset block and the main loop.
    std::function<void(Editor&)> run;
    // The window the editor starts in.
    WindowSize window;
};

class EditorRig {
public:
    explicit EditorRig(const RigOptions& options = {});
    ~EditorRig();
    EditorRig(const EditorRig&) = delete;
    EditorRig& operator=(const EditorRig&) = delete;

    // Key names separated by blanks: "F2 F2 d e m o Enter", "Ctrl+Home", "Alt+Del".
    void keys(std::string_view names);
    // Each character (UTF-8, mapped to code page 437) as the key that types it.
    void type(std::string_view text);
    // The text as one paste from outside ("\r" is a line end), its end marked.
    void paste(std::string_view text);
    void press(const KeyPress& key);
    void press(std::span<const KeyPress> keys);
    // The window resized, as a terminal tells it.
    void resize(WindowSize window);

    // Display row r (1-25) and design row r (1-24), as UTF-8 glyphs.
    std::string row(int r) const;
    std::string designRow(int r) const;
    // The design's rows as bytes, the characters alone.
    ScreenFileRows designBytes() const { return screenRowsFromArt(editor.design.canvas().art); }
    // Display cells (r, c) to (r, c + count - 1), as UTF-8 glyphs.
    std::string cells(int r, int c, int count) const;
    // Attribute of a display cell.
    std::uint8_t attribute(int r, int c) const { return editor.screen.display().at(r, c).attribute; }
    std::pair<int, int> cursor() const { return {editor.design.CursorRow, editor.design.CursorCol}; }

    bool exited() const { return exited_; }      // the program ended (exit question)
    bool finished() const { return finished_; }  // the editor thread is gone
    const std::filesystem::path& directory() const { return directory_; }

    ScriptedPlatform platform;
    Editor editor{platform};

private:
    void waitForEditor();

    std::filesystem::path directory_;
    std::filesystem::path previousDirectory_;
    std::thread thread_;
    std::exception_ptr failure_;
    bool exited_ = false;
    bool finished_ = false;
};

}  // namespace pcs::testing
