// Kit answers from another thread reach the main thread at its next drain, in order.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/MainThreadQueue.h"

namespace huefall::test {
namespace {

TEST(MainThreadQueueTest, WorkPostedOnAnotherThreadRunsOnTheDrainingThreadInOrder) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread::id> where;
    std::thread kit([&] {
        // i is captured by value, because the work runs after this loop and its variable are gone.
        for (int i = 0; i < 1000; ++i) queue.Post([&, i] {
            ran.push_back(i);
            where.push_back(std::this_thread::get_id());
        });
    });
    // Joining first makes the look at ran free of a race, and proves that the posts were finished
    // before the drain.
    kit.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the drain";
    queue.Drain();
    ASSERT_EQ(ran.size(), 1000u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(ran[i], i);
    for (auto id : where) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueueTest, PostingWhileDrainingWaitsForTheNextDrainAndConcurrentPostsAreNotLost) {
    MainThreadQueue queue;
    int later = 0;
    // The inner Post runs in the middle of a drain. If that drain took it up as well, work that
    // keeps posting itself would never let the drain end.
    queue.Post([&] { queue.Post([&] { ++later; }); });
    queue.Drain();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(later, 1);

    // Read by the loop below while the poster is still running.
    std::atomic<int> counted{0};
    std::thread poster([&] {
        for (int i = 0; i < 5000; ++i) queue.Post([&] { ++counted; });
    });
    while (counted < 5000) queue.Drain();  // drains race the poster
    // The poster may still be inside its last Post when the count is reached, so it has to finish
    // before the queue is destroyed.
    poster.join();
    queue.Drain();
    EXPECT_EQ(counted, 5000);
}

}  // namespace
}  // namespace huefall::test
