#include <MemoryPool.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

TEST(MemoryPool, GrowsOneChunkAtATimeAndReusesTheLowestFreeBlock) {
    MemoryPool pool(24, 4, 8);
    EXPECT_EQ(pool.BlocksMade(), 0u) << "nothing is taken before the first request";
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i) blocks.push_back(pool.Alloc(24));
    EXPECT_EQ(pool.BlocksMade(), 4u) << "one chunk served four requests";
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(static_cast<char*>(blocks[i]) - static_cast<char*>(blocks[i - 1]), 24)
            << "blocks ascend in a chunk";

    pool.Free(blocks[2], 24);
    EXPECT_EQ(pool.Alloc(24), blocks[2]) << "the lowest free entry comes back";
    blocks.push_back(pool.Alloc(24));
    EXPECT_EQ(pool.BlocksMade(), 8u);
    EXPECT_EQ(pool.BlocksInUse(), 5u);
}

TEST(MemoryPool, ExhaustsAtItsMaximumUntilABlockIsFreed) {
    MemoryPool pool(12, 64, 64);
    std::set<void*> blocks;
    for (int i = 0; i < 64; ++i) {
        void* p = pool.Alloc(12);
        ASSERT_NE(p, nullptr) << i;
        blocks.insert(p);
    }
    EXPECT_EQ(blocks.size(), 64u) << "each block handed out once";
    EXPECT_EQ(pool.Alloc(12), nullptr);
    void* some = *blocks.begin();
    pool.Free(some, 12);
    EXPECT_EQ(pool.Alloc(12), some);
    EXPECT_EQ(pool.Alloc(12), nullptr);
}

TEST(MemoryPool, OtherSizesAndForeignPointersBypassTheTable) {
    MemoryPool empty(16, 0, 0);
    EXPECT_EQ(empty.Alloc(16), nullptr) << "a pool without chunks never hands out its size";
    void* heap = empty.Alloc(17);
    ASSERT_NE(heap, nullptr);
    empty.Free(heap, 17);

    MemoryPool pool(16, 2, 2);
    void* a = pool.Alloc(16);
    int local = 0;
    pool.Free(&local, 16);                     // not a block of this pool: ignored
    pool.Free(static_cast<char*>(a) + 1, 16);  // inside a block but not its start: ignored
    EXPECT_EQ(pool.BlocksInUse(), 1u);
    pool.Free(a, 16);
    pool.Free(a, 16);  // a second free changes nothing
    EXPECT_EQ(pool.BlocksInUse(), 0u);
    pool.Free(nullptr, 16);
}

TEST(MemoryPool, ThreadsNeverShareABlock) {
    MemoryPool pool(sizeof(int), 16, 256);
    std::vector<std::thread> threads;
    std::atomic<bool> clash{false};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 2000; ++round) {
                auto* p = static_cast<int*>(pool.Alloc(sizeof(int)));
                if (!p) continue;
                *p = t;
                std::this_thread::yield();
                if (*p != t) clash = true;
                pool.Free(p, sizeof(int));
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_FALSE(clash);
    EXPECT_EQ(pool.BlocksInUse(), 0u);
}
