/*
 * Checks that MyQueue hands entries back in the order they came, through wrapping, growth, empty
 * reads and clearing.
 */
#include <gtest/gtest.h>

#include "simulation/flowfield/MyQueue.h"

namespace Sim {
namespace {

TEST(MyQueue, KeepsFirstInFirstOutAcrossWrapAndGrowth) {
  MyQueue<int> queue(4);
  queue.Enqueue(1);
  queue.Enqueue(2);
  queue.Enqueue(3);
  EXPECT_EQ(queue.Dequeue(), 1);
  EXPECT_EQ(queue.Dequeue(), 2);
  // The write position has wrapped; filling past the capacity must not overwrite unread entries.
  for (int v = 4; v <= 12; ++v) queue.Enqueue(v);
  // One unread entry plus nine new ones makes ten, more than the starting capacity of 4, so the
  // queue has to grow while its contents are wrapped.
  EXPECT_EQ(queue.Count, 10);
  EXPECT_GE(queue.Capacity(), 10);
  for (int expected = 3; expected <= 12; ++expected) EXPECT_EQ(queue.Dequeue(), expected);
  EXPECT_EQ(queue.Count, 0);
}

TEST(MyQueue, EmptyReadsAndClearLoseNothingElse) {
  MyQueue<int> queue(2);
  // An empty read gives the default value and must not push Count below zero.
  EXPECT_EQ(queue.Dequeue(), 0);
  EXPECT_EQ(queue.Count, 0);
  queue.Enqueue(5);
  queue.Enqueue(6);
  EXPECT_TRUE(queue.Any([](int v) { return v == 6; }));
  EXPECT_FALSE(queue.Any([](int v) { return v == 7; }));
  queue.Clear();
  EXPECT_EQ(queue.Count, 0);
  EXPECT_FALSE(queue.Any([](int v) { return v == 5; }));
  queue.Enqueue(8);
  EXPECT_EQ(queue.Dequeue(), 8);
}

}  // namespace
}  // namespace Sim
