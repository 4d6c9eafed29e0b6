// Runs the same work on several threads at the same moment, for the tests of
// what threads may share.
#pragma once

#include <barrier>
#include <cstddef>
#include <thread>
#include <vector>

namespace voks_test {

// work(t) for t = 0 .. threads - 1, each on its own thread, all released
// together by a barrier; the results in the order of t.
template <class Work>
auto onThreadsAtOnce(int threads, Work work) -> std::vector<decltype(work(0))> {
  std::vector<decltype(work(0))> results(static_cast<std::size_t>(threads));
  std::barrier start(threads);
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&, t] {
      start.arrive_and_wait();
      results[static_cast<std::size_t>(t)] = work(t);
    });
  for (auto& thread : running) thread.join();
  return results;
}

}  // namespace voks_test
