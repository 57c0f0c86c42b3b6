#include "support/editor_rig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "editor/startup.h"
#include "model/control_flow.h"
#include "platform/cp437.h"
#include "platform/pc_keys.h"

namespace pcs::testing {

EditorRig::EditorRig(const RigOptions& options) : platform(options.window) {
    previousDirectory_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "pcs-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    directory_ = pattern;
    std::filesystem::current_path(directory_);

    platform.setStepping(true);
    auto run = options.run ? options.run : [](Editor& e) { runFromResetBlock(e); };
    thread_ = std::thread([this, run] {
        try {
            run(editor);
        } catch (const ScriptEnded&) {
        } catch (const ExitProgram&) {
            exited_ = true;
        } catch (...) {
            failure_ = std::current_exception();
        }
        finished_ = true;
        platform.markFinished();
    });
    waitForEditor();
}

EditorRig::~EditorRig() {
    platform.stop();
    thread_.join();
    std::filesystem::current_path(previousDirectory_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

void EditorRig::waitForEditor() {
    platform.waitUntilIdle();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void EditorRig::press(std::span<const KeyPress> keys) {
    platform.queueKeys(keys);
    waitForEditor();
}

void EditorRig::resize(WindowSize window) {
    platform.queueResize(window);
    waitForEditor();
}

void EditorRig::press(const KeyPress& key) { press(std::span(&key, 1)); }

void EditorRig::keys(std::string_view names) {
    std::vector<KeyPress> presses;
    std::istringstream words{std::string(names)};
    for (std::string name; words >> name;) {
        auto key = parseKeyName(name);
        if (!key) throw std::invalid_argument("unknown key name: " + name);
        presses.push_back(*key);
    }
    press(presses);
}

void EditorRig::type(std::string_view text) {
    std::vector<KeyPress> presses;
    for (char byte : utf8ToCp437(text)) presses.push_back(pressForCharacter(static_cast<std::uint8_t>(byte)));
    press(presses);
}

void EditorRig::paste(std::string_view text) {
    std::vector<KeyPress> presses;
    for (char byte : utf8ToCp437(text))
        presses.push_back(pasted(pressForCharacter(static_cast<std::uint8_t>(byte)), presses.empty()));
    presses.push_back(pasteEnd());
    press(presses);
}

std::string EditorRig::row(int r) const { return cells(r, 1, ScreenColumns); }

std::string EditorRig::cells(int r, int c, int count) const {
    std::string bytes;
    for (int column = c; column < c + count; ++column)
        bytes += static_cast<char>(editor.screen.display().at(r, column).character);
    return cp437ToUtf8(bytes);
}

std::string EditorRig::designRow(int r) const { return cp437ToUtf8(editor.design.row(r)); }

}  // namespace pcs::testing
