// Measures start-up on a running X server, the programs taking turns in the
// same run so that a busy machine slows them alike: the time from starting the
// process to the first frame of its window on the screen (a blue pixel of the
// river appearing where the window opens), the peak memory, and the processor
// time used while idle afterwards, in nanoseconds from the scheduler's own
// accounting of every thread.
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
#include <dirent.h>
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

// Processor time of process `pid` so far, in nanoseconds: the first field of
// /proc/PID/task/TID/schedstat summed over its threads; -1 if it is gone.
long long CpuNs(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(pid));
    DIR* tasks = opendir(path);
    if (!tasks) return -1;
    long long total = 0;
    while (const dirent* t = readdir(tasks)) {
        if (t->d_name[0] == '.') continue;
        const std::string file = std::string(path) + "/" + t->d_name + "/schedstat";
        if (std::FILE* f = std::fopen(file.c_str(), "r")) {
            long long ns = 0;
            if (std::fscanf(f, "%lld", &ns) == 1) total += ns;
            std::fclose(f);
        }
    }
    closedir(tasks);
    return total;
}

struct Run {
    double firstFrameMs = -1;
    double peakMib = 0;
    long long idleNs = -1;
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
    const long long before = CpuNs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long long after = CpuNs(pid);
    if (before >= 0 && after >= 0) run.idleNs = after - before;
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMib = usage.ru_maxrss / 1024.0;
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
    std::vector<long long> idle(programs, 0);
    // With two programs, the ratios of each pair of turns: a busy moment
    // slows both turns of its pair, so these scatter less than the times.
    std::vector<double> frameRatio, peakRatio;
    // Alternate the programs so that both meet the same machine.
    for (int r = 0; r < runs; ++r) {
        std::vector<Run> pair;
        for (int p = 0; p < programs; ++p) {
            const Run run = Measure(d, argv[2 + p]);
            frame[p].push_back(run.firstFrameMs);
            peak[p].push_back(run.peakMib);
            idle[p] = std::max(idle[p], run.idleNs);
            pair.push_back(run);
        }
        if (programs == 2 && pair[1].firstFrameMs > 0 && pair[1].peakMib > 0) {
            frameRatio.push_back(pair[0].firstFrameMs / pair[1].firstFrameMs);
            peakRatio.push_back(pair[0].peakMib / pair[1].peakMib);
        }
    }
    std::printf("%-40s %18s %14s %24s\n", "program", "first frame (ms)", "peak (MiB)",
                "idle CPU (ns in 2 s)");
    for (int p = 0; p < programs; ++p)
        std::printf("%-40s %18.1f %14.1f %24lld\n", argv[2 + p], Median(frame[p]), Median(peak[p]),
                    idle[p]);
    std::printf("medians of %d runs each; idle CPU is the largest of the runs\n", runs);
    if (programs == 2 && !frameRatio.empty())
        std::printf("ratio (first program over second, median of the %zu pairs): first frame "
                    "%.2f, peak memory %.2f\n",
                    frameRatio.size(), Median(frameRatio), Median(peakRatio));
    XCloseDisplay(d);
    return 0;
}
