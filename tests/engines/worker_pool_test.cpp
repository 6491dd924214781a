// The search threads' pool: every item of every batch runs exactly once, on the threads it has, and an
// item that throws neither stops the others nor goes unreported.

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <vector>

#include "engines/worker_pool.h"

TEST(WorkerPool, every_item_of_every_batch_runs_once_and_the_threads_share_them)
{
    t_worker_pool pool(4);
    ASSERT_EQ(pool.size(), 4);
    for (const int count : {0, 1, 3, 200, 1001}) {
        std::vector<std::atomic<int>> runs(count);
        std::vector<int> worker_of(count, -1);
        pool.run(count, [&](int item, int worker) {
            runs[item].fetch_add(1);
            worker_of[item] = worker;
        });
        for (int item = 0; item < count; ++item) {
            ASSERT_EQ(runs[item].load(), 1) << count << " items, item " << item;
            EXPECT_GE(worker_of[item], 0);
            EXPECT_LT(worker_of[item], pool.size());
        }
    }
}

TEST(WorkerPool, a_throwing_item_is_reported_after_the_others_ran)
{
    t_worker_pool pool(3);
    std::atomic<int> done{0};
    EXPECT_THROW(pool.run(50,
                          [&](int item, int) {
                              if (item == 17) throw std::runtime_error("item 17");
                              done.fetch_add(1);
                          }),
                 std::runtime_error);
    EXPECT_EQ(done.load(), 49);
    // The pool still serves the next batch.
    done = 0;
    pool.run(10, [&](int, int) { done.fetch_add(1); });
    EXPECT_EQ(done.load(), 10);
}

TEST(WorkerPool, one_thread_is_the_calling_one)
{
    t_worker_pool pool(1);
    EXPECT_EQ(pool.size(), 1);
    std::set<int> workers;
    pool.run(5, [&](int, int worker) { workers.insert(worker); });
    EXPECT_EQ(workers, std::set<int>{0});
}
