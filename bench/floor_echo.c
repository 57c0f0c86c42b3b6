/* The floor of the pty benchmark: a raw-mode program that echoes every byte it
 * reads with one write, and nothing else. What a terminal program cannot do
 * faster; Ctrl+Q ends it. */
#include <termios.h>
#include <unistd.h>

int main(void) {
    struct termios saved, raw;
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return 1;
    raw = saved;
    cfmakeraw(&raw);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return 1;
    char bytes[256];
    for (;;) {
        ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) break;
        int quit = 0;
        for (ssize_t i = 0; i < count; ++i)
            if (bytes[i] == 0x11) quit = 1;
        if (quit) break;
        if (write(STDOUT_FILENO, bytes, (size_t)count) != count) break;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return 0;
}
