/*
 * Exercises three services that hand events to callbacks: activation changes, extension status
 * events and alert dialogs. Activation listeners are told during the call that changes the state,
 * while extension events wait for the registry's next advance. Dialog actions run when the
 * scripted dialog's buttons are pressed.
 */
#include <gtest/gtest.h>

#include "platform/AlertDialog.h"
#include "platform/AppActivation.h"
#include "platform/Extensions.h"

using platform::AppActivation;

TEST(AppActivation, ReportsChangesToLiveReceiversOnly) {
  AppActivation hub;
  std::vector<std::string> heard;
  // These shared pointers stand for the receivers' lifetimes. The hub must not keep them alive, or
  // resetting ads below would not silence its listener.
  auto shell = std::make_shared<int>(1);
  auto ads = std::make_shared<int>(2);
  hub.addListener(shell, [&](bool on) { heard.push_back(on ? "shell on" : "shell off"); });
  hub.addListener(ads, [&](bool on) { heard.push_back(on ? "ads on" : "ads off"); });
  hub.deactivate();
  hub.deactivate();  // no change, nobody told
  ads.reset();       // gone receivers are never called
  hub.activate();
  EXPECT_EQ(heard, (std::vector<std::string>{"shell off", "ads off", "shell on"}));
}

TEST(AppActivation, ListenerRemovedDuringADispatchIsSkipped) {
  AppActivation hub;
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
  int bCalls = 0;
  // Listener a was added first and removes b before b's turn in the same dispatch. The later
  // activate runs a again, which then removes a listener that is already gone.
  hub.addListener(a, [&](bool) { hub.removeListener(b); });
  hub.addListener(b, [&](bool) { ++bCalls; });
  hub.deactivate();
  hub.activate();
  EXPECT_EQ(bCalls, 0);
}

namespace {
// Speaks a small protocol: "ping" answers "pong" and later reports "LOGGING" "AD|Loaded|<arg>".
class FakeExtension : public platform::ExtensionContext {
 public:
  nlohmann::json call(const std::string& fn, const std::vector<nlohmann::json>& args) override {
    if (fn == "ping") {
      // The event is posted before the answer is returned, yet listeners must not hear it until
      // the registry advances. For "Interstitial" the level is "AD|Loaded|Interstitial"; without
      // arguments it ends after the last bar.
      postStatus("LOGGING", "AD|Loaded|" + (args.empty() ? std::string() : args[0].get<std::string>()));
      return "pong";
    }
    return nullptr;
  }
};
}  // namespace

TEST(Extensions, StatusEventsArriveOnTheNextFrameNotInsideTheCall) {
  platform::ExtensionRegistry registry;
  EXPECT_EQ(registry.createContext("test.fake"), nullptr);  // the desktop has none
  registry.registerExtension("test.fake", [](const std::string&) { return std::make_shared<FakeExtension>(); });
  auto ctx = registry.createContext("test.fake");
  ASSERT_NE(ctx, nullptr);
  std::vector<std::string> levels;
  ctx->addStatusListener([&](const platform::ExtensionStatus& s) { levels.push_back(s.code + " " + s.level); });
  EXPECT_EQ(ctx->call("ping", {"Interstitial"}), "pong");
  EXPECT_TRUE(ctx->call("unknown", {}).is_null());
  EXPECT_TRUE(levels.empty());
  registry.advance(0);
  EXPECT_EQ(levels, std::vector<std::string>{"LOGGING AD|Loaded|Interstitial"});
  ctx->call("ping", {"Video"});
  // Disposing the context while the "Video" event is still queued must drop that event, so the
  // count stays at 1 after the advance.
  ctx->dispose();
  registry.advance(1);
  EXPECT_EQ(levels.size(), 1u);
}

TEST(AlertDialog, ScriptedDialogRunsExactlyTheButtonPressed) {
  platform::AlertRegistry registry;
  EXPECT_EQ(registry.find(platform::NATIVE_ALERT), nullptr);  // headless: absent
  auto scripted = std::make_shared<platform::ScriptedAlertDialog>();
  registry.install(platform::NATIVE_ALERT, scripted);
  std::vector<int> answers;
  auto dialog = registry.find(platform::NATIVE_ALERT);
  dialog->showAlert({"Rate this game", "Please", "Rate it Now", [&] { answers.push_back(1); }, "Remind Me Later",
                     [&] { answers.push_back(2); }});
  // This dialog waits behind the first. Cancel answers the first with 2 and brings this one up; it
  // has no cancel action, so the next cancel is refused and leaves it open. Yes then adds 3, and
  // the action that adds 1 never runs.
  dialog->showAlert({"New Version Available", "Update", "Update", [&] { answers.push_back(3); }, {}, {}});
  EXPECT_EQ(scripted->current()->title, "Rate this game");
  EXPECT_TRUE(scripted->pressCancel());
  EXPECT_FALSE(scripted->pressCancel());  // one button only
  EXPECT_TRUE(scripted->pressYes());
  EXPECT_FALSE(scripted->pressYes());  // nothing left open
  EXPECT_EQ(answers, (std::vector<int>{2, 3}));
}
