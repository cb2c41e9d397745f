// startup_frame_probe: starts a program and reports the time from its exec to the first
// painted frame of its window, and its peak memory at that moment.
//
// usage: startup_frame_probe [--timeout SECONDS] [--log FILE] WINDOW-NAME PROGRAM [ARGS...]
// prints one line on stdout:  ms=<milliseconds> vmhwm_kb=<kB> webengine=<yes|no> pixel=<rrggbb>
//
// The probe listens for top-level windows being mapped on the X server named by DISPLAY,
// forks and execs the program, waits for the MapNotify of a window called WINDOW-NAME and
// then reads three rows of that window's pixels every 2 ms until one pixel is not black.
// The X server must have a black root window (Xvfb -br): a mapped window that the program has
// not painted yet shows the root window's black through it. Right after the first frame it
// reads VmHWM from /proc/PID/status and looks for libQt6WebEngine in /proc/PID/maps, then
// ends the program. Every wait is bounded by the time-out (default 30 s).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kPollMs = 2;
bool g_xerror = false;

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

int recordXError(Display *, XErrorEvent *)
{
    g_xerror = true;
    return 0;
}

std::string textProperty(Display *display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    g_xerror = false;
    const int status
        = XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                             &format, &count, &remaining, &data);
    std::string text;
    if (status == Success && !g_xerror && data != nullptr && format == 8)
        text.assign(reinterpret_cast<const char *>(data), count);
    if (data != nullptr)
        XFree(data);
    return text;
}

bool hasName(Display *display, Window window, const std::string &name)
{
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    return textProperty(display, window, netWmName) == name
           || textProperty(display, window, XA_WM_NAME) == name;
}

// The first pixel of three rows of the window that is not black, if any.
std::optional<unsigned long> firstPaintedPixel(Display *display, Window window)
{
    XWindowAttributes attributes{};
    g_xerror = false;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || g_xerror
        || attributes.map_state != IsViewable)
        return std::nullopt;
    const unsigned long colourMask = attributes.visual->red_mask | attributes.visual->green_mask
                                     | attributes.visual->blue_mask;
    for (int row = 1; row <= 3; ++row) {
        const int y = attributes.height * row / 4;
        g_xerror = false;
        XImage *image = XGetImage(display, window, 0, y, static_cast<unsigned>(attributes.width), 1,
                                  AllPlanes, ZPixmap);
        XSync(display, False);
        if (image == nullptr || g_xerror) {
            if (image != nullptr)
                XDestroyImage(image);
            return std::nullopt;
        }
        std::optional<unsigned long> found;
        for (int x = 0; x < attributes.width && !found; ++x) {
            const unsigned long pixel = XGetPixel(image, x, 0) & colourMask;
            if (pixel != 0)
                found = pixel;
        }
        XDestroyImage(image);
        if (found)
            return found;
    }
    return std::nullopt;
}

long vmHwmKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

bool mapsWebEngine(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libQt6WebEngine") != std::string::npos)
            return true;
    }
    return false;
}

// Ends the program: SIGTERM, then SIGKILL after two seconds.
void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    const double deadline = nowMs() + 2000.0;
    while (nowMs() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

pid_t startProgram(char **argv, const char *logPath)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int log = open(logPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
    }
    execvp(argv[0], argv);
    std::fprintf(stderr, "startup_frame_probe: cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
}

int usage()
{
    std::fprintf(stderr, "usage: startup_frame_probe [--timeout SECONDS] [--log FILE] "
                         "WINDOW-NAME PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    double timeoutMs = 30000.0;
    const char *logPath = "/dev/null";
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (std::strcmp(argv[arg], "--timeout") == 0)
            timeoutMs = std::atof(argv[arg + 1]) * 1000.0;
        else if (std::strcmp(argv[arg], "--log") == 0)
            logPath = argv[arg + 1];
        else
            return usage();
    }
    if (argc - arg < 2)
        return usage();
    const std::string name = argv[arg];

    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_frame_probe: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(recordXError);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = startProgram(argv + arg + 1, logPath);
    if (pid < 0) {
        std::perror("startup_frame_probe: fork");
        return 1;
    }

    const double deadline = start + timeoutMs;
    std::vector<Window> mapped;
    Window window = None;
    std::optional<unsigned long> pixel;
    bool ended = false;
    while (nowMs() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            ended = true;
            break;
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                mapped.push_back(event.xmap.window);
        }
        if (window == None) {
            for (const Window candidate : mapped) {
                if (hasName(display, candidate, name))
                    window = candidate;
            }
        }
        if (window != None) {
            pixel = firstPaintedPixel(display, window);
            if (pixel)
                break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, kPollMs);
    }
    const double elapsed = nowMs() - start;

    int result = 0;
    if (pixel) {
        std::printf("ms=%.1f vmhwm_kb=%ld webengine=%s pixel=%06lx\n", elapsed, vmHwmKb(pid),
                    mapsWebEngine(pid) ? "yes" : "no", *pixel);
    } else {
        std::fprintf(stderr, "startup_frame_probe: %s: %s (window %s)\n", argv[arg + 1],
                     ended ? "the program ended before its first frame" : "timed out",
                     window == None ? "never mapped" : "mapped, never painted");
        result = 1;
    }
    if (!ended)
        endProgram(pid);
    XCloseDisplay(display);
    return result;
}
