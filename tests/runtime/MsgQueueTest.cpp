/*
 * Tests the message queues, which live in a table of fixed size that must be started before a
 * queue is created. The fixture starts the table and creates one queue; Send fills a message with
 * bytes derived from its type, and Receive fetches into a shared buffer where the tests check
 * them. The tests cover order, length limits, waiting, several senders, a full table and stopping
 * with queues in use. The last one uses the separate class for plain values.
 */
#include <zrt/ZrtMsgQueue.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <vector>

int ZrtMsgQueueTableStart();
void ZrtMsgQueueTableStop();

namespace {

class MsgQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZrtMsgQueueTableStart(), 0);
        ASSERT_EQ(ZRT_MsgQ_Create(&queue), 0);
    }
    void TearDown() override {
        // Expects a live queue, so a test that stops the table must create a new one in the same
        // member.
        EXPECT_EQ(ZRT_MsgQ_Destroy(queue), 0);
        ZrtMsgQueueTableStop();
    }

    int Send(std::uint32_t type, std::int32_t priority, std::uint32_t length = 4) {
        auto message = std::make_unique<ZRT_MSG_T>();
        message->type = type;
        message->priority = priority;
        message->length = length;
        // The fill stops at the end of the data array even when a test passes a longer length on
        // purpose to have it refused.
        for (std::uint32_t i = 0; i < length && i < ZRT_MSG_MAX_DATA; ++i)
            message->data[i] = static_cast<unsigned char>(type + i);
        return ZRT_MsgQ_Send(queue, message.get());
    }

    // Receives into a buffer of the given capacity; the message is in received.
    int Receive(std::uint32_t limit, std::uint32_t capacity = ZRT_MSG_MAX_DATA) {
        // The length holds the buffer's capacity going in and the message's length coming out, so
        // it is set anew before each receive.
        received->length = capacity;
        return ZRT_MsgQ_Recv(queue, received.get(), limit);
    }

    ZRT_MSGQUEUE_T queue = nullptr;
    std::unique_ptr<ZRT_MSG_T> received = std::make_unique<ZRT_MSG_T>();
};

}  // namespace

TEST_F(MsgQueueTest, HigherPriorityFirstAndEqualPrioritiesInOrder) {
    ASSERT_EQ(Send(10, 1), 0);
    ASSERT_EQ(Send(11, 5), 0);
    ASSERT_EQ(Send(12, 5), 0);
    ASSERT_EQ(Send(13, 3), 0);
    // Priority 5 comes first with 11 and 12 in the order they were sent, then 13 with priority 3
    // and 10 with priority 1.
    const std::uint32_t expected[] = {11, 12, 13, 10};
    for (std::uint32_t type : expected) {
        ASSERT_EQ(Receive(0), 0);
        EXPECT_EQ(received->type, type);
        EXPECT_EQ(received->length, 4u);
        EXPECT_EQ(received->data[3], static_cast<unsigned char>(type + 3));
    }
    EXPECT_EQ(Receive(0), -1) << "a limit of 0 polls";
}

TEST_F(MsgQueueTest, LengthLimitsAndShortBuffers) {
    EXPECT_EQ(Send(1, 0, ZRT_MSG_MAX_DATA), 0);
    EXPECT_EQ(Send(2, 0, ZRT_MSG_MAX_DATA + 1), -1);
    EXPECT_EQ(Send(3, 0, 0), 0) << "an empty message";

    // One byte short: the receive fails, reports the length needed and leaves the message in the
    // queue for the next try.
    EXPECT_EQ(Receive(0, ZRT_MSG_MAX_DATA - 1), -1);
    EXPECT_EQ(received->length, ZRT_MSG_MAX_DATA) << "tells the room it needs";
    ASSERT_EQ(Receive(0), 0) << "the message stayed queued";
    EXPECT_EQ(received->type, 1u);
    EXPECT_EQ(received->length, ZRT_MSG_MAX_DATA);
    EXPECT_EQ(received->data[ZRT_MSG_MAX_DATA - 1], static_cast<unsigned char>(1 + ZRT_MSG_MAX_DATA - 1));
    // Type 2 was refused and not queued, so the empty message of type 3 is next and fits even a
    // capacity of 0.
    ASSERT_EQ(Receive(0, 0), 0);
    EXPECT_EQ(received->type, 3u);
    EXPECT_EQ(received->length, 0u);
}

