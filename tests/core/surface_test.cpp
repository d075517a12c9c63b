/*
 * Checks how a surface reports draws to its observers and moves its drawing position. A recording
 * observer turns each notification into a short string, so a test compares one ordered list
 * covering both draws and clears.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/surface.h"

namespace {

using Events = std::vector<std::string>;

// What a surface tells its observers, in order: "value@firstLine*times" for
// draws, "clear" for a clear.
class RecordingObserver final : public ui::SurfaceObserver {
 public:
  // The surface must outlive this observer, whose destructor calls it; tests therefore declare the
  // surface first.
  explicit RecordingObserver(ui::Surface& surface) : surface_(&surface) { surface_->addObserver(this); }
  ~RecordingObserver() override { surface_->removeObserver(this); }
  // A copy would never have been registered, yet its destructor would still ask for removal.
  RecordingObserver(const RecordingObserver&) = delete;
  RecordingObserver& operator=(const RecordingObserver&) = delete;

  void surfaceCleared() override { events.emplace_back("clear"); }
  void numberDrawn(std::int64_t value, std::int64_t firstLine, std::int64_t times) override {
    events.push_back(std::to_string(value) + "@" + std::to_string(firstLine) + "*" + std::to_string(times));
  }
  Events events;

 private:
  ui::Surface* surface_;
};

TEST(Surface, ARunIsOneNotificationFromTheDrawingPosition) {
  ui::Surface surface;
  RecordingObserver first(surface);
  RecordingObserver second(surface);
  surface.drawNumber(1);
  surface.drawNumber(3, 4);
  EXPECT_EQ(surface.position(), 5);
  surface.drawNumber(7);
  EXPECT_EQ(surface.position(), 6);

  const Events expected{"1@0*1", "3@1*4", "7@5*1"};
  EXPECT_EQ(first.events, expected);
  EXPECT_EQ(second.events, expected);
}

TEST(Surface, ARunAfterAClearStartsOnTheTopLine) {
  ui::Surface surface;
  RecordingObserver observer(surface);
  // Far more draws than a check of 2^53 makes.
  constexpr std::int64_t kLongRun = std::int64_t{1} << 62;
  // Only feasible because a run is a single notification and one addition to the position, not a
  // loop over its draws.
  surface.drawNumber(30, kLongRun);
  EXPECT_EQ(surface.position(), kLongRun);
  surface.clear();
  surface.drawNumber(31, 2);
  EXPECT_EQ(surface.position(), 2);
  EXPECT_EQ(observer.events, (Events{"30@0*" + std::to_string(kLongRun), "clear", "31@0*2"}));
}

TEST(Surface, NoDrawsTellNoOneAndKeepThePosition) {
  ui::Surface surface;
  surface.drawNumber(5, 3);
  // Added after the first run, so the empty list below also shows that earlier draws are not
  // replayed.
  RecordingObserver observer(surface);
  surface.drawNumber(6, 0);
  surface.drawNumber(6, -1);
  EXPECT_EQ(surface.position(), 3);
  EXPECT_TRUE(observer.events.empty());
}

}  // namespace
