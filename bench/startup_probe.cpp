// Measures start-up on a running X server, one program after the other in the
// same run: the time from starting the process to the first frame of its
// window on the screen (a blue pixel of the river appearing where the window
// opens), the peak memory, and the processor time used while idle afterwards.
//
//   startup_probe RUNS PROGRAM...
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A screen point inside the client area of a window whose frame is at 19, 12,
// whatever the frame: the river of the board, the blue of the floor program.
constexpr int ProbeX = 400, ProbeY = 300;

bool ProbeIsBlue(Display* d) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), ProbeX, ProbeY, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p == 0x0000FF;
}

long CpuTicks(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    std::FILE* f = std::fopen(path, "r");
    if (!f) return -1;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // Fields 14 and 15 (utime, stime) follow the command name in parentheses.
    const char* p = std::strrchr(buf, ')');
    long utime = 0, stime = 0;
    if (!p || std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime,
                          &stime) != 2)
        return -1;
    return utime + stime;
}

struct Run {
    double firstFrameMs = -1;
    double peakMb = 0;
    long idleTicks = -1;
};

Run Measure(Display* d, const char* program) {
    Run run;
    while (ProbeIsBlue(d))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    while (Clock::now() - start < std::chrono::seconds(10)) {
        if (ProbeIsBlue(d)) {
            run.firstFrameMs =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Idle: nothing happens on the desktop for two seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long after = CpuTicks(pid);
    if (before >= 0 && after >= 0) run.idleTicks = after - before;
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMb = usage.ru_maxrss / 1024.0;
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe RUNS PROGRAM...\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_probe: no display\n");
        return 1;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int programs = argc - 2;
    std::vector<std::vector<double>> frame(programs), peak(programs);
    std::vector<long> idle(programs, 0);
    // Alternate the programs so that both meet the same machine.
    for (int r = 0; r < runs; ++r)
        for (int p = 0; p < programs; ++p) {
            const Run run = Measure(d, argv[2 + p]);
            frame[p].push_back(run.firstFrameMs);
            peak[p].push_back(run.peakMb);
            idle[p] = std::max(idle[p], run.idleTicks);
        }
    std::printf("%-40s %18s %14s %20s\n", "program", "first frame (ms)", "peak (MB)",
                "idle CPU (ticks/2s)");
    for (int p = 0; p < programs; ++p)
        std::printf("%-40s %18.1f %14.1f %20ld\n", argv[2 + p], Median(frame[p]), Median(peak[p]),
                    idle[p]);
    if (programs == 2 && Median(frame[1]) > 0)
        std::printf("ratio first frame %.2f, peak memory %.2f (first program over second)\n",
                    Median(frame[0]) / Median(frame[1]), Median(peak[0]) / Median(peak[1]));
    XCloseDisplay(d);
    return 0;
}
