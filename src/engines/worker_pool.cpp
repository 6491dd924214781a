#include "engines/worker_pool.h"

#include <algorithm>
#include <system_error>

t_worker_pool::t_worker_pool(int threads)
{
    for (int worker = 1; worker < threads; ++worker) {
        try {
            threads_.emplace_back(&t_worker_pool::serve, this, static_cast<int>(threads_.size()) + 1);
        } catch (const std::system_error&) {
            break;
        }
    }
}

t_worker_pool::~t_worker_pool()
{
    closing_.store(true);
    batch_.fetch_add(1);
    batch_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void t_worker_pool::run(int count, const t_work& work, int chunk)
{
    count_ = count;
    chunk_ = chunk > 0 ? chunk : std::max(1, count / (4 * size()));
    work_ = &work;
    error_ = nullptr;
    next_item_.store(0);
    open_.store(true);
    batch_.fetch_add(1);
    batch_.notify_all();
    take_items(0);
    // Wait only for the threads that joined the batch: one that wakes after it closed never reads
    // it, so a thread the system has not yet scheduled costs no waiting.
    open_.store(false);
    for (int active = active_.load(); active != 0; active = active_.load()) active_.wait(active);
    work_ = nullptr;
    if (error_) std::rethrow_exception(error_);
}

void t_worker_pool::serve(int worker)
{
    unsigned seen = 0;
    for (;;) {
        batch_.wait(seen);
        seen = batch_.load();
        if (closing_.load()) return;
        // Joined first, then the batch asked whether it is still open: run waits for every thread
        // that joined while it was.
        active_.fetch_add(1);
        if (open_.load()) take_items(worker);
        if (active_.fetch_sub(1) == 1) active_.notify_all();
    }
}

void t_worker_pool::take_items(int worker)
{
    for (int first = next_item_.fetch_add(chunk_); first < count_; first = next_item_.fetch_add(chunk_)) {
        const int end = std::min(first + chunk_, count_);
        for (int item = first; item < end; ++item) {
            try {
                (*work_)(item, worker);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(error_lock_);
                if (!error_) error_ = std::current_exception();
            }
        }
    }
}
