#pragma once

// Threads kept for the length of a search: a batch hands its items out a few at a time to the
// calling thread and the pool's own, and returns when all are done.

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class t_worker_pool {
public:
    // `threads` counts the calling thread; a thread that cannot be started leaves its share to the
    // others.
    explicit t_worker_pool(int threads);
    ~t_worker_pool();
    t_worker_pool(const t_worker_pool&) = delete;
    t_worker_pool& operator=(const t_worker_pool&) = delete;

    // Threads that take items, the calling thread among them; workers are numbered 0 .. size() - 1,
    // the calling thread 0.
    int size() const { return static_cast<int>(threads_.size()) + 1; }

    // work(item, worker) for items 0 .. count - 1, on any of the threads, `chunk` items at a time
    // (0: a few chunks per thread, so that the threads end together). Returns when all are done;
    // rethrows the first exception an item threw (the other items still run).
    using t_work = std::function<void(int item, int worker)>;
    void run(int count, const t_work& work, int chunk = 0);

private:
    void serve(int worker);
    void take_items(int worker);

    std::vector<std::thread> threads_;
    std::atomic<unsigned> batch_{0};
    std::atomic<bool> closing_{false};
    std::atomic<int> next_item_{0};
    std::atomic<bool> open_{false};  // a batch is being handed out
    std::atomic<int> active_{0};     // the pool's threads inside a batch
    int count_ = 0;
    int chunk_ = 1;
    const t_work* work_ = nullptr;
    std::mutex error_lock_;
    std::exception_ptr error_;
};