TEST_F(MsgQueueTest, TimedReceiveEndsAtTheLimitOrWithASend) {
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Receive(100), -1);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(95));
    EXPECT_LT(waited, std::chrono::seconds(3));

    auto receiving = std::async(std::launch::async, [&] { return Receive(10000); });
    // The receive has not ended after 20 ms on an empty queue, so the send below is what completes
    // it.
    EXPECT_EQ(receiving.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    ASSERT_EQ(Send(7, 0), 0);
    EXPECT_EQ(receiving.get(), 0);
    // Read only after get() has returned, because the other thread writes this buffer until then.
    EXPECT_EQ(received->type, 7u);

    std::thread sender([&] { Send(8, 0); });
    EXPECT_EQ(Receive(ZRT_INFINITE), 0);
    EXPECT_EQ(received->type, 8u);
    sender.join();
}

TEST_F(MsgQueueTest, ManySendersLoseNothing) {
    constexpr int kSenders = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s)
        senders.emplace_back([&, s] {
            for (int i = 0; i < kEach; ++i) Send(static_cast<std::uint32_t>(s), i % 3);
        });
    // The loop below counts up to 4 * 200 = 800 messages and gives up when none comes for 5
    // seconds, so a lost one fails the comparison and does not hang the test.
    int got = 0;
    while (got < kSenders * kEach && Receive(5000) == 0) ++got;
    for (auto& t : senders) t.join();
    EXPECT_EQ(got, kSenders * kEach);
}

TEST_F(MsgQueueTest, TableLimitAndBadArguments) {
    std::vector<ZRT_MSGQUEUE_T> more;
    ZRT_MSGQUEUE_T extra = nullptr;
    // Starts at 1 because the fixture's own queue already takes a slot; 99 more fill the table of
    // 100.
    for (std::uint32_t i = 1; i < ZRT_MSGQUEUE_TABLE_SIZE; ++i) {
        ASSERT_EQ(ZRT_MsgQ_Create(&extra), 0);
        more.push_back(extra);
    }
    EXPECT_EQ(ZRT_MsgQ_Create(&extra), -1) << "the 101st queue";
    for (ZRT_MSGQUEUE_T q : more) EXPECT_EQ(ZRT_MsgQ_Destroy(q), 0);

    EXPECT_EQ(ZRT_MsgQ_Create(nullptr), -1);
    EXPECT_EQ(ZRT_MsgQ_Destroy(nullptr), -1);
    EXPECT_EQ(ZRT_MsgQ_Send(queue, nullptr), -1);
    EXPECT_EQ(ZRT_MsgQ_Recv(nullptr, received.get(), 0), -1);
    EXPECT_EQ(ZRT_MsgQ_Send(more.front(), received.get()), -1) << "a freed slot";
}

TEST_F(MsgQueueTest, StopFreesQueuesLeftInUse) {
    ASSERT_EQ(Send(1, 0), 0);
    ZRT_MSGQUEUE_T left = nullptr;
    ASSERT_EQ(ZRT_MsgQ_Create(&left), 0);
    ZrtMsgQueueTableStop();
    ASSERT_EQ(ZrtMsgQueueTableStart(), 0);
    EXPECT_EQ(ZRT_MsgQ_Send(left, received.get()), -1) << "freed by the stop";
    // The stop also freed the fixture's queue, so a new one is created for TearDown to destroy.
    ASSERT_EQ(ZRT_MsgQ_Create(&queue), 0);
}

TEST(ValueQueue, PushRefusesZero) {
    CZrtMsgQueue values;
    EXPECT_EQ(values.Push(0), -1);
    EXPECT_EQ(values.Push(42), 0);
    // The largest 32-bit value is accepted like other values; 0 is the one refused here.
    EXPECT_EQ(values.Push(0xFFFFFFFFu), 0);
    values.Clear();
    EXPECT_EQ(values.Push(1), 0);
}
