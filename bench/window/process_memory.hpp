#pragma once
// The memory of the whole program as the window benchmarks measure it: this process (the shell and
// the engine) and every process it started (the page's web process, the network process), read
// from /proc. Two sums: resident (RSS), which counts a page shared by several of these processes
// once in each, and proportional (PSS, from smaps_rollup), which divides a shared page between the
// processes that map it: the web processes map the same web-engine libraries as the shell, so the
// resident sum counts those libraries about three times over, while the proportional one counts
// them about once. The proportional share of libraries also falls as other programs on the machine
// map them, so the anonymous part (heaps, script heap, canvases, the software renderer's buffers)
// is given apart: it is this program's own and the steadier figure on a shared machine.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench_memory {

struct Process {
  long pid = 0;
  std::string name;                                      // the command's name, as /proc gives it ("WebKitWebProces")
  double resident = 0, proportional = 0, anonymous = 0;  // bytes; anonymous: proportional, of anonymous pages
};

struct Tree {
  std::vector<Process> processes;  // this process first
  double resident = 0, proportional = 0, anonymous = 0;
};

// This process and its descendants, found through the parent of each process in /proc.
inline std::vector<long> tree_pids() {
  std::vector<std::pair<long, long>> parent_of;  // (pid, parent)
  for (const auto& e : std::filesystem::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(e.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos || close + 4 > text.size()) continue;
    long parent = 0;
    if (std::sscanf(text.c_str() + close + 2, "%*c %ld", &parent) == 1) parent_of.emplace_back(std::stol(name), parent);
  }
  std::vector<long> tree{static_cast<long>(getpid())};
  std::set<long> seen(tree.begin(), tree.end());
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parent_of)
      if (seen.contains(parent) && seen.insert(pid).second) {
        tree.push_back(pid);
        grew = true;
      }
  }
  return tree;
}

// The kilobytes of the first line of `file` that starts with `key`, in bytes; 0 when none.
inline double kilobytes_line(const std::string& file, std::string_view key) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024;
  return 0;
}

// The resident bytes of this process and all its descendants (the cheaper figure, for sampling
// often).
inline double tree_resident_bytes() {
  double bytes = 0;
  for (long pid : tree_pids()) bytes += kilobytes_line("/proc/" + std::to_string(pid) + "/status", "VmRSS:");
  return bytes;
}

// Both figures of each process of the tree, and their sums.
inline Tree tree_memory() {
  Tree tree;
  for (long pid : tree_pids()) {
    const std::string dir = "/proc/" + std::to_string(pid);
    Process p{pid, "", kilobytes_line(dir + "/status", "VmRSS:"), kilobytes_line(dir + "/smaps_rollup", "Pss:"),
              kilobytes_line(dir + "/smaps_rollup", "Pss_Anon:")};
    std::getline(std::ifstream(dir + "/comm"), p.name);
    tree.resident += p.resident;
    tree.proportional += p.proportional;
    tree.anonymous += p.anonymous;
    tree.processes.push_back(std::move(p));
  }
  return tree;
}

}  // namespace bench_memory
