/*
 * Tests the tray decisions without a toolkit: the menu table, the click-to-event mapping
 * (`events_for`), the event-to-action mapping (`action_for`), the show/hide choice (`toggle_for`)
 * and what closing the window does (`close_action_for`). `play` chains the first three, as the
 * toolkit's reports would. It tracks visibility and counts what the page and the process receive,
 * so each sequence row checks the whole path from click to effect.
 */
#include "core/tray_logic.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ostrev::tray;

// The ids are what a menu report carries and are matched exactly. The separator sits at index 1.
TEST(TrayMenu, HoldsTheThreeItemsAroundOneSeparator) {
  ASSERT_EQ(kMenu.size(), 4u);
  EXPECT_EQ(kMenu[0].id, "toggle_tracking");
  EXPECT_EQ(kMenu[0].text, "Start / Stop Tracking");
  EXPECT_TRUE(kMenu[1].is_separator());
  EXPECT_EQ(kMenu[2].id, "toggle");
  EXPECT_EQ(kMenu[2].text, "Pokaz / Ukryj Ostrev");
  EXPECT_EQ(kMenu[3].id, "quit");
  EXPECT_EQ(kMenu[3].text, "Zakoncz");
}

// Plays what the toolkit reports through the decisions, against a window
// that is shown or hidden, and records what reached the page and the process.
struct Outcome {
  // `visible` is the window state after the inputs. The counters record how often each action
  // reached the page or the process.
  bool visible = true;
  int toggles = 0;
  int tracking_events = 0;
  bool quit = false;
};

// A menu input uses `item`; a tray click uses `activation`.
struct Input {
  bool is_menu = false;
  Activation activation = Activation::Unknown;
  std::string item;
};

Input click(Activation activation) { return {false, activation, {}}; }
Input item(std::string id) { return {true, Activation::Unknown, std::move(id)}; }

// Each input goes through the same decisions the program makes, in order, against the running
// `out.visible`.
Outcome play(bool visible, const std::vector<Input>& inputs) {
  Outcome out;
  out.visible = visible;
  auto run = [&out](const Event& event) {
    switch (action_for(event)) {
      case Action::ToggleMainWindow:
        ++out.toggles;
        // Called with "not minimised": for a shown window it hides (true → false), and for a
        // hidden one it shows.
        out.visible = !toggle_for(out.visible, false).hide;
        break;
      case Action::EmitToggleTracking:
        ++out.tracking_events;
        break;
      case Action::Quit:
        out.quit = true;
        break;
      case Action::None:
        break;
    }
  };
  for (const Input& input : inputs) {
    if (input.is_menu) {
      // A menu choice is a single `MenuItem` event carrying the item's id.
      run({EventKind::MenuItem, input.item});
    } else {
      // A click can expand into several events or none; a right click yields nothing that changes
      // state.
      for (EventKind kind : events_for(input.activation)) run({kind, {}});
    }
  }
  return out;
}

struct SequenceCase {
  std::string name;
  bool visible_before;
  std::vector<Input> inputs;
  bool visible_after;
  int toggles;
  int tracking_events;
  bool quit;
  friend void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
};

class TraySequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(TraySequenceTest, EndsAsExpected) {
  const SequenceCase& c = GetParam();
  const Outcome out = play(c.visible_before, c.inputs);
  EXPECT_EQ(out.visible, c.visible_after);
  EXPECT_EQ(out.toggles, c.toggles);
  EXPECT_EQ(out.tracking_events, c.tracking_events);
  EXPECT_EQ(out.quit, c.quit);
}

// A double click arrives as Trigger then DoubleClick, and each toggles, so the window ends as it
// began after two toggles. "Quit" in capitals and an empty id match no item and do nothing.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TraySequenceTest,
    testing::Values(
        SequenceCase{"LeftClickHidesShown", true, {click(Activation::Trigger)}, false, 1, 0, false},
        SequenceCase{
            "LeftClickShowsHidden", false, {click(Activation::Trigger)}, true, 1, 0, false},
        // The toolkit reports a double click as a click and a double click.
        SequenceCase{"DoubleClickEndsAsItWas",
                     true,
                     {click(Activation::Trigger), click(Activation::DoubleClick)},
                     true,
                     2,
                     0,
                     false},
        SequenceCase{"DoubleClickOnHiddenEndsHidden",
                     false,
                     {click(Activation::Trigger), click(Activation::DoubleClick)},
                     false,
                     2,
                     0,
                     false},
        SequenceCase{
            "RightClickOnlyOpensTheMenu", true, {click(Activation::Context)}, true, 0, 0, false},
        SequenceCase{"MiddleClickDoesNothing",
                     false,
                     {click(Activation::MiddleClick), click(Activation::Unknown)},
                     false,
                     0,
                     0,
                     false},
        SequenceCase{
            "ToggleItemToggles", true, {item("toggle"), item("toggle")}, true, 2, 0, false},
        SequenceCase{
            "TrackingItemLeavesHiddenWindow", false, {item("toggle_tracking")}, false, 0, 1, false},
        SequenceCase{"QuitItemQuits", false, {item("quit")}, false, 0, 0, true},
        SequenceCase{"UnknownItemDoesNothing", true, {item("Quit"), item("")}, true, 0, 0, false}),
    [](const testing::TestParamInfo<SequenceCase>& row) { return row.param.name; });

struct ToggleCase {
  std::string name;
  bool visible;
  bool minimised;
  bool hide;
  bool focus;
  friend void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }
};

class WindowToggleTest : public testing::TestWithParam<ToggleCase> {};

TEST_P(WindowToggleTest, Decides) {
  const ToggleCase& c = GetParam();
  // `visible` comes first and `minimised` second.
  const WindowToggle t = toggle_for(c.visible, c.minimised);
  EXPECT_EQ(t.hide, c.hide);
  EXPECT_EQ(t.focus, c.focus);
}

// A window that is both hidden and minimised is neither hidden further nor brought to the front.
INSTANTIATE_TEST_SUITE_P(
    States, WindowToggleTest,
    testing::Values(ToggleCase{"ShownIsHidden", true, false, true, false},
                    // A minimised window still counts as shown.
                    ToggleCase{"MinimisedIsHidden", true, true, true, false},
                    ToggleCase{"HiddenIsShownInFront", false, false, false, true},
                    ToggleCase{"HiddenMinimisedStaysMinimised", false, true, false, false}),
    [](const testing::TestParamInfo<ToggleCase>& row) { return row.param.name; });

TEST(CloseRequest, HidesExceptWhileQuitting) {
  // Closing the window normally hides it and cancels the close; only during a quit is the close
  // let through.
  EXPECT_EQ(close_action_for(false), CloseAction::HideAndCancel);
  EXPECT_EQ(close_action_for(true), CloseAction::Allow);
}

}  // namespace
