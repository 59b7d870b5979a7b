// The benchmark's view of an idle process from the Linux side (bench/wine/run.sh):
//
//   procwatch PID SECONDS
//
// samples the threads of PID every 2 ms for SECONDS and prints, for the whole stretch,
//   cpu_us N        CPU time of all threads (schedstat, nanoseconds, shown in microseconds)
//   wakeups N       times the process began to run after 10 ms or more in which none of
//                   its threads ran: timer firings and other waits that ended
//   voluntary N     switches where a thread gave the processor up to wait (each wait that
//                   ended; a Wine server call is one)
//   involuntary N   switches where a thread was preempted
//   runs N          times a thread was put on a processor (schedstat), the sum of both
// Threads that start or end within the stretch count for the part they lived. When the
// process is gone before the end (or its pid now names another process) it prints
// "gone MS" instead, MS after the start, and exits 1: a vanished process has no figures.
#include <dirent.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Counts {
  unsigned long long cpuNs = 0, runs = 0, voluntary = 0, involuntary = 0;
};

bool readSchedstat(const std::string& task, Counts& c) {
  FILE* f = std::fopen((task + "/schedstat").c_str(), "r");
  if (f == nullptr) return false;
  unsigned long long waitNs = 0;
  const bool ok = std::fscanf(f, "%llu %llu %llu", &c.cpuNs, &waitNs, &c.runs) == 3;
  std::fclose(f);
  return ok;
}

void readSwitches(const std::string& task, Counts& c) {
  FILE* f = std::fopen((task + "/status").c_str(), "r");
  if (f == nullptr) return;
  char line[256];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    std::sscanf(line, "voluntary_ctxt_switches: %llu", &c.voluntary);
    std::sscanf(line, "nonvoluntary_ctxt_switches: %llu", &c.involuntary);
  }
  std::fclose(f);
}

// Field 22 of /proc/PID/stat: the start time, which tells a reused pid apart.
std::string startTime(const std::string& proc) {
  FILE* f = std::fopen((proc + "/stat").c_str(), "r");
  if (f == nullptr) return {};
  char buf[1024] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = '\0';
  const char* p = std::strrchr(buf, ')');  // the name may hold spaces
  for (int field = 2; p != nullptr && field < 22; ++field) p = std::strchr(p + 1, ' ');
  if (p == nullptr) return {};
  return std::string(p + 1, std::strcspn(p + 1, " "));
}

// Per thread: the counts when first seen and the latest.
struct Thread {
  Counts first, last;
};

bool sample(const std::string& proc, std::map<long, Thread>& threads) {
  DIR* dir = opendir((proc + "/task").c_str());
  if (dir == nullptr) return false;
  while (dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    const std::string task = proc + "/task/" + e->d_name;
    Counts c;
    if (!readSchedstat(task, c)) continue;
    readSwitches(task, c);
    auto [it, fresh] = threads.try_emplace(std::atol(e->d_name));
    if (fresh) it->second.first = c;
    it->second.last = c;
  }
  closedir(dir);
  return true;
}

Counts total(const std::map<long, Thread>& threads) {
  Counts t;
  for (const auto& [tid, th] : threads) {
    t.cpuNs += th.last.cpuNs - th.first.cpuNs;
    t.runs += th.last.runs - th.first.runs;
    t.voluntary += th.last.voluntary - th.first.voluntary;
    t.involuntary += th.last.involuntary - th.first.involuntary;
  }
  return t;
}

double nowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: procwatch PID SECONDS\n", stderr);
    return 2;
  }
  const std::string proc = std::string("/proc/") + argv[1];
  const double seconds = std::atof(argv[2]);
  const std::string started = startTime(proc);
  std::map<long, Thread> threads;
  if (started.empty() || !sample(proc, threads)) {
    std::puts("gone 0");
    return 1;
  }
  constexpr double QuietMs = 10;
  const double t0 = nowMs();
  double lastRun = t0;  // running at the start is no wake-up
  unsigned long long runsBefore = total(threads).runs, wakeups = 0;
  timespec next;
  clock_gettime(CLOCK_MONOTONIC, &next);
  while (nowMs() - t0 < seconds * 1000) {
    next.tv_nsec += 2000000;
    if (next.tv_nsec >= 1000000000) {
      next.tv_nsec -= 1000000000;
      ++next.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    if (startTime(proc) != started || !sample(proc, threads)) {
      std::printf("gone %.0f\n", nowMs() - t0);
      return 1;
    }
    const unsigned long long runs = total(threads).runs;
    if (runs != runsBefore) {
      const double now = nowMs();
      if (now - lastRun > QuietMs) ++wakeups;
      lastRun = now;
      runsBefore = runs;
    }
  }
  const Counts t = total(threads);
  std::printf("cpu_us %.1f\nwakeups %llu\nvoluntary %llu\ninvoluntary %llu\nruns %llu\n",
              static_cast<double>(t.cpuNs) / 1e3, wakeups, t.voluntary, t.involuntary, t.runs);
  return 0;
}
